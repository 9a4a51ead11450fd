/*
 * Plays passes of above and below verdicts into a list and checks the ranges that it has joined,
 * split or removed.
 */
#include "engine/history/ThresholdRangeList.h"

#include <gmock/gmock.h>

#include <string_view>

namespace morva::test
{

namespace
{
using Ranges = std::vector<PositionRange>;

/** Each pass is one character to a step of 10 samples: '#' is above, '.' is not, and ' ' wasn't played. */
void play (ThresholdRangeList& list, const std::vector<std::string_view>& passes)
{
    for (const auto pass : passes)
        for (size_t step = 0; step < pass.size(); ++step)
            if (pass[step] != ' ')
                list.update (pass[step] == '#', step * 10);
}
} // namespace

TEST (ThresholdRangeList, FollowsTheLatestVerdictOnEachStep)
{
    // A range still open ends on the first sample of its last step, as in { 30, 30 }; a '.' on the
    // next step, at 40, would close it at 39. A later '.' at 20 inside 10 to 49 cuts out 20 to 29
    // and leaves two ranges.
    const std::pair<std::vector<std::string_view>, Ranges> cases[] {
        { { "..." }, {} },
        { { " ##." }, { { 10, 29 } } },
        { { " #", " #" }, { { 10, 10 } } },
        { { " #.#" }, { { 10, 19 }, { 30, 30 } } },
        { { " ####.", "  ." }, { { 10, 19 }, { 30, 49 } } },
        { { " ##.", "  ." }, { { 10, 19 } } },
        { { " #.#.", " ###." }, { { 10, 39 } } },
        { { "    #.", " #." }, { { 10, 19 }, { 40, 49 } } },
        { { "##.#.", "....." }, {} },
    };

    for (const auto& [passes, expected] : cases)
    {
        ThresholdRangeList list (10);
        play (list, passes);
        EXPECT_EQ (list.getRanges(), expected) << testing::PrintToString (passes);
    }
}

TEST (ThresholdRangeList, FindsRangesByPosition)
{
    ThresholdRangeList list (10);
    play (list, { " #.#.#." });

    EXPECT_TRUE (list.contains (30));
    // contains leaves out 39, the last sample of the range 30 to 39, though getJoinedRanges
    // returns the range with it.
    EXPECT_FALSE (list.contains (39));
    EXPECT_EQ (list.getJoinedRanges ({ 20, 50 }, 0), (Ranges { { 30, 39 }, { 50, 59 } }));
}

} // namespace morva::test
