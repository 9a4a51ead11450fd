#pragma once

#include "engine/dsp/ReleaseEnvelope.h"

namespace morva
{

/** The limiter's release envelope with a one-pole filter for the other direction.

    For a compressor it sinks to the ceiling along the release curve and rises through the one-pole. A downward one,
    for an expander, rises to the ceiling along the curve and sinks through the one-pole. In both, automatic release
    governs the sinking. Periods and spans are in samples.
*/
class TwoStageReleaseEnvelope : public ReleaseEnvelope
{
public:
    explicit TwoStageReleaseEnvelope (bool isDownward) noexcept;

    /** The one-pole's time constant; 0 for none. Any thread. */
    void setExponentialSpan (int64_t numSamples) noexcept { exponentialSpan = numSamples; }

    /** Returns the envelope for one more level, which is never negative. */
    float processTwoStage (float level, float ceiling, float period, int steps);

    /** One step along the release curve, whose whole shape fits into the span. */
    float processCurve (float level, float from, float ceiling, float period, int steps);

    /** One step of the one-pole. */
    float processExponential (float level, float from, float period, int steps) noexcept;

    /** Ends a release in progress. */
    void finish() noexcept { finishRelease (curveLengthInSpans); }

private:
    static constexpr double curveLengthInSpans = 1.0;

    float secondStageValue = 0.0f;
    std::atomic<int64_t> exponentialSpan { 0 };
};

} // namespace morva
