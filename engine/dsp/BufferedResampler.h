#pragma once

#include "engine/dsp/RingQueue.h"
#include "engine/dsp/resampling/RateConverter.h"

#include <vector>

namespace morva
{

/** Converts one channel between two rates a whole ratio k apart, and never writes more than the caller has room for.

    The output is time-aligned with the input, and the latency shows as samples that are withheld at the start. Given
    enough room, n input samples in all yield k * (n - latency) samples going up and ceil ((n - latency) / k) going
    down, however they are divided between calls.

    Allocates only when constructed. For the audio thread.
*/
class BufferedResampler
{
public:
    /** Calls may be of any length, whatever the block size announced here. */
    BufferedResampler (float sourceRate, float destinationRate, int blockSize);

    /** Writes at most capacity samples and returns how many. What doesn't fit comes out first in the next call.
        @throws std::runtime_error if more than twice the latency would have to be held back
    */
    int process (const float* input, float* output, int numSamples, int capacity);

    /** Forgets all input, so that the latency is filled again. */
    void clear();

    /** In input samples; 0 between equal rates. */
    int getLatency() const { return resampler.getInputLengthBeforeOutput(); }

private:
    static constexpr int chunkLength = 256;

    void holdBack (const float* samples, int numSamples);

    RateConverter resampler;
    std::vector<float> convertedChunk;
    RingQueue<float> surplus;
};

} // namespace morva
