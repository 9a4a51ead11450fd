/*
 * Keeps a sample only if its magnitude compares as within the limit, so 1000 and -1000 pass while
 * 1000.5, an infinity or a NaN becomes 0.
 */
#include "engine/dsp/InvalidSamples.h"

#include <algorithm>
#include <cmath>

namespace morva
{

void silenceInvalidSamples (float* samples, int numSamples) noexcept
{
    // A NaN fails every comparison, this one included.
    std::transform (samples, samples + numSamples, samples,
                    [] (float sample) { return std::abs (sample) <= largestPlausibleSample ? sample : 0.0f; });
}

void silenceInvalidSamples (float* const* channels, int numChannels, int numSamples) noexcept
{
    for (int channel = 0; channel < numChannels; ++channel)
        silenceInvalidSamples (channels[channel], numSamples);
}

} // namespace morva
