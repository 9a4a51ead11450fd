/*
 * Turns a block of levels, in place, into a smooth envelope. Each sample yields a target, which
 * passes through windowMaximum, a one-pole filter and a moving average; the resulting sum feeds
 * back into the next target. The filter and average state outlives the call, so a signal can be
 * split into blocks of any size.
 */
#include "engine/dsp/AveragedMaxEnvelope.h"

#include <cmath>
#include <stdexcept>
#include <utility>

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

size_t windowLengthFor (float lookAheadMs, float sampleRate)
{
    const auto blockLength = subBlocksPerBlock * std::max (1, (int) (sampleRate / 1000.0f * subBlockMs));
    const auto lookAhead = toSamples (lookAheadMs, sampleRate);

    if (lookAhead <= blockLength)
        throw std::invalid_argument ("The look-ahead time is too short");

    // Rounds up to whole blocks. At 48 kHz a sub-block has 2 samples and a block 40, so a
    // look-ahead of 150 samples becomes 160.
    return (size_t) ((lookAhead + blockLength - 1) / blockLength * blockLength);
}

size_t averagingLengthFor (float averagingMs, float sampleRate)
{
    const auto length = toSamples (averagingMs, sampleRate);

    // The constructor takes one off this length, so at least 2 is needed to leave process() a term
    // to average and divide by.
    if (length < 2)
        throw std::invalid_argument ("The averaging time is too short");

    return (size_t) length;
}
} // namespace

AveragedMaxEnvelope::AveragedMaxEnvelope (float sampleRate, float lookAheadMs, double residualParameter,
                                          float averagingMs)
    : windowMaximum (windowLengthFor (lookAheadMs, sampleRate)),
      residual ((residualParameter - 1.0) / residualParameter),
      pole (std::pow (residual, 1.0 / (getWindowLength() + 1))),
      averageTerms (averagingLengthFor (averagingMs, sampleRate) - 1)
{
}

void AveragedMaxEnvelope::process (int numSamples, float* levels) noexcept
{
    // A residual of 0.8 gives 4: from silence, a level of 1 has a target of 5, of which the
    // one-pole filter covers a fifth, exactly 1, in the window length plus one steps.
    const auto overshoot = residual / (1.0 - residual);

    // The average spans one sample less than the averaging time, so that a steady level comes out exactly.
    const auto inputGain = (1.0 - pole) / (double) averageTerms.size();

    auto term = newestTerm;
    auto sum = value;

    for (int i = 0; i < numSamples; ++i)
    {
        // Aims just high enough for the one-pole filter to arrive at the level, rather than near it, within the window.
        const double level = std::abs (levels[i]);
        const auto target = std::max (level, level * (1.0 + overshoot) - overshoot * sum);

        term = pole * term + inputGain * windowMaximum.process (target);
        // Adds the new term and drops the oldest, which exchange() returns as it is overwritten,
        // so the cost doesn't grow with the averaging time.
        sum += term - std::exchange (averageTerms[oldestTerm], term);
        // Rounding can leave the running sum slightly below zero, which is no valid level.
        levels[i] = (float) std::max (0.0, sum);

        if (++oldestTerm == averageTerms.size())
            oldestTerm = 0;
    }

    newestTerm = term;
    value = sum;
}

void AveragedMaxEnvelope::reset() noexcept
{
    windowMaximum.reset();
    std::fill (averageTerms.begin(), averageTerms.end(), 0.0);
    // oldestTerm can stay where it is: with all terms zero, the ring may start anywhere.
    newestTerm = value = 0.0;
}

} // namespace morva
