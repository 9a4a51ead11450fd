/*
 * Pins down the table of channel formats: looking a format up by its code in either case, and the
 * order of the indices that belong to a channel count.
 */
#include "engine/processor/ChannelFormats.h"

#include <gtest/gtest.h>

namespace morva::test
{

TEST (ChannelFormats, AreFoundByCodeInAnyCaseAndByChannelCount)
{
    const auto& formats = ChannelFormats::get();

    EXPECT_EQ (formats.indicesByCode.at ("l_r_c"), 2);
    // The map keeps one entry per code, so a code used twice among the 24 formats would leave it
    // with 23.
    EXPECT_EQ (formats.indicesByCode.size(), 24u) << "two formats share a code";
    EXPECT_EQ (formats.names.at (formats.indicesByCode.at ("L_R_LS_RS_C_LFE")), "5.1 DTS");

    const std::map<int, std::vector<int>> byChannelCount {
        { 1, { 0 } },
        { 2, { 1 } },
        { 3, { 2, 3 } },
        { 4, { 4 } },
        { 5, { 5 } },
        { 6, { 6, 7, 8, 9, 10, 11 } },
        { 7, { 12, 13, 14, 15 } },
        { 8, { 16, 17, 18 } },
        { 9, { 19, 20 } },
        { 10, { 21, 22, 23 } },
    };

    EXPECT_EQ (formats.indicesByChannelCount, byChannelCount);
}

} // namespace morva::test
