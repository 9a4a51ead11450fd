#include "dormant/processing/KWeightingFilter.h"

#include <cmath>

namespace morva
{

namespace
{
constexpr double pi = 3.141592653589793;

constexpr double shelfHz = 1681.974450955533;
constexpr double shelfGainDb = 3.999843853973347;
constexpr double shelfQ = 0.7071752369554196;
constexpr double highPassHz = 38.13547087602444;
constexpr double highPassQ = 0.5003270373238773;

/** The bilinear transform of an analogue pole pair, which both sections are built on. */
struct PolePair
{
    PolePair (double frequencyHz, double quality, double sampleRate)
        : k (std::tan (pi * frequencyHz / sampleRate)),
          damping (k / quality),
          a0 (1.0 + damping + k * k)
    {
    }

    // Normalised here, in double: the high-pass poles lie so near 1 that a second rounding to float would move them.
    BiquadStage withZeros (double b0, double b1, double b2) const
    {
        BiquadStage stage;
        stage.a1 = static_cast<float> (2.0 * (k * k - 1.0) / a0);
        stage.a2 = static_cast<float> ((1.0 - damping + k * k) / a0);
        stage.b0 = static_cast<float> (b0 / a0);
        stage.b1 = static_cast<float> (b1 / a0);
        stage.b2 = static_cast<float> (b2 / a0);
        return stage;
    }

    double k, damping, a0;
};

BiquadStage makeShelf (double sampleRate)
{
    const PolePair poles (shelfHz, shelfQ, sampleRate);
    const auto highGain = std::pow (10.0, shelfGainDb / 20.0);
    const auto middle = std::sqrt (highGain) * poles.damping;
    const auto low = poles.k * poles.k;

    return poles.withZeros (highGain + middle + low, 2.0 * (low - highGain), highGain - middle + low);
}

BiquadStage makeHighPass (double sampleRate)
{
    // The standard's numerator is exactly 1, -2, 1, and its calibration counts on the slight gain that this leaves.
    const PolePair poles (highPassHz, highPassQ, sampleRate);
    return poles.withZeros (poles.a0, -2.0 * poles.a0, poles.a0);
}
} // namespace

KWeightingFilter::KWeightingFilter (double sampleRate, int numChannels)
    : shelves (static_cast<size_t> (numChannels), makeShelf (sampleRate)),
      highPasses (static_cast<size_t> (numChannels), makeHighPass (sampleRate))
{
}

void KWeightingFilter::process (int numSamples, float* const* channels)
{
    for (size_t channel = 0; channel < shelves.size(); ++channel)
    {
        shelves[channel].process (channels[channel], numSamples);
        highPasses[channel].process (channels[channel], numSamples);
    }
}

} // namespace morva
