/*
 * Feeds the base class's follow() with the absolute value of a sample, so negative and positive
 * swings count alike.
 */
#include "dormant/processing/PeakEnvelopeFollower.h"

namespace morva
{

EnvelopeFollower::Output PeakEnvelopeFollower::process (int numSamples, double attackSeconds, double releaseSeconds,
                                                        const float* samples)
{
    return follow (numSamples, attackSeconds, releaseSeconds, samples, [] (float x) { return std::abs (x); });
}

} // namespace morva
