#include "tests/support/PreciseResampler.h"

#include <soxr.h>

#include <stdexcept>

namespace morva::test
{

Audio resample (const Audio& input, double ratio)
{
    auto quality = soxr_quality_spec (SOXR_32_BITQ, 0);
    quality.passband_end = 0.99;

    Audio output (input.getNumChannels(), juce::roundToInt (input.getNumSamples() * ratio));
    output.clear();

    for (int channel = 0; channel < input.getNumChannels(); ++channel)
    {
        if (const auto* error = soxr_oneshot (1.0, ratio, 1, input.getReadPointer (channel),
                                              (size_t) input.getNumSamples(), nullptr, output.getWritePointer (channel),
                                              (size_t) output.getNumSamples(), nullptr, nullptr, &quality, nullptr))
            throw std::runtime_error (error);
    }

    return output;
}

} // namespace morva::test
