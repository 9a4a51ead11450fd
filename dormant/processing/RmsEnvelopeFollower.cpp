#include "dormant/processing/RmsEnvelopeFollower.h"

#include <algorithm>

namespace morva
{

RmsEnvelopeFollower::RmsEnvelopeFollower (const Settings& settings, unsigned int windowSamples)
    : EnvelopeFollower (settings),
      windowLength (std::max (2u, windowSamples)),
      squares (windowLength)
{
}

EnvelopeFollower::Output RmsEnvelopeFollower::process (int numSamples, double attackSeconds, double releaseSeconds,
                                                       const float* samples)
{
    return follow (numSamples, attackSeconds, releaseSeconds, samples, [this] (float x) { return advanceRms (x); });
}

double RmsEnvelopeFollower::advanceRms (float sample)
{
    const auto square = sample * sample;
    squares.push (square);
    runningSum += square;

    // A square too small to register beside loud ones is still subtracted in full when it leaves.
    if (squares.size() >= windowLength)
        runningSum = std::max (0.0, runningSum - squares.pop());

    return std::sqrt (runningSum / static_cast<double> (squares.size()));
}

} // namespace morva
