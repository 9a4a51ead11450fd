#include "engine/dsp/PeriodTracker.h"

#include <algorithm>
#include <cmath>

namespace morva
{

namespace
{
constexpr double twoPi = 6.283185307179586;
constexpr float lowestFrequencyHz = 20.0f;
constexpr double periodSmoothingSeconds = 0.005;

float lowPassCoefficient (float cutoffHz, float sampleRate)
{
    return (float) std::exp (cutoffHz * -twoPi / sampleRate);
}

float onePoleStep (float state, float input, float coefficient)
{
    return (state - input) * coefficient + input;
}
} // namespace

PeriodTracker::PeriodTracker (float sampleRateToUse)
    : sampleRate (sampleRateToUse),
      coeff20Hz (lowPassCoefficient (lowestFrequencyHz, sampleRate)),
      periodCoeff ((float) std::exp (-1.0 / (sampleRate * periodSmoothingSeconds)))
{
}

float PeriodTracker::process (float sample) noexcept
{
    if (cutoffChanged)
        adaptiveCoeff = lowPassCoefficient (cutoffHz, sampleRate);

    lowPass = onePoleStep (lowPass, sample, adaptiveCoeff);
    lowPass20Hz = onePoleStep (lowPass20Hz, lowPass, coeff20Hz);
    const auto isNegative = lowPass - lowPass20Hz < 0.0f;

    if (wasNegative && ! isNegative)
    {
        lastPeriodCount = samplesSinceCrossing;
        samplesSinceCrossing = 0;
    }

    ++samplesSinceCrossing;
    wasNegative = isNegative;
    smoothedPeriod = std::max (1.0f, onePoleStep (smoothedPeriod, (float) lastPeriodCount, periodCoeff));

    const auto newCutoffHz = std::max (lowestFrequencyHz, sampleRate / smoothedPeriod);
    cutoffChanged = newCutoffHz != cutoffHz;
    cutoffHz = newCutoffHz;

    return smoothedPeriod;
}

void PeriodTracker::reset() noexcept
{
    cutoffHz = initialCutoffHz;
    cutoffChanged = true;
    lowPass = 0.0f;
    lastPeriodCount = 0;
    samplesSinceCrossing = 0;
    smoothedPeriod = 0.0f;
}

} // namespace morva
