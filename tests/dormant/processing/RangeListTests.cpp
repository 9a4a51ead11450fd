/*
 * Feeds positions and verdicts into the two range lists and checks the ranges they hold against
 * simple models: a literal list, a map of the latest verdict for each position, and a bitset of
 * covered positions. The helpers read nothing but inclusive starts and ends, so the same checks
 * serve both lists and the merged vector. The random generators have fixed seeds, so a failure
 * comes back on the next run.
 */
#include "dormant/processing/DualThresholdRangeList.h"
#include "dormant/processing/MergeRanges.h"

#include <gtest/gtest.h>

#include <bitset>
#include <map>
#include <random>

namespace morva
{
namespace
{

using State = DualThresholdRangeList::State;
constexpr uint64_t step = 10;
constexpr uint64_t numPositions = 400;
constexpr PermittedBand band { -0.5f, 0.5f };

template <typename Ranges>
bool isSortedAndDisjoint (const Ranges& ranges)
{
    // Ends are inclusive: { 40, 49 } and { 50, 60 } are disjoint, but a second range that started
    // at 49 would overlap.
    for (size_t i = 0; i < ranges.size(); ++i)
        if (ranges[i].start > ranges[i].end || (i > 0 && ranges[i].start <= ranges[i - 1].end))
            return false;

    return true;
}

template <typename Ranges>
auto getCoverage (const Ranges& ranges)
{
    // set() throws from numPositions upwards, so a range that runs past the last position fails
    // the test too.
    std::bitset<numPositions> covered;

    for (const auto& range : ranges)
        for (auto position = range.start; position <= range.end; ++position)
            covered.set (position);

    return covered;
}

TEST (DualThresholdRangeList, ARunEndsJustBeforeTheFirstValueOfAnotherKind)
{
    DualThresholdRangeList list (band, step);
    uint64_t position = 0;

    // 0.5 at position 30 lies on the band's edge and counts as inside, so the first run ends at
    // 29. The last run has no successor and ends at its own latest position, 60.
    for (const auto value : { 1.0f, 1.0f, 0.5f, 1.0f, -1.0f, -1.0f })
        list.update (value, position += step);

    const auto ranges = list.getRanges();
    EXPECT_EQ (std::vector<PositionRange> (ranges.begin(), ranges.end()),
               (std::vector<PositionRange> { { 10, 29 }, { 40, 49 }, { 50, 60 } }));
    EXPECT_EQ (list.getStateAt (10), State::above);
    EXPECT_EQ (list.getStateAt (29), State::inside);
    EXPECT_EQ (list.getStateAt (50), State::below);
}

TEST (DualThresholdRangeList, HoldsTheLatestVerdictOnEveryStepInAnyOrder)
{
    std::mt19937 random (1);
    DualThresholdRangeList list (band, step);
    std::map<uint64_t, int> verdicts;

    for (int i = 0; i < 3000; ++i)
    {
        // Rounds down to a multiple of step: 237 becomes 230.
        const uint64_t position = random() % numPositions / step * step;
        verdicts[position] = static_cast<int> (random() % 3) - 1;
        list.update (static_cast<float> (verdicts[position]), position);

        std::map<uint64_t, int> held;

        for (const auto& range : list.getRanges())
            for (auto inside = range.start; inside <= range.end; inside += step)
                held[inside] = range.above ? 1 : -1;

        // held[] yields 0 for a position that no range covers, which is the verdict for inside.
        for (const auto& [measured, verdict] : verdicts)
            ASSERT_EQ (held[measured], verdict) << "at " << measured << " after update " << i;
    }
}

TEST (RangeLists, StaySortedAndDisjointAndMergeToTheirUnion)
{
    std::mt19937 random (2);
    DualThresholdRangeList bands (band, step);
    ThresholdRangeList overs (step);

    for (int i = 0; i < 5000; ++i)
    {
        bands.update (static_cast<float> (random() % 3) - 1.0f, random() % numPositions);
        overs.update (random() % 2 == 0, random() % numPositions);

        std::vector<PositionRange> merged;
        // Both calls write to the same vector, so the second has to fit its ranges in among those
        // of the first.
        mergeRanges (bands, merged);
        mergeRanges (overs, merged);

        ASSERT_TRUE (isSortedAndDisjoint (bands.getRanges())) << i;
        ASSERT_TRUE (isSortedAndDisjoint (overs.getRanges())) << i;
        ASSERT_TRUE (isSortedAndDisjoint (merged)) << i;
        ASSERT_EQ (getCoverage (merged), getCoverage (bands.getRanges()) | getCoverage (overs.getRanges())) << i;
    }
}

} // namespace
} // namespace morva
