/*
 * Small loops over sample buffers; the caller vouches for lengths and channel counts, as nothing
 * is checked here.
 */
#pragma once

#include <algorithm>
#include <numeric>

namespace morva
{

// Each float is widened to double before it is squared, so a long sum keeps small squares that
// float would round away. Samples of 3 and 4 give 25, and no samples give 0.
inline double getSumOfSquares (const float* samples, int numSamples)
{
    return std::accumulate (samples, samples + numSamples, 0.0, [] (double sum, double x) { return sum + x * x; });
}

/** A channel whose source is its destination is left alone. */
inline void copyChannels (float* const* destination, const float* const* source, int numChannels, int numSamples)
{
    for (int channel = 0; channel < numChannels; ++channel)
        if (destination[channel] != source[channel])
            std::copy_n (source[channel], numSamples, destination[channel]);
}

inline void fillChannels (float* const* channels, int numChannels, int numSamples, float value)
{
    for (int channel = 0; channel < numChannels; ++channel)
        std::fill_n (channels[channel], numSamples, value);
}

} // namespace morva
