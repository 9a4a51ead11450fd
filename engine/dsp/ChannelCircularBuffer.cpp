/*
 * Plays a loop of samples per channel, each with its own read position. Reading advances one
 * channel alone, while setting the position moves all of them, wrapped to each ring's length.
 */
#include "engine/dsp/ChannelCircularBuffer.h"

#include <stdexcept>

namespace morva
{

ChannelCircularBuffer::ChannelCircularBuffer (std::vector<std::vector<float>> channels, size_t startPositionToUse)
    : startPosition (startPositionToUse)
{
    for (auto& samples : channels)
    {
        // An empty ring would make setPosition divide by zero.
        if (samples.empty())
            throw std::invalid_argument ("A channel has no samples");

        rings.push_back ({ std::move (samples), 0 });
    }

    setReadPositionToStart();
}

float ChannelCircularBuffer::readSample (int channelIndex)
{
    if (channelIndex < 0 || channelIndex >= getNumChannels())
        throw std::invalid_argument ("channelIndex is out of range");

    return rings[(size_t) channelIndex].readNext();
}

void ChannelCircularBuffer::setReadPosition (size_t position) noexcept
{
    for (auto& ring : rings)
        ring.setPosition (position);
}

float ChannelCircularBuffer::Ring::readNext() noexcept
{
    const auto sample = data[position];
    setPosition (position + 1);
    return sample;
}

// Keeps the position below the ring's length, which readNext relies on. In a ring of 4, position 9
// becomes 1 after 2 turns.
size_t ChannelCircularBuffer::Ring::setPosition (size_t newPosition) noexcept
{
    position = newPosition % data.size();
    return newPosition / data.size();
}

} // namespace morva
