/*
 * Drives a prepared plug-in block by block without waiting for the clock, on silence with the
 * transport stopped or on a track with it running. Both ways depend on the reported latency, as
 * the time to flush or as the offset to remove.
 */
#include "host/Render.h"

namespace morva::host
{

void idle (HostedPlugin& plugin)
{
    constexpr double settlingSeconds = 0.1;

    const auto& instance = plugin.getInstance();
    const auto length = plugin.getLatencySamples() + settlingSeconds * instance.getSampleRate();
    juce::AudioBuffer<float> block (instance.getMainBusNumInputChannels(), instance.getBlockSize());

    plugin.getTransport().stop();

    // Two blocks are added to the settling time. A latency of 480 at 48 kHz with blocks of 512
    // makes 480 + 4800 + 1024 = 6304 samples, hence 13 blocks.
    for (int done = 0; done < length + 2 * block.getNumSamples(); done += block.getNumSamples())
    {
        block.clear();
        plugin.process (block);
    }
}

void render (HostedPlugin& plugin, const Track& track, const BlockCallback& onOutput, std::vector<int> blockLengths)
{
    if (blockLengths.empty())
        blockLengths = { plugin.getInstance().getBlockSize() };

    const juce::int64 latency = plugin.getLatencySamples();
    const auto end = track.length + latency;
    juce::AudioBuffer<float> block;
    size_t numBlocks = 0;

    plugin.getTransport().play();

    // The position moves on by the length just processed, so block lengths must be positive.
    for (juce::int64 position = 0; position < end; position += block.getNumSamples())
    {
        const auto length =
            (int) std::min<juce::int64> (blockLengths[numBlocks++ % blockLengths.size()], end - position);
        block.setSize (track.numChannels, length, false, false, true);
        track.read (block, position);
        plugin.process (block);

        // Drops the first samples, as many as the latency. With 700 and blocks of 512, the first
        // block is skipped whole and the second loses 188. The callback gets a view into the
        // block, which the next round overwrites.
        if (const auto early = (int) std::max<juce::int64> (0, latency - position); early < length)
            onOutput ({ block.getArrayOfWritePointers(), track.numChannels, early, length - early });
    }

    plugin.getTransport().stop();
}

} // namespace morva::host
