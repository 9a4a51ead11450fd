/*
 * Each sample passes a low-pass whose cutoff follows the latest estimate, then has its 20 Hz
 * average subtracted, and the sign of what remains reveals the crossings. The count between two
 * upward crossings is smoothed into the period, which in turn sets the cutoff for the next sample.
 * Because of this loop, samples must be processed one at a time and in order.
 */
#include "engine/dsp/PeriodTracker.h"

#include "engine/dsp/FastMath.h"

#include <algorithm>
#include <cmath>

namespace morva
{

namespace
{
constexpr double twoPi = 6.283185307179586;
constexpr float initialCutoffHz = 1000.0f;
constexpr float lowestFrequencyHz = 20.0f;
constexpr double periodSmoothingSeconds = 0.005;

// A coefficient of 1 would hold the state, and 0 would pass the input straight through.
float onePoleStep (float state, float input, float coefficient)
{
    return (state - input) * coefficient + input;
}
} // namespace

// The coefficients are initialised through getLowPassCoefficient(), which reads radiansPerHz, so
// that member must stay declared before them.
PeriodTracker::PeriodTracker (float sampleRateToUse)
    : sampleRate (sampleRateToUse),
      radiansPerHz (twoPi / sampleRate),
      coeff20Hz (getLowPassCoefficient (lowestFrequencyHz)),
      periodCoeff ((float) std::exp (-1.0 / (sampleRate * periodSmoothingSeconds))),
      adaptiveCoeff (getLowPassCoefficient (initialCutoffHz))
{
}

float PeriodTracker::process (float sample) noexcept
{
    lowPass = onePoleStep (lowPass, sample, adaptiveCoeff);
    lowPass20Hz = onePoleStep (lowPass20Hz, lowPass, coeff20Hz);
    const auto isNegative = lowPass - lowPass20Hz < 0.0f;

    if (wasNegative && ! isNegative)
    {
        // The crossing sample itself is counted as 1 below, so a steady 100 Hz tone at 48 kHz
        // reads 480 here.
        lastPeriodCount = (float) samplesSinceCrossing;
        samplesSinceCrossing = 0;
    }

    ++samplesSinceCrossing;
    wasNegative = isNegative;
    // The smoothed period is 0 after a reset, and the floor of 1 keeps the division below finite.
    // A period of 480 at 48 kHz gives a cutoff of 100 Hz.
    smoothedPeriod = std::max (1.0f, onePoleStep (smoothedPeriod, lastPeriodCount, periodCoeff));
    adaptiveCoeff = getLowPassCoefficient (std::max (lowestFrequencyHz, sampleRate / smoothedPeriod));

    return smoothedPeriod;
}

void PeriodTracker::process (int numSamples, const float* samples, float* periods) noexcept
{
    // A local copy can't overlap the buffers, so its state may stay in registers.
    auto tracker = *this;

    for (int i = 0; i < numSamples; ++i)
        periods[i] = tracker.process (samples[i]);

    *this = tracker;
}

void PeriodTracker::reset() noexcept
{
    adaptiveCoeff = getLowPassCoefficient (initialCutoffHz);
    lowPass = 0.0f;
    lastPeriodCount = 0.0f;
    samplesSinceCrossing = 0;
    smoothedPeriod = 0.0f;
}

float PeriodTracker::getLowPassCoefficient (float cutoffHz) const noexcept
{
    return (float) fastmath::expOfMinus (cutoffHz * radiansPerHz);
}

} // namespace morva
