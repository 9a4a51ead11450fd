#pragma once

#include <juce_core/juce_core.h>

namespace morva::test
{

/** The plug-in's own state, out of the format's wrapping of a state that a host saved. Null where there is none. */
std::unique_ptr<juce::XmlElement> getPluginState (const juce::MemoryBlock& state);

/** The same state in the same wrapping, with every occurrence of a text in the plug-in's own state replaced by another
    text of the same length. Throws where the text isn't there. */
juce::MemoryBlock replaceInPluginState (const juce::MemoryBlock& state, const std::string& text,
                                        const std::string& replacement);

/** Digs the record of the history out of a state that a host saved. Empty where the state holds none. */
juce::MemoryBlock getHistoryRecord (const juce::MemoryBlock& state);

/** How far the record's history reaches, in 20 ms steps. */
juce::int64 countHistorySteps (const juce::MemoryBlock& record);

} // namespace morva::test
