#pragma once

#include "engine/dsp/RingQueue.h"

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

    void process (float level);

    /** Never negative. */
    float getValue() const noexcept { return (float) value; }

    /** The look-ahead in samples, rounded up to whole blocks of about 1 ms. */
    int getWindowLength() const noexcept { return windowLength; }

    void reset();

private:
    double slideWindowMaximum (double target);

    int subBlockLength, windowLength;
    double residual, alpha;

    RingQueue<double> targetDelay, sampleWindow, subBlockDelay, subBlockWindow, blockWindow, average;
    double newestBlockMax, newestSubBlockMax, blockWindowMax, subBlockWindowMax;
    int subBlockCountdown, blockCountdown;

    double smoothed, value;
};

} // namespace morva
