/*
 * Keeps sorted, disjoint ranges of positions and edits them as verdicts on single steps arrive.
 * update() finds the range that reaches a step by binary search, then extends it, cuts it or
 * inserts a new one. The searches rely on the order, so every edit has to preserve it. The public
 * methods take the mutex, and extend() and cut() run with it already held.
 */
#include "engine/history/ThresholdRangeList.h"

#include <algorithm>

namespace morva
{

namespace
{
// Gives the first range whose end is at or after the position, or end() if there is none.
template <typename Ranges>
auto firstEndingFrom (Ranges& ranges, uint64_t position)
{
    return std::partition_point (ranges.begin(), ranges.end(), [=] (auto& range) { return range.end < position; });
}
} // namespace

std::vector<PositionRange> joinRanges (const std::vector<PositionRange>& ranges, PositionRange stretch, uint64_t gap)
{
    auto next = firstEndingFrom (ranges, stretch.start);
    const auto end =
        std::partition_point (next, ranges.end(), [=] (auto& range) { return range.start <= stretch.end; });
    std::vector<PositionRange> joined;

    while (next != end)
    {
        // With a gap of 100, the ranges 0 to 50, 120 to 130 and 300 to 310 become 0 to 130 and 300
        // to 310: 120 lies below 50 + 100, but 300 does not lie below 130 + 100.
        if (joined.empty() || next->start >= joined.back().end + gap)
        {
            joined.push_back (*next++);
            continue;
        }

        const auto reach = joined.back().end + gap;
        next = std::partition_point (next, end, [=] (auto& range) { return range.start < reach; });
        joined.back().end = std::prev (next)->end;
    }

    return joined;
}

ThresholdRangeList::ThresholdRangeList (uint64_t toleranceSamples) : tolerance (toleranceSamples) {}

void ThresholdRangeList::update (bool above, uint64_t position)
{
    const std::lock_guard lock (mutex);

    // A range that ended one step earlier still counts as reaching this one. With a tolerance of
    // 960, a range ending at 1920 is found for position 2880 and can grow. The subtraction stops
    // at 0 to keep the unsigned value from wrapping.
    const auto range = firstEndingFrom (ranges, position - std::min (position, tolerance));
    const auto reachesPosition = range != ranges.end() && range->start <= position;

    if (reachesPosition && above)
        extend (range, position);
    else if (reachesPosition)
        cut (range, position);
    else if (above)
        ranges.insert (range, { position, position });
}

void ThresholdRangeList::append (PositionRange range)
{
    const std::lock_guard lock (mutex);

    if (! ranges.empty() && range.start <= ranges.back().end)
        ranges.back().end = std::max (ranges.back().end, range.end);
    else
        ranges.push_back (range);
}

bool ThresholdRangeList::contains (uint64_t position) const
{
    const std::lock_guard lock (mutex);
    const auto range = firstEndingFrom (ranges, position);
    return range != ranges.end() && range->start <= position && position < range->end;
}

std::vector<PositionRange> ThresholdRangeList::getRanges() const
{
    const std::lock_guard lock (mutex);
    return ranges;
}

std::vector<PositionRange> ThresholdRangeList::getJoinedRanges (PositionRange stretch, uint64_t gap) const
{
    const std::lock_guard lock (mutex);
    return joinRanges (ranges, stretch, gap);
}

void ThresholdRangeList::extend (Iterator range, uint64_t position)
{
    range->end = std::max (range->end, position);

    auto next = range + 1;

    // Later ranges that start no further than the position are swallowed, or the list would no
    // longer be disjoint.
    for (; next != ranges.end() && next->start <= position; ++next)
        range->end = std::max (range->end, next->end);

    ranges.erase (range + 1, next);
}

void ThresholdRangeList::cut (Iterator range, uint64_t position)
{
    // Whatever touches the position becomes one range, of which the stretches before and after this step remain.
    extend (range, position);
    const auto whole = *range;
    range = ranges.erase (range);

    // The rear part goes in first, and the front part is then inserted before it, which keeps the
    // order. Cutting 960 to 4800 at 2880 with a tolerance of 960 leaves 960 to 2879 and 3840 to
    // 4800.
    if (position + tolerance <= whole.end)
        range = ranges.insert (range, { position + tolerance, whole.end });

    // Ending one sample short puts this part out of reach of the next step: an update at 3840
    // searches from 2880, misses the end at 2879 and opens a new range.
    if (whole.start < position)
        ranges.insert (range, { whole.start, position - 1 });
}

} // namespace morva
