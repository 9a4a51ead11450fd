#include "tests/support/Measurements.h"

#include "tests/support/PreciseResampler.h"

#include <stdexcept>

namespace morva::test
{
namespace
{

double peakDb (const Audio& audio, juce::Range<int> samples)
{
    auto peak = 0.0f;

    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
    {
        const auto* data = audio.getReadPointer (channel);

        for (int i = samples.getStart(); i < samples.getEnd(); ++i)
        {
            if (std::isnan (data[i]))
                return std::numeric_limits<double>::infinity();

            peak = std::max (peak, std::abs (data[i]));
        }
    }

    return 20.0 * std::log10 ((double) peak);
}

} // namespace

double peakDb (const Audio& audio)
{
    return peakDb (audio, { 0, audio.getNumSamples() });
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

    return peakDb (resample (audio, factor), { samples.getStart() * factor, samples.getEnd() * factor });
}

double nullDepthDb (const Audio& output, const Audio& reference, int delaySamples)
{
    const auto length = std::min (output.getNumSamples() - delaySamples, reference.getNumSamples());

    if (length <= 0 || output.getNumChannels() != reference.getNumChannels())
        throw std::invalid_argument ("The signals can't be compared");

    auto difference = slice (output, delaySamples, length);

    for (int channel = 0; channel < difference.getNumChannels(); ++channel)
        difference.addFrom (channel, 0, reference, channel, 0, length, -1.0f);

    return peakDb (difference);
}

} // namespace morva::test
