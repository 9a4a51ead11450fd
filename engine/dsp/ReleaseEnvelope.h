#pragma once

#include "engine/dsp/ReleaseCurve.h"

#include <atomic>
#include <cstdint>
#include <limits>

namespace morva
{

/** Takes each new peak at once, and then lets it sink to the ceiling along a release curve.

    The span of a release is either set by hand or follows the signal as reactivity * period * steps. A span that
    changes on the way keeps the release's proportion of progress.

    The settings may be written and read on any thread; everything else is for the audio thread.
*/
class ReleaseEnvelope
{
public:
    /** A downward envelope is the mirror image: it takes each new trough, and rises to the ceiling. */
    explicit ReleaseEnvelope (bool isDownward = false) noexcept : downward (isDownward) {}

    void setAutoRelease (bool shouldBeAutomatic) noexcept { autoRelease = shouldBeAutomatic; }
    void setReactivity (float newReactivity) noexcept { reactivity = newReactivity; }

    /** With automatic release the envelope sets the span itself. */
    void setReleaseSpan (int64_t numSamples) noexcept { releaseSpan = numSamples; }
    int64_t getReleaseSpan() const noexcept { return releaseSpan; }

    void setReleaseCurve (int newCurve) noexcept { curve = newCurve; }
    int getReleaseCurve() const noexcept { return curve; }

    /** Returns the envelope for one more level, which is never negative. The period is in samples.
        @throws std::invalid_argument if the curve is unknown
    */
    float process (float level, double ceiling, float period, int steps);

    /** The same for a whole block, whose levels are replaced by the envelope. The settings are read once. */
    void process (int numSamples, float* levels, const float* ceilings, const float* periods, const int* steps);

    /** Ends a release in progress: the envelope follows its input until the next one starts. */
    void finishRelease() noexcept { finishRelease (releaseCurveLength (curve)); }

protected:
    /** The same for a release that lasts the given number of spans. */
    void finishRelease (double lengthInSpans) noexcept;

    /** Starts a release from the given value, if one is awaited and the level lies beyond the ceiling. */
    void startReleaseIfDue (float level, float from, double ceiling) noexcept;

    /** Puts a span into effect, for a release that lasts the given number of spans. */
    void changeSpan (int64_t newSpan, double lengthInSpans) noexcept;

    int64_t getAutomaticSpan (float period, int steps) const noexcept;

    /** The envelope at a point of the release curve. */
    float getValueAt (double curveGain) const noexcept;

    const bool downward;

    std::atomic<bool> autoRelease { true };
    std::atomic<float> reactivity { 1.0f };
    std::atomic<int64_t> releaseSpan { 0 };
    std::atomic<int> curve { ReleaseCurve::natural };

    float value = -std::numeric_limits<float>::infinity();
    bool awaitingRelease = true;

    /** Samples into the release, counting from 1, and the span that they are measured against. */
    int64_t releaseCounter = 0;
    int64_t previousSpan = 0;

    float releaseCeiling = 0.0f;
    double peakOverCeilingMinusOne = 0.0;

private:
    float continueRelease (float level, int curveInUse, double length);
};

} // namespace morva
