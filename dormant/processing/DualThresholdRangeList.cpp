/*
 * Keeps a history of out-of-band stretches as ranges sorted by start. An update first cuts its
 * position out of a range that says otherwise, then marks the position if the value lies outside
 * the band, joining earlier ranges of the same kind. Lookups search the sorted starts. One mutex
 * guards the list, and the private helpers count on their caller holding it.
 */
#include "dormant/processing/DualThresholdRangeList.h"

#include <algorithm>

namespace morva
{

// With a tolerance of zero, the part that cut() keeps after a position would start on that very
// position.
DualThresholdRangeList::DualThresholdRangeList (PermittedBand permitted, uint64_t toleranceSamples)
    : band (permitted),
      tolerance (std::max<uint64_t> (1, toleranceSamples))
{
}

void DualThresholdRangeList::update (float value, uint64_t position)
{
    const auto isAbove = value > band.maximum;
    const auto isOutside = isAbove || value < band.minimum;
    const std::lock_guard lock (mutex);

    if (const auto count = countStartingBy (position); count > 0 && reaches (count - 1, position))
        if (! isOutside || ranges[count - 1].above != isAbove)
            cut (count - 1, position);

    if (isOutside)
        mark (isAbove, position);
}

DualThresholdRangeList::State DualThresholdRangeList::getStateAt (uint64_t position) const
{
    const std::lock_guard lock (mutex);
    const auto count = countStartingBy (position);

    if (count == 0 || position >= ranges[count - 1].end)
        return State::inside;

    return ranges[count - 1].above ? State::above : State::below;
}

std::vector<DualThresholdRangeList::Range> DualThresholdRangeList::getRanges() const
{
    const std::lock_guard lock (mutex);
    return ranges;
}

size_t DualThresholdRangeList::countStartingBy (uint64_t position) const
{
    const auto startsBy = [position] (const Range& range) { return range.start <= position; };
    return static_cast<size_t> (std::partition_point (ranges.begin(), ranges.end(), startsBy) - ranges.begin());
}

// With a tolerance of 100, cutting 200 out of 0..500 leaves 0..199 and 300..500. A range 0..100,
// which ends before 200 but reaches it, becomes 0..199, so its verdict lasts until the new one.
void DualThresholdRangeList::cut (size_t index, uint64_t position)
{
    const auto whole = ranges[index];
    auto place = ranges.erase (ranges.begin() + static_cast<std::ptrdiff_t> (index));

    if (position + tolerance <= whole.end)
        place = ranges.insert (place, { { position + tolerance, whole.end }, whole.above });

    if (whole.start < position)
        ranges.insert (place, { { whole.start, position - 1 }, whole.above });
}

void DualThresholdRangeList::mark (bool above, uint64_t position)
{
    // The position joins every range of its own kind that leads up to it.
    const auto end = countStartingBy (position);
    auto first = end;
    Range joined { { position, position }, above };

    for (; first > 0 && ranges[first - 1].above == above && reaches (first - 1, position); --first)
    {
        joined.start = ranges[first - 1].start;
        // Measuring a position inside a longer range again must not shorten that range.
        joined.end = std::max (joined.end, ranges[first - 1].end);
    }

    const auto at = [this] (size_t index) { return ranges.begin() + static_cast<std::ptrdiff_t> (index); };
    // When nothing joins, the erase is empty and the single position goes in at its sorted place.
    ranges.insert (ranges.erase (at (first), at (end)), joined);
}

} // namespace morva
