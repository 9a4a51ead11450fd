#pragma once

#include "engine/dsp/SlidingMaximum.h"

#include <vector>

namespace morva
{

/** The look-ahead envelope: a smooth curve that has risen to each input level by the time that level has passed through
    a delay of one window.

    It is the maximum over the window, smoothed by a one-pole filter and then by a moving average.
    Allocates only when constructed. For the audio thread.
*/
class AveragedMaxEnvelope
{
public:
    /** Within one window the one-pole filter covers 1 / residualParameter of a step, so the parameter is just above 1.
        @throws std::invalid_argument for a look-ahead of about 1 ms or less, or an average of fewer than two samples
    */
    AveragedMaxEnvelope (float sampleRate, float lookAheadMs, double residualParameter, float averagingMs);

    void process (float level) noexcept { process (1, &level); }

    /** The same for a whole block, whose levels are replaced by the envelope. */
    void process (int numSamples, float* levels) noexcept;

    /** Never negative. */
    float getValue() const noexcept { return (float) std::max (0.0, value); }

    /** The look-ahead in samples, rounded up to whole blocks of about 1 ms. */
    int getWindowLength() const noexcept { return (int) windowMaximum.getWindowLength(); }

    void reset() noexcept;

private:
    SlidingMaximum windowMaximum;
    double residual, pole;

    /** The one-pole filter's last outputs, each already divided for the average. */
    std::vector<double> averageTerms;
    size_t oldestTerm = 0;

    double newestTerm = 0.0;

    /** The sum of the terms. Kept in double: in float it drifts by decibels within minutes. */
    double value = 0.0;
};

} // namespace morva
