/*
 * Shapes an envelope with a release curve in one direction and a one-pole in the other. In upward
 * use, the first stage jumps to a higher level and follows the curve down, and a second stage
 * smooths the rise through the one-pole. In downward use, a single stage chooses between the two
 * by direction. awaitingRelease links them: a one-pole step sets it, so that the next curve step
 * can start a new release.
 */
#include "dormant/processing/TwoStageReleaseEnvelope.h"

#include <algorithm>
#include <cmath>

namespace morva
{

TwoStageReleaseEnvelope::TwoStageReleaseEnvelope (bool isDownward) noexcept : ReleaseEnvelope (isDownward)
{
    // Neither stage would ever rise from minus infinity.
    value = 0.0f;
}

float TwoStageReleaseEnvelope::processTwoStage (float level, float ceiling, float period, int steps)
{
    const auto isRising = value < level;

    if (downward)
    {
        value = isRising ? processCurve (level, value, ceiling, period, steps)
                         : processExponential (level, value, period, steps);
        return value;
    }

    awaitingRelease = awaitingRelease || isRising;
    value = isRising ? level : processCurve (level, value, ceiling, period, steps);

    // A fall is copied at once, so only rises are smoothed.
    secondStageValue = secondStageValue < value ? processExponential (value, secondStageValue, period, steps) : value;
    return secondStageValue;
}

float TwoStageReleaseEnvelope::processCurve (float level, float from, float ceiling, float period, int steps)
{
    if (downward)
        level = std::min (level, ceiling);
    else if (autoRelease)
        releaseSpan.store (getAutomaticSpan (period, steps), std::memory_order_relaxed);

    // Read once, so the test and the division see the same span; at 0 the test returns the level
    // and nothing is divided.
    const int64_t span = releaseSpan;
    startReleaseIfDue (level, from, ceiling);
    changeSpan (span, curveLengthInSpans);

    if (releaseCounter >= span)
        return level;

    const int curveInUse = curve;
    const auto progress =
        static_cast<double> (releaseCounter++) / static_cast<double> (span) * releaseCurveLength (curveInUse);
    return getValueAt (std::clamp (releaseCurveGain (curveInUse, progress), 0.0, 1.0));
}

float TwoStageReleaseEnvelope::processExponential (float level, float from, float period, int steps) noexcept
{
    awaitingRelease = true;

    if (downward && autoRelease)
        exponentialSpan.store (getAutomaticSpan (period, steps), std::memory_order_relaxed);

    const int64_t span = exponentialSpan;

    if (span <= 0)
        return level;

    // With a span of 100 the factor is about 0.99, so a fall from 1 towards 0 stands at 0.99 after
    // one step.
    return static_cast<float> (std::exp (-1.0 / static_cast<double> (span))) * (from - level) + level;
}

} // namespace morva
