#include "engine/dsp/ChannelCircularBuffer.h"

#include <stdexcept>

namespace morva
{

ChannelCircularBuffer::ChannelCircularBuffer (std::vector<std::vector<float>> channels, size_t startPositionToUse)
    : startPosition (startPositionToUse)
{
    for (auto& samples : channels)
    {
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

    auto& ring = rings[(size_t) channelIndex];
    const auto sample = ring.data[ring.position];
    ring.position = (ring.position + 1) % ring.data.size();
    return sample;
}

void ChannelCircularBuffer::setReadPosition (size_t position) noexcept
{
    for (auto& ring : rings)
        ring.position = position % ring.data.size();
}

} // namespace morva
