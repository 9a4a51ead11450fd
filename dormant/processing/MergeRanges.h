#pragma once

#include "engine/history/ThresholdRangeList.h"

#include <algorithm>

namespace morva
{

/** Adds the ranges of a ThresholdRangeList or a DualThresholdRangeList to a sorted list. Ranges that overlap or share
    an end become one, so that the target stays sorted and disjoint. */
template <typename RangeList>
void mergeRanges (const RangeList& source, std::vector<PositionRange>& target)
{
    const auto added = source.getRanges();
    const auto firstAdded = target.insert (target.end(), added.begin(), added.end());
    std::inplace_merge (target.begin(), firstAdded, target.end(), [] (auto& a, auto& b) { return a.start < b.start; });

    size_t numKept = 0;

    for (const auto& range : target)
    {
        if (numKept > 0 && range.start <= target[numKept - 1].end)
            target[numKept - 1].end = std::max (target[numKept - 1].end, range.end);
        else
            target[numKept++] = range;
    }

    target.resize (numKept);
}

} // namespace morva
