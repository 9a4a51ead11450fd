#include "engine/dsp/ReleaseEnvelope.h"

#include <algorithm>

namespace morva
{

namespace
{
int64_t counterPastEnd (int64_t span, double lengthInSpans)
{
    return (int64_t) ((double) span * lengthInSpans + 1.0);
}
} // namespace

float ReleaseEnvelope::process (float level, double ceiling, float period, int steps)
{
    if (downward ? value >= level : level >= value)
    {
        awaitingRelease = true;
        return value = level;
    }

    startReleaseIfDue (level, value, ceiling);

    const int curveInUse = curve;
    const auto length = releaseCurveLength (curveInUse);

    if (autoRelease)
        releaseSpan.store (getAutomaticSpan (period, steps), std::memory_order_relaxed);

    changeSpan (releaseSpan, length);

    auto progress = previousSpan == 0 ? length : (double) releaseCounter / (double) previousSpan;

    if (progress < 0.0)
    {
        progress = length;
        releaseCounter = (int64_t) ((double) previousSpan * length);
    }

    const auto curveGain = std::clamp (releaseCurveGain (curveInUse, progress), 0.0, length);

    if (progress >= length)
        return value = level;

    ++releaseCounter;
    return value = getValueAt (curveGain);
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
        peakOverCeilingMinusOne = from / releaseCeiling - 1.0;
    }
}

void ReleaseEnvelope::changeSpan (int64_t newSpan, double lengthInSpans) noexcept
{
    if (newSpan == previousSpan)
        return;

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
    return std::max<int64_t> (1, (int64_t) (reactivity * period * (float) steps));
}

float ReleaseEnvelope::getValueAt (double curveGain) const noexcept
{
    return (float) (releaseCeiling * (1.0 + curveGain * peakOverCeilingMinusOne));
}

} // namespace morva
