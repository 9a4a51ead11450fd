/*
 * Resamples in chunks of 256 samples through one fixed buffer, so that calls of any length need no
 * allocation. Output beyond the caller's capacity waits in a queue that the next call empties
 * first, which keeps the samples in order.
 */
#include "engine/dsp/BufferedResampler.h"

#include <algorithm>
#include <stdexcept>

namespace morva
{

BufferedResampler::BufferedResampler (float sourceRate, float destinationRate, int /*blockSize*/)
    : resampler (sourceRate, destinationRate),
      convertedChunk ((size_t) resampler.getMaxOutputLength (chunkLength)),
      surplus (2 * (size_t) getLatency())
{
}

int BufferedResampler::process (const float* input, float* output, int numSamples, int capacity)
{
    auto numWritten = std::min ((int) surplus.size(), capacity);
    surplus.pop (output, (size_t) numWritten);

    for (int start = 0; start < numSamples; start += chunkLength)
    {
        const auto length = std::min (chunkLength, numSamples - start);
        const auto numProduced = resampler.process (input + start, length, convertedChunk.data());
        // Once the output is full this is 0 and whole chunks are held back. With a capacity of 100
        // and 30 samples already written, a chunk of 90 is split into 70 and 20.
        const auto numThatFit = std::min (numProduced, capacity - numWritten);

        holdBack (convertedChunk.data() + numThatFit, numProduced - numThatFit);
        std::copy_n (convertedChunk.data(), numThatFit, output + numWritten);
        numWritten += numThatFit;
    }

    return numWritten;
}

void BufferedResampler::clear()
{
    resampler.clear();
    surplus.clear();
}

void BufferedResampler::holdBack (const float* samples, int numSamples)
{
    if (surplus.size() + (size_t) numSamples > surplus.capacity())
        throw std::runtime_error (
            "Too many ouput samples received from resampling implementation, cannot fit into internal buffer");

    surplus.push (samples, (size_t) numSamples);
}

} // namespace morva
