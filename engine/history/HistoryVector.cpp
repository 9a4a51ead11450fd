/*
 * Converts between milliseconds, input samples and indices, and finds out whether a stretch of
 * time holds data. The step length in samples follows from the rate at construction, so positions
 * must be counted at that same rate.
 */
#include "engine/history/HistoryVector.h"

namespace morva
{

HistoryVector::HistoryVector (float valueWhereUnwritten, float rate)
    : BlockVector (valueWhereUnwritten),
      sampleRate (rate),
      stepLength (static_cast<uint64_t> (getStepLength (rate)))
{
}

int HistoryVector::getStepLength (float rate) noexcept
{
    // Cut to whole samples, but at least 1 because it serves as a divisor.
    return std::max (1, static_cast<int> (updateRateMs * static_cast<double> (rate) / 1000.0));
}

uint64_t HistoryVector::getMaximumPosition (float rate) noexcept
{
    return maxSize * static_cast<uint64_t> (getStepLength (rate));
}

uint64_t HistoryVector::getIndexForTime (int64_t ms, float fraction) const
{
    // Put as a negation so that NaN, which fails both comparisons, throws as well.
    if (! (fraction >= 0.0f && fraction < 1.0f))
        throw std::runtime_error ("Value of decimal Places needs to be between 0 and 1.");

    // In double: float can't tell one sample from the next after six minutes.
    const auto position = (static_cast<double> (ms) + fraction) * sampleRate / 1000.0;
    // Times before 0 count as 0, since a negative double has no defined conversion to an unsigned
    // type.
    return static_cast<uint64_t> (std::max (0.0, position)) / stepLength;
}

uint64_t HistoryVector::getIndexForSamplePosition (uint64_t position) const
{
    const auto numSteps = position / stepLength;
    const auto remainder = position % stepLength;

    if (remainder > valuesPerInterval)
        throw std::runtime_error (
            "Sample position doesn't fall onto updateRateMs boundary, please use aligned sample position");

    // The first step adds nothing: with no remainder, 0 and 1 steps both give index 0, and 2 steps
    // give valuesPerInterval.
    return (numSteps > 0 ? numSteps - 1 : 0) * valuesPerInterval + remainder;
}

int64_t HistoryVector::getTimeForIndex (uint64_t index) const noexcept
{
    return static_cast<int64_t> (index + 1) * updateRateMs;
}

uint64_t HistoryVector::getBlockForTime (int64_t ms) const
{
    return getIndexForTime (ms, 0.0f) / blockSize;
}

bool HistoryVector::hasDataBetween (int64_t fromMs, int64_t toMs) const
{
    // Capping at the last index written saves walking through empty blocks when toMs lies far
    // ahead. Whole blocks are tested, so the data found may lie just outside the times asked for.
    const auto lastBlock = std::min (getBlockForTime (toMs), getLastIndex() / blockSize);

    for (auto block = getBlockForTime (fromMs); block <= lastBlock; ++block)
        if (hasBlock (block))
            return true;

    return false;
}

int64_t HistoryVector::msToSamples (int64_t ms) const noexcept
{
    // Cuts towards zero and, unlike getIndexForTime(), lets negative times through.
    return static_cast<int64_t> (static_cast<double> (ms) * sampleRate / 1000.0);
}

bool anyHasDataBetween (std::initializer_list<const HistoryVector*> histories, int64_t fromMs, int64_t toMs)
{
    // Stops at the first hit and gives false for an empty list. No pointer may be null.
    return std::any_of (histories.begin(), histories.end(),
                        [=] (const HistoryVector* history) { return history->hasDataBetween (fromMs, toMs); });
}

} // namespace morva
