#pragma once

#include <juce_core/juce_core.h>

namespace morva::test
{

/** Digs the record of the history out of a state that a host saved: out of the format's wrapping, then the plug-in's
    own. Empty where the state holds none. */
juce::MemoryBlock getHistoryRecord (juce::MemoryBlock state);

/** How far the record's history reaches, in 20 ms steps. */
juce::int64 countHistorySteps (const juce::MemoryBlock& record);

} // namespace morva::test
