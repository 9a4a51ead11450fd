/*
 * Pins down the mapping between decibels and heights, where a height is 10 to the power of level /
 * scaling, together with its inverses. It also covers the converter as shared state: a vertical
 * scaling is checked, stored and then announced to the callbacks, while the horizontal one changes
 * without a call.
 */
#include "visualisation/ScalingValueConverter.h"

#include <gmock/gmock.h>

#include <cmath>

namespace morva
{
TEST (ScalingValueConverter, MapsEveryLevelIntoTheViewAndBack)
{
    const ScalingValueConverter converter (16.0f, 50.0f);
    // At a scaling of 16, -48 dB is 10^-3. Levels above 0 dB are held at 1, and NaN counts as
    // silence.
    const std::pair<float, float> cases[] { { 0.0f, 1.0f },  { -16.0f, 0.1f },    { -48.0f, 0.001f },
                                            { 12.0f, 1.0f }, { -INFINITY, 0.0f }, { NAN, 0.0f } };

    for (const auto& [levelDb, proportion] : cases)
        EXPECT_FLOAT_EQ (converter.toProportion (levelDb), proportion) << levelDb;

    EXPECT_FLOAT_EQ (converter.toDecibels (0.1f), -16.0f);
    // Zero gives a finite floor and not minus infinity: -110.8 / 16 is the logarithm of about
    // 1.2e-7.
    EXPECT_NEAR (converter.toDecibels (0.0f), -110.8f, 0.1f);
}

TEST (ScalingValueConverter, FindsTheScalingThatDrawsALevelAtAHeight)
{
    EXPECT_FLOAT_EQ (ScalingValueConverter::getScalingFor (-16.0f, 0.1f), 16.0f);
    EXPECT_FLOAT_EQ (ScalingValueConverter::getScalingFor (-48.0f, 0.001f), 16.0f);

    // A negative height has no logarithm, and 0 dB at full height comes to 0 / 0, as it fits
    // whatever the scaling.
    for (const auto& [levelDb, proportion] : { std::pair { -16.0f, -0.5f }, { 0.0f, 1.0f } })
        EXPECT_TRUE (std::isnan (ScalingValueConverter::getScalingFor (levelDb, proportion))) << proportion;
}

TEST (ScalingValueConverter, OnlyAValidVerticalScalingCallsBack)
{
    ScalingValueConverter converter (16.0f, 50.0f);
    std::vector<float> seen;
    converter.addCallback ([&] { seen.push_back (converter.getScalingValue()); });
    converter.addCallback ([&] { seen.push_back (-converter.getScalingValue()); });

    EXPECT_THAT (
        [&] { converter.setScalingValue (0.0f); },
        testing::ThrowsMessage<std::runtime_error> ("Vertical Scaling Value cannot be lower or equal to zero"));
    EXPECT_EQ (converter.getScalingValue(), 16.0f);

    converter.setHorizontalScaling (0.5f);
    EXPECT_EQ (converter.getHorizontalScaling(), 2.0f);

    converter.setScalingValue (20.0f);
    // Two entries, in the order of registration: neither the refused 0 nor the zoom, which was
    // raised from 0.5 to 2, called back.
    EXPECT_THAT (seen, testing::ElementsAre (20.0f, -20.0f));
}
} // namespace morva
