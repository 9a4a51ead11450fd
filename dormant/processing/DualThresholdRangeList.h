#pragma once

#include "engine/history/ThresholdRangeList.h"

#include <limits>

namespace morva
{

/** The values that a measure is permitted to take. Unlimited unless a limit is given. */
struct PermittedBand
{
    float minimum = -std::numeric_limits<float>::infinity();
    float maximum = std::numeric_limits<float>::infinity();
};

/** The stretches of a history in which a value lay above or below its permitted band, sorted and disjoint.
    Every call locks: not for the audio thread. */
class DualThresholdRangeList
{
public:
    enum class State
    {
        inside,
        above,
        below
    };

    struct Range : PositionRange
    {
        bool above;
    };

    /** The tolerance is the distance between two consecutive updates, in samples. */
    DualThresholdRangeList (PermittedBand permitted, uint64_t toleranceSamples);

    /** Records the verdict on one value. It replaces an earlier one when a position is measured again. */
    void update (float value, uint64_t position);

    /** The end of a range does not count. */
    State getStateAt (uint64_t position) const;

    std::vector<Range> getRanges() const;

private:
    size_t countStartingBy (uint64_t position) const;
    bool reaches (size_t index, uint64_t position) const { return position <= ranges[index].end + tolerance; }
    void cut (size_t index, uint64_t position);
    void mark (bool above, uint64_t position);

    const PermittedBand band;
    const uint64_t tolerance;
    mutable std::mutex mutex;
    std::vector<Range> ranges;
};

} // namespace morva
