#include "engine/dsp/AveragedMaxEnvelope.h"

#include <cmath>

namespace morva
{

namespace
{
constexpr double subBlockMs = 0.05;
constexpr int subBlocksPerBlock = 20;

int toSamples (float milliseconds, float sampleRate)
{
    return (int) (sampleRate / 1000.0f * milliseconds);
}

int roundUpToBlocks (int lookAheadSamples, int blockLength)
{
    if (lookAheadSamples <= blockLength)
        throw std::invalid_argument ("The look-ahead time is too short");

    return (lookAheadSamples + blockLength - 1) / blockLength * blockLength;
}

size_t checkAveragingLength (int numSamples)
{
    if (numSamples < 2)
        throw std::invalid_argument ("The averaging time is too short");

    return (size_t) numSamples;
}

/** Pushes a value into a full queue, and returns the one that had to leave. */
double shift (RingQueue<double>& queue, double value)
{
    const auto oldest = queue.pop();
    queue.push (value);
    return oldest;
}
} // namespace

AveragedMaxEnvelope::AveragedMaxEnvelope (float sampleRate, float lookAheadMs, double residualParameter,
                                          float averagingMs)
    : subBlockLength (std::max (1, (int) (sampleRate / 1000.0f * subBlockMs))),
      windowLength (roundUpToBlocks (toSamples (lookAheadMs, sampleRate), subBlocksPerBlock * subBlockLength)),
      residual ((residualParameter - 1.0) / residualParameter),
      alpha (1.0 - std::pow (10.0, std::log10 (residual) / (windowLength + 1))),
      targetDelay ((size_t) (windowLength - subBlockLength)),
      sampleWindow ((size_t) subBlockLength),
      subBlockDelay ((size_t) (windowLength / subBlockLength - subBlocksPerBlock)),
      subBlockWindow (subBlocksPerBlock - 1),
      blockWindow (subBlockDelay.capacity() / subBlocksPerBlock),
      average (checkAveragingLength (toSamples (averagingMs, sampleRate)))
{
    reset();
}

void AveragedMaxEnvelope::process (float level)
{
    // Aims just high enough for the one-pole filter to arrive at the level, rather than near it, within the window.
    const double magnitude = std::abs (level);
    const auto target = (float) std::max ((magnitude - residual * value) / (1.0 - residual), magnitude);

    smoothed = (1.0 - alpha) * smoothed + alpha * slideWindowMaximum (target);

    // Summed in double: in float the average drifts by decibels within minutes.
    value = std::max (0.0, value + (smoothed - shift (average, smoothed)) / (double) (average.capacity() - 1));
}

void AveragedMaxEnvelope::reset()
{
    for (auto* queue : { &targetDelay, &sampleWindow, &subBlockDelay, &subBlockWindow, &blockWindow, &average })
        queue->fill (0.0);

    newestBlockMax = newestSubBlockMax = blockWindowMax = subBlockWindowMax = 0.0;
    subBlockCountdown = subBlockLength;
    blockCountdown = subBlocksPerBlock * subBlockLength;
    smoothed = value = 0.0;
}

double AveragedMaxEnvelope::slideWindowMaximum (double target)
{
    shift (sampleWindow, shift (targetDelay, target));
    newestBlockMax = std::max (newestBlockMax, target);
    newestSubBlockMax = std::max (newestSubBlockMax, target);

    if (--subBlockCountdown == 0)
    {
        subBlockCountdown = subBlockLength;
        shift (subBlockWindow, shift (subBlockDelay, newestSubBlockMax));
        subBlockWindowMax = subBlockWindow.max();
        newestSubBlockMax = 0.0;
    }

    if (--blockCountdown == 0)
    {
        blockCountdown = subBlocksPerBlock * subBlockLength;
        shift (blockWindow, newestBlockMax);
        blockWindowMax = blockWindow.max();
        newestBlockMax = 0.0;
    }

    return std::max ({ newestBlockMax, blockWindowMax, subBlockWindowMax, sampleWindow.max() });
}

} // namespace morva
