#pragma once

#include <juce_core/juce_core.h>

namespace morva::host
{

/** Whether a line of JUCE's log reports a fault. Only builds with assertions log anything.

    One assertion is none. On Linux, JUCE's VST3 wrapper announces every change of latency from a message thread of its
    own; JUCE's host objects to that, and then handles it correctly. */
inline bool reportsFault (const juce::String& logLine)
{
    return logLine.startsWith ("JUCE Assertion failure") && ! logLine.endsWith ("juce_VST3PluginFormat.cpp:3635");
}

} // namespace morva::host
