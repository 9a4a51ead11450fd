#include "engine/history/ThresholdRangeList.h"

#include <algorithm>

namespace morva
{

namespace
{
template <typename Ranges>
auto firstEndingFrom (Ranges& ranges, uint64_t position)
{
    return std::partition_point (ranges.begin(), ranges.end(), [=] (auto& range) { return range.end < position; });
}
} // namespace

ThresholdRangeList::ThresholdRangeList (uint64_t toleranceSamples) : tolerance (toleranceSamples) {}

void ThresholdRangeList::update (bool above, uint64_t position)
{
    const std::lock_guard lock (mutex);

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

std::vector<PositionRange> ThresholdRangeList::getRangesBetween (uint64_t from, uint64_t to) const
{
    const std::lock_guard lock (mutex);
    const auto first = firstEndingFrom (ranges, from);
    return { first, std::partition_point (first, ranges.end(), [=] (auto& range) { return range.start <= to; }) };
}

void ThresholdRangeList::extend (Iterator range, uint64_t position)
{
    range->end = std::max (range->end, position);

    auto next = range + 1;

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

    if (position + tolerance <= whole.end)
        range = ranges.insert (range, { position + tolerance, whole.end });

    if (whole.start < position)
        ranges.insert (range, { whole.start, position - 1 });
}

} // namespace morva
