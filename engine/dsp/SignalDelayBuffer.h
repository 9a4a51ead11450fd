#pragma once

#include "engine/dsp/RingQueue.h"

#include <vector>

namespace morva
{

/** Holds a multichannel signal back, as the dry twin of a path with latency. Audio thread only.

    A sample leaves once the buffer holds delaySamples values, itself included, so the signal is held back by
    delaySamples - 1 samples. A delay of 0 passes it straight through.
*/
class SignalDelayBuffer
{
public:
    SignalDelayBuffer (int numChannels, float delaySamples);

    /** A buffer that holds the signal back by exactly this many samples. */
    static SignalDelayBuffer withLatency (int numChannels, int latencySamples);

    /** Works in place. Returns how many samples it left at the start of each channel: fewer while it fills. */
    int process (int numSamples, float* const* channels);

    void reset() noexcept;

private:
    std::vector<RingQueue<float>> queues;
};

} // namespace morva
