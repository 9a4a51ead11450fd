#pragma once

#include "engine/history/RecentValues.h"

#include <boost/lockfree/spsc_queue.hpp>

#include <cstdint>
#include <deque>

namespace morva
{

/** One measurement on its way from the audio thread to a worker. */
struct MeterPoint
{
    /** The end of the measured step, in samples at the host's rate. */
    uint64_t position = 0;

    float value = 0.0f;

    /** Whether it belongs in a history as well as on a meter. Decided when it is measured: by the time the worker
        sees it, the transport may long have stopped or started. */
    bool isRecorded = true;
};

/** Carries one measure, overall and per channel, from the audio thread to the meters and on to a history.

    The audio thread pushes, one worker drains, and any other thread reads the recent maxima. A value that finds its
    queue full is dropped: the audio thread never waits.
*/
class MeterSeries
{
public:
    /** A minute of 20 ms steps. */
    static constexpr size_t queueCapacity = 3000;

    explicit MeterSeries (int numChannels, size_t numRecentValues = 3);

    void push (const MeterPoint& point) noexcept { queue.push (point); }
    void pushChannel (int channel, float value) noexcept;

    /** Moves all queued values on to the meters, and hands the overall points that are recorded to store(). */
    template <typename Store>
    void drain (Store&& store)
    {
        for (MeterPoint point; queue.pop (point);)
        {
            recent.push (point.value);

            if (point.isRecorded)
                store (point);
        }

        drainChannels();
    }

    /** Drains in place of drain(), but drops the overall points. */
    void drainChannelsOnly();

    /** Put a value straight on the meters, past the queues. Not for the audio thread. */
    void pushRecent (float value) { recent.push (value); }
    void pushRecentChannel (int channel, float value);

    /** Puts minus infinity on the overall meter and on every channel's. Not for the audio thread. */
    void pushRecentSilence();

    float getRecentMaximum() const { return recent.getMaximum(); }

    /** Minus infinity for a channel that doesn't exist. */
    float getRecentChannelMaximum (int channel) const;

    int getNumChannels() const noexcept { return static_cast<int> (channels.size()); }

private:
    struct Channel
    {
        Channel (size_t capacity, size_t numRecentValues) : queue (capacity), recent (numRecentValues) {}

        boost::lockfree::spsc_queue<float> queue;
        RecentValues recent;
    };

    void drainChannels();

    boost::lockfree::spsc_queue<MeterPoint> queue { queueCapacity };
    RecentValues recent;
    std::deque<Channel> channels;
};

} // namespace morva
