#include "fuzz/Targets.h"

#include "analytics/EventFile.h"
#include "engine/processor/CachedSession.h"
#include "engine/processor/MorvaLimiterAudioProcessor.h"

namespace morva::fuzz
{

RestoredState fuzzStateChunk (const uint8_t* data, size_t size)
{
    MorvaLimiterAudioProcessor processor (
        HostEnvironment { juce::PluginHostType::Reaper, juce::AudioProcessor::wrapperType_VST3 });

    // A host passes the size as an int.
    processor.setStateInformation (data, static_cast<int> (std::min<size_t> (size, INT32_MAX)));

    return { processor.getValueTreeState().getRawParameterValue (ParameterId::threshold)->load(),
             processor.getLimiter() != nullptr };
}

bool fuzzCachedSession (const uint8_t* data, size_t size)
{
    juce::MemoryInputStream stream (data, size, false);

    try
    {
        return readCachedSession (stream, 512, 2) != nullptr;
    }
    catch (const std::exception&)
    {
        // How the reader refuses a record.
        return false;
    }
}

std::optional<size_t> fuzzEventFile (const uint8_t* data, size_t size)
{
    // As juce::File::loadFileAsString reads it, through a stream whose buffer lies beyond the text.
    juce::MemoryOutputStream text;
    text.write (data, size);
    const auto events = EventFile::parse (text.toString());
    return events.has_value() ? std::optional (events->size()) : std::nullopt;
}

} // namespace morva::fuzz
