#pragma once

#include <algorithm>
#include <cmath>

namespace morva
{

/** Writes, for each instant, the sample of largest magnitude among the channels, with its sign.
    Of equal magnitudes the lowest channel's counts. */
inline void findSignedPeaks (int numSamples, int numChannels, const float* const* channels, float* peaks) noexcept
{
    std::fill_n (peaks, numSamples, 0.0f);

    for (int channel = 0; channel < numChannels; ++channel)
        std::transform (peaks, peaks + numSamples, channels[channel], peaks,
                        [] (float peak, float sample) { return std::abs (sample) > std::abs (peak) ? sample : peak; });
}

} // namespace morva
