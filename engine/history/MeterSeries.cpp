/*
 * Passes values from lock-free queues, where the audio thread leaves them, to the recent values
 * behind the meters; the draining thread does the locking, so the pushing one never has to.
 */
#include "engine/history/MeterSeries.h"

#include "engine/dsp/Decibels.h"

namespace morva
{

MeterSeries::MeterSeries (int numChannels, size_t numRecentValues) : recent (numRecentValues)
{
    // A Channel holds a queue and a mutex and can't be moved. The deque builds it in place and
    // leaves the earlier ones where they are.
    for (int channel = 0; channel < numChannels; ++channel)
        channels.emplace_back (static_cast<size_t> (numChannels) * queueCapacity, numRecentValues);
}

void MeterSeries::pushChannel (int channel, float value) noexcept
{
    channels[static_cast<size_t> (channel)].queue.push (value);
}

void MeterSeries::drainChannelsOnly()
{
    // The points are discarded here, so they don't reach the overall meter either.
    queue.consume_all ([] (const MeterPoint&) {});
    drainChannels();
}

void MeterSeries::pushRecentChannel (int channel, float value)
{
    channels.at (static_cast<size_t> (channel)).recent.push (value);
}

void MeterSeries::pushRecentSilence()
{
    recent.push (minusInfinityDb);

    for (auto& channel : channels)
        channel.recent.push (minusInfinityDb);
}

float MeterSeries::getRecentChannelMaximum (int channel) const
{
    if (channel < 0 || channel >= getNumChannels())
        return minusInfinityDb;

    return channels[static_cast<size_t> (channel)].recent.getMaximum();
}

void MeterSeries::drainChannels()
{
    for (auto& channel : channels)
        for (float value = 0.0f; channel.queue.pop (value);)
            channel.recent.push (value);
}

} // namespace morva
