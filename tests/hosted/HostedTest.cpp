/*
 * Locates the library under test for each format and streams audio through a loaded instance,
 * gathering the blocks that come back into one buffer as long as the input.
 */
#include "tests/hosted/HostedTest.h"

namespace morva::test
{

void PrintTo (Format format, std::ostream* stream)
{
    *stream << (format == Format::vst3 ? "VST3" : "VST2");
}

juce::File getLibrary (Format format)
{
    return juce::File (juce::String::fromUTF8 (MORVA_LIBRARY_FOLDER))
        .getChildFile (format == Format::vst3 ? "MorvaLimiter2.vst3" : "MorvaLimiter2.so");
}

Audio render (host::HostedPlugin& plugin, const Audio& input, const std::vector<int>& blockLengths)
{
    Audio output (input.getNumChannels(), input.getNumSamples());
    int position = 0;

    const auto append = [&] (const Audio& block)
    {
        for (int channel = 0; channel < block.getNumChannels(); ++channel)
            output.copyFrom (channel, position, block, channel, 0, block.getNumSamples());

        // Blocks are laid end to end in order of arrival, so this is the next write offset and,
        // after the last block, the total length checked below.
        position += block.getNumSamples();
    };

    host::render (plugin, host::Track::fromAudio (input, plugin.getInstance().getSampleRate()), append, blockLengths);
    EXPECT_EQ (position, input.getNumSamples());
    return output;
}

} // namespace morva::test
