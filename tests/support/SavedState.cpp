#include "tests/support/SavedState.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <string_view>

namespace morva::test
{

juce::MemoryBlock getHistoryRecord (juce::MemoryBlock state)
{
    if (const auto vst3 = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize()))
        state.fromBase64Encoding (vst3->getChildElementAllSubText ("IComponent", {}));

    state.removeSection (0, std::string_view (state.begin(), state.getSize()).find ("VC2!"));
    juce::MemoryBlock record;

    if (const auto own = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize()))
        record.fromBase64Encoding (own->getStringAttribute ("CachedLimitingSession"));

    return record;
}

juce::int64 countHistorySteps (const juce::MemoryBlock& record)
{
    constexpr int headerBytes = 36;

    juce::MemoryInputStream stream (record, false);
    stream.skipNextBytes (headerBytes);
    return stream.readInt64();
}

} // namespace morva::test
