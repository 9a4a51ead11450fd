/*
 * Writes a few steps into a sparse store of 20 ms values and reads back what was and wasn't
 * written. The second half does the same with the variant that also keeps maxima for sectors,
 * blocks and the whole. There setValue can leave a maximum out of date, and copyHistoryInto
 * computes it anew.
 */
#include "engine/history/SectorisedHistoryVector.h"

#include <gmock/gmock.h>

namespace morva::test
{

using testing::ElementsAre;
using testing::FieldsAre;

constexpr auto noValue = HistoryVector::noValue;

TEST (HistoryVector, AllocatesOnlyTheBlocksThatAreWritten)
{
    HistoryVector history (noValue, 48000.0f);
    EXPECT_EQ (history.getSize(), 0u);

    history.setValue (15000, -3.0f);
    history.setValue (15001, -4.0f);

    std::array<float, 4> values {};
    history.getValues (14999, values.data(), values.size());
    EXPECT_THAT (values, ElementsAre (noValue, -3.0f, -4.0f, noValue));

    // Step 15000 starts at 15000 * 20 = 300000 ms, and the end of the range is inclusive.
    EXPECT_FALSE (history.hasDataBetween (0, 299'999));
    EXPECT_TRUE (history.hasDataBetween (0, 300'000));
    EXPECT_EQ (history.getLastIndex(), 15001u);
    EXPECT_EQ (history.getNumBlocks(), 256u);

    history.setValue (HistoryVector::maxSize - 1, 1.0f);
    EXPECT_THROW (history.setValue (HistoryVector::maxSize, 1.0f), std::length_error);
    EXPECT_EQ (history.getValueAt (HistoryVector::maxSize - 1), 1.0f);
}

TEST (HistoryVector, MapsPositionsAndTimesToSteps)
{
    const HistoryVector history (noValue, 48000.0f);

    // At 960 samples a step, a multiple of 960 above 0 ends the step before it, and one sample
    // more opens the next; 962 is neither and throws.
    for (const auto& [position, index] : { std::pair { 0u, 0u }, { 960, 0 }, { 961, 1 }, { 1920, 1 } })
        EXPECT_EQ (history.getIndexForSamplePosition (position), index) << position;

    EXPECT_THROW (history.getIndexForSamplePosition (962), std::runtime_error);
    EXPECT_THROW (history.getIndexForTime (100, 1.0f), std::runtime_error);
    EXPECT_EQ (history.getIndexForTime (100, 0.0f), 5u);
    EXPECT_EQ (history.getTimeForIndex (4), 100);

    constexpr int64_t dayMs = 86'400'000;
    // In float, 86399999 would round to 86400000, and both times would land on the same step.
    EXPECT_EQ (history.getIndexForTime (dayMs - 1, 0.0f) + 1, history.getIndexForTime (dayMs, 0.0f));
}

TEST (SectorisedHistoryVector, OverwrittenMaximumIsKeptButMarkedStale)
{
    SectorisedHistoryVector history (noValue, 48000.0f);
    history.setValue (10, 1.0f);
    history.setValue (11, 2.0f);
    history.setValue (1500, -5.0f);
    EXPECT_THAT (history.getSectorMaximum (0), FieldsAre (2.0f, false));

    // The 1.0 at step 10 is now the largest value, but the sector keeps 2.0 and is flagged as
    // stale, and so are the block and the whole above it.
    history.setValue (11, 0.5f);
    EXPECT_THAT (history.getSectorMaximum (0), FieldsAre (2.0f, true));
    EXPECT_THAT (history.getSectorMaximum (1), FieldsAre (-5.0f, false));
    EXPECT_THAT (history.getBlockMaximum (0), FieldsAre (2.0f, true));
    EXPECT_THAT (history.getOverallMaximum(), FieldsAre (2.0f, true));
}

TEST (SectorisedHistoryVector, CopyKeepsTheHolesAndRebuildsTheMaxima)
{
    SectorisedHistoryVector source (noValue, 48000.0f), copy (noValue, 44100.0f);
    source.setValue (7, 3.0f);
    // Leaves the source with a stale maximum of 3.0, which the copy must not inherit.
    source.setValue (7, -1.0f);
    source.setValue (31600, -2.0f);

    copyHistoryInto (copy, source);

    EXPECT_EQ (copy.getSize(), 31601u);
    EXPECT_EQ (copy.getValueAt (31600), -2.0f);
    EXPECT_EQ (copy.getValueAt (8), noValue);
    EXPECT_FALSE (copy.hasBlock (1));
    EXPECT_THAT (copy.getOverallMaximum(), FieldsAre (-1.0f, false));
}

} // namespace morva::test
