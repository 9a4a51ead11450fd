/*
 * Follows a level sample by sample: a new peak is taken as it is, and a lower level is answered
 * from the release curve until that has run out. A peak arms the next release, startReleaseIfDue()
 * records where it starts and which ceiling it aims at, changeSpan() fits its counter to the
 * current span, and continueRelease() reads the curve and advances the counter.
 */
#include "engine/dsp/ReleaseEnvelope.h"

#include <algorithm>

namespace morva
{

namespace
{
// Truncating after adding 1 lands beyond the end: a span of 100 gives 101 for a length of 1.0, and
// 204 for 2.0307421.
int64_t counterPastEnd (int64_t span, double lengthInSpans)
{
    return (int64_t) ((double) span * lengthInSpans + 1.0);
}

int64_t automaticSpan (float reactivity, float period, int steps)
{
    return std::max<int64_t> (1, (int64_t) (reactivity * period * (float) steps));
}
} // namespace

float ReleaseEnvelope::process (float level, double ceiling, float period, int steps)
{
    const auto ceilingAsFloat = (float) ceiling;
    process (1, &level, &ceilingAsFloat, &period, &steps);
    return level;
}

void ReleaseEnvelope::process (int numSamples, float* levels, const float* ceilings, const float* periods,
                               const int* steps)
{
    // The settings are loaded once, so a change from another thread takes effect with the next
    // block and can't split this one.
    const bool isAutomatic = autoRelease;
    const float reactivityInUse = reactivity;
    const int64_t manualSpan = releaseSpan;
    const int curveInUse = curve;
    const auto length = releaseCurveLength (curveInUse);
    const auto isKnownCurve = isKnownReleaseCurve (curveInUse);

    for (int i = 0; i < numSamples; ++i)
    {
        const auto level = levels[i];

        if (downward ? value >= level : level >= value)
        {
            // The level is already the envelope here, so it needs no writing back. Arming on every
            // peak lets the next release start from the latest one.
            awaitingRelease = true;
            value = level;
            continue;
        }

        // The start comes before the span change, which then rescales the fresh counter too. The
        // value passed is still the previous sample's envelope, the height from which the release
        // sinks.
        startReleaseIfDue (level, value, ceilings[i]);
        changeSpan (isAutomatic ? automaticSpan (reactivityInUse, periods[i], steps[i]) : manualSpan, length);

        // Every level below the envelope asks for the curve, even once the release has ended.
        if (! isKnownCurve)
            throwUnknownReleaseCurve();

        levels[i] = value = continueRelease (level, curveInUse, length);
    }

    // Publishes the span in use for getReleaseSpan(). Relaxed order is enough, as no other data
    // depends on it.
    if (isAutomatic)
        releaseSpan.store (previousSpan, std::memory_order_relaxed);
}

float ReleaseEnvelope::continueRelease (float level, int curveInUse, double length)
{
    // A span of 0 counts as a finished release, which also avoids dividing by it.
    const auto progress = previousSpan > 0 ? (double) releaseCounter / (double) previousSpan : length;

    if (progress >= length)
        return level;

    ++releaseCounter;
    return getValueAt (std::clamp (releaseCurveGain (curveInUse, progress), 0.0, length));
}

void ReleaseEnvelope::finishRelease (double lengthInSpans) noexcept
{
    releaseCounter = counterPastEnd (previousSpan, lengthInSpans);
    awaitingRelease = true;
}

void ReleaseEnvelope::startReleaseIfDue (float level, float from, double ceiling) noexcept
{
    if (awaitingRelease && (downward ? ceiling > level : level > ceiling))
    {
        awaitingRelease = false;
        releaseCounter = 1;
        releaseCeiling = (float) ceiling;
        // The ceiling is kept from the start, so later changes don't bend a running release, and
        // it must not be 0. A peak of 2.0 over a ceiling of 0.5 gives 3.0 here, and at a curve
        // gain of 0.25 getValueAt() returns 0.5 * 1.75 = 0.875.
        peakOverCeilingMinusOne = from / releaseCeiling - 1.0;
    }
}

void ReleaseEnvelope::changeSpan (int64_t newSpan, double lengthInSpans) noexcept
{
    if (newSpan == previousSpan)
        return;

    // A finished release must stay finished, which scaling alone can't ensure: with a length of
    // 2.0307421, a counter of 204 at span 100 would truncate to 2 at span 1 and revive it. A
    // running one keeps its proportion, so 50 of 100 becomes 100 of 200.
    if ((double) releaseCounter >= (double) previousSpan * lengthInSpans)
        releaseCounter = counterPastEnd (newSpan, lengthInSpans);
    else if (previousSpan == 0)
        releaseCounter = 1;
    else
        releaseCounter = (int64_t) ((double) newSpan / (double) previousSpan * (double) releaseCounter);

    previousSpan = newSpan;
}

int64_t ReleaseEnvelope::getAutomaticSpan (float period, int steps) const noexcept
{
    return automaticSpan (reactivity, period, steps);
}

float ReleaseEnvelope::getValueAt (double curveGain) const noexcept
{
    return (float) (releaseCeiling * (1.0 + curveGain * peakOverCeilingMinusOne));
}

} // namespace morva
