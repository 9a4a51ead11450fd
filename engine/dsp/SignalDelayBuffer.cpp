/*
 * Delays each channel in place through a queue of its own, giving out fewer samples than it takes
 * in while the queues fill up. A delay below 1 creates no queues, and the signal then passes
 * unchanged.
 */
#include "engine/dsp/SignalDelayBuffer.h"

namespace morva
{

SignalDelayBuffer::SignalDelayBuffer (int numChannels, float delaySamples)
{
    if (delaySamples >= 1.0f)
        queues.assign (static_cast<size_t> (numChannels), RingQueue<float> (static_cast<size_t> (delaySamples)));
}

SignalDelayBuffer SignalDelayBuffer::withLatency (int numChannels, int latencySamples)
{
    // A queue gives out its first sample on the push that fills it, so 3 slots delay by 2 samples.
    return { numChannels, static_cast<float> (latencySamples + 1) };
}

int SignalDelayBuffer::process (int numSamples, float* const* channels)
{
    auto produced = numSamples;

    for (size_t channel = 0; channel < queues.size(); ++channel)
    {
        auto& queue = queues[channel];
        auto* const samples = channels[channel];
        produced = 0;

        for (int i = 0; i < numSamples; ++i)
        {
            queue.push (samples[i]);

            // Popping as soon as the queue is full leaves room for the next push. The write index
            // never passes i, so no unread input is overwritten.
            if (queue.size() == queue.capacity())
                samples[produced++] = queue.pop();
        }
    }

    return produced;
}

void SignalDelayBuffer::reset() noexcept
{
    for (auto& queue : queues)
        queue.clear();
}

} // namespace morva
