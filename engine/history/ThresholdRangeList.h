#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

namespace morva
{

/** A stretch of sample positions, from the first that lies inside it to the last. */
struct PositionRange
{
    uint64_t start;
    uint64_t end;

    bool operator== (const PositionRange& other) const noexcept { return start == other.start && end == other.end; }
};

/** Those of some sorted, disjoint ranges that touch a stretch, with the ones less than a gap apart joined. The cost
    goes with the number of gaps that fit into the stretch, however many ranges there are. */
std::vector<PositionRange> joinRanges (const std::vector<PositionRange>& ranges, PositionRange stretch, uint64_t gap);

/** The stretches of a history in which a value was above a threshold, sorted and disjoint.
    Every call locks: not for the audio thread. */
class ThresholdRangeList
{
public:
    /** The tolerance is the distance between two consecutive updates: one history step, in samples. */
    explicit ThresholdRangeList (uint64_t toleranceSamples);

    /** Records the verdict on one step. It replaces an earlier one when a passage is played again. */
    void update (bool above, uint64_t position);

    /** Adds a stored range. Ranges must come in order; one that overlaps the last is joined to it. */
    void append (PositionRange range);

    /** The end of a range does not count. */
    bool contains (uint64_t position) const;

    std::vector<PositionRange> getRanges() const;

    /** See joinRanges(). */
    std::vector<PositionRange> getJoinedRanges (PositionRange stretch, uint64_t gap) const;

private:
    using Iterator = std::vector<PositionRange>::iterator;

    void extend (Iterator range, uint64_t position);
    void cut (Iterator range, uint64_t position);

    const uint64_t tolerance;
    mutable std::mutex mutex;
    std::vector<PositionRange> ranges;
};

} // namespace morva
