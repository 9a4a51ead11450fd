#pragma once

#include <cstdint>

namespace morva
{

/** Estimates the period of a signal's dominant low frequency.

    It counts the samples between upward zero crossings of the band from 20 Hz up to its own latest estimate, so the
    estimate sinks through the harmonics until it rests on the fundamental. For the audio thread.
*/
class PeriodTracker
{
public:
    explicit PeriodTracker (float sampleRate);

    /** Returns the smoothed period in samples, at least 1. */
    float process (float sample) noexcept;

    /** The same for a whole block. */
    void process (int numSamples, const float* samples, float* periods) noexcept;

    /** Forgets the estimate. The 20 Hz filter stays settled on the signal's offset. */
    void reset() noexcept;

private:
    float getLowPassCoefficient (float cutoffHz) const noexcept;

    float sampleRate;
    double radiansPerHz;
    float coeff20Hz;
    float periodCoeff;
    float adaptiveCoeff;

    float lowPass = 0.0f;
    float lowPass20Hz = 0.0f;
    bool wasNegative = false;

    float lastPeriodCount = 0.0f;
    int64_t samplesSinceCrossing = 0;
    float smoothedPeriod = 0.0f;
};

} // namespace morva
