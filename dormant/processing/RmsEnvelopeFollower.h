#pragma once

#include "dormant/processing/EnvelopeFollower.h"
#include "engine/dsp/RingQueue.h"

namespace morva
{

/** Follows the running RMS of one channel. */
class RmsEnvelopeFollower : public EnvelopeFollower
{
public:
    /** A sample leaves the window as it fills, so the mean is over windowSamples - 1 samples, and at least one. */
    explicit RmsEnvelopeFollower (const Settings& settings, unsigned int windowSamples = 2048);

    Output process (int numSamples, double attackSeconds, double releaseSeconds, const float* samples);

private:
    double advanceRms (float sample);

    unsigned int windowLength;
    RingQueue<float> squares;
    double runningSum = 0.0;
};

} // namespace morva
