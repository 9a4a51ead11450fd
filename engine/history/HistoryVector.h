#pragma once

#include "engine/history/BlockVector.h"

#include <initializer_list>
#include <limits>

namespace morva
{

/** The first position from this one on at which a step of the given length ends. */
inline uint64_t roundUpToStep (uint64_t position, uint64_t stepLength) noexcept
{
    return position + (stepLength - position % stepLength) % stepLength;
}

/** A series of one value for every 20 ms step, addressed by index, by time or by sample position.
    Written by one worker, read on any thread but the audio thread: every call that touches the values locks. */
class HistoryVector : public BlockVector<float, 15000>
{
public:
    static constexpr int updateRateMs = 20;
    static constexpr int valuesPerInterval = 1;

    /** What a history of levels holds for a step that was never recorded. Minus infinity is taken: it is silence. */
    static constexpr float noValue = std::numeric_limits<float>::infinity();

    HistoryVector (float valueWhereUnwritten, float rate);

    /** The whole samples in one step at a given rate. */
    static int getStepLength (float sampleRate) noexcept;

    /** The sample position at which the last step that a history can hold ends. */
    static uint64_t getMaximumPosition (float sampleRate) noexcept;

    /** The step in which a time lies. The fraction of a millisecond must be at least 0 and below 1. */
    uint64_t getIndexForTime (int64_t ms, float fraction) const;

    /** The step that ends at a position. Throws for a position that is off the grid of steps. */
    uint64_t getIndexForSamplePosition (uint64_t position) const;

    /** The end of a step, in milliseconds. */
    int64_t getTimeForIndex (uint64_t index) const noexcept;

    uint64_t getBlockForTime (int64_t ms) const;

    /** Whether anything was written to the blocks in which the two times lie, or to one between them. */
    bool hasDataBetween (int64_t fromMs, int64_t toMs) const;

    int64_t msToSamples (int64_t ms) const noexcept;
    int getUpdateRateMs() const noexcept { return updateRateMs; }
    float getSampleRate() const noexcept { return sampleRate; }

private:
    const float sampleRate;
    const uint64_t stepLength;
};

/** Whether any of the histories has data between the two times, asked in order until one has. */
bool anyHasDataBetween (std::initializer_list<const HistoryVector*> histories, int64_t fromMs, int64_t toMs);

} // namespace morva
