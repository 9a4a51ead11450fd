/*
 * Reduces signals to one level in dB. The measurements share findPeak(), which turns a NaN into
 * infinity, and toDecibels(), which turns zero into minus infinity, so a broken signal reads as
 * loud and silence as the lowest value.
 */
#include "tests/support/Measurements.h"

#include "tests/support/PreciseResampler.h"

#include <stdexcept>

namespace morva::test
{
namespace
{

float findPeak (const float* samples, int numSamples)
{
    auto peak = 0.0f;

    for (int i = 0; i < numSamples; ++i)
    {
        // std::max would keep the old peak when compared with a NaN, and so hide it.
        if (std::isnan (samples[i]))
            return std::numeric_limits<float>::infinity();

        peak = std::max (peak, std::abs (samples[i]));
    }

    return peak;
}

} // namespace

double toDecibels (double gain)
{
    return 20.0 * std::log10 (gain);
}

double peakDb (const Audio& audio)
{
    auto peak = 0.0f;

    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        peak = std::max (peak, findPeak (audio.getArrayOfReadPointers()[channel], audio.getNumSamples()));

    return toDecibels (peak);
}

double truePeakDb (const Audio& audio)
{
    return truePeakDb (audio, { 0, audio.getNumSamples() });
}

double truePeakDb (const Audio& audio, juce::Range<int> samples)
{
    constexpr int factor = 16;

    if (! juce::Range<int> (0, audio.getNumSamples()).contains (samples))
        throw std::out_of_range ("The range is not inside the signal");

    // The range in the upsampled signal: samples 100 to 200 become 1,600 to 3,200.
    const juce::Range<int> measured (samples.getStart() * factor, samples.getEnd() * factor);
    auto peak = 0.0f;

    resample (audio, factor,
              [&] (int, juce::Range<int> range, const float* piece)
              {
                  // The signal arrives in pieces, so only the part of each that overlaps the range
                  // counts, at its offset within the piece.
                  if (const auto part = range.getIntersectionWith (measured); ! part.isEmpty())
                      peak = std::max (peak, findPeak (piece + (part.getStart() - range.getStart()), part.getLength()));
              });

    return toDecibels (peak);
}

double nullDepthDb (const Audio& output, const Audio& reference, int delaySamples)
{
    // With 1,000 samples on both sides and a delay of 100, the 900 that overlap are compared.
    const auto length = std::min (output.getNumSamples() - delaySamples, reference.getNumSamples());

    if (length <= 0 || output.getNumChannels() != reference.getNumChannels())
        throw std::invalid_argument ("The signals can't be compared");

    auto difference = slice (output, delaySamples, length);

    // Adding the reference with a gain of -1 subtracts it.
    for (int channel = 0; channel < difference.getNumChannels(); ++channel)
        difference.addFrom (channel, 0, reference, channel, 0, length, -1.0f);

    return peakDb (difference);
}

} // namespace morva::test
