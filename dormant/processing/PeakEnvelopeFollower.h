#pragma once

#include "dormant/processing/EnvelopeFollower.h"

namespace morva
{

/** Follows the magnitude of one channel. */
class PeakEnvelopeFollower : public EnvelopeFollower
{
public:
    explicit PeakEnvelopeFollower (const Settings& settings) : EnvelopeFollower (settings) {}

    Output process (int numSamples, double attackSeconds, double releaseSeconds, const float* samples);
};

} // namespace morva
