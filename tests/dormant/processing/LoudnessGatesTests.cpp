/*
 * Checks gated loudness, loudness range and error cases on values added directly, without audio.
 * Gate and distribution are separate objects, so a value has to be added to both before a relative
 * gate or a range can be computed from them.
 */
#include "dormant/processing/LoudnessGates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace morva
{
namespace
{

using Mode = RelativeLoudnessGate::Mode;

TEST (LoudnessGates, EachModeCountsItsOwnBlocks)
{
    // The three above the floor have a mean of -24.3 LUFS, so -33 lies between the two relative gates.
    const std::pair<Mode, int> cases[] = {
        { Mode::eightLuBelow, 1 }, { Mode::tenLuBelow, 2 }, { Mode::floorOnly, 3 }, { Mode::ungated, 4 }
    };

    for (const auto& [mode, expectedCount] : cases)
    {
        RelativeLoudnessGate gate (mode, -70.0f);
        LoudnessDistribution distribution;
        // With nothing added yet the result is minus infinity and not an error.
        EXPECT_EQ (computeIntegratedLoudness (gate, distribution), -INFINITY);

        // -70 lies exactly on the floor and does not pass it, so floorOnly counts 3 values and
        // only ungated counts 4.
        for (const auto loudness : { -20.0f, -33.0f, -50.0f, -70.0f })
        {
            gate.add (loudness);
            distribution.add (loudness);
        }

        EXPECT_EQ (computeGatedPower (gate, distribution).count, expectedCount);
    }
}

TEST (LoudnessGates, QuietBlocksStillCountAfterLoudHours)
{
    constexpr int blocksInTenHours = 360000;
    RelativeLoudnessGate gate (Mode::floorOnly, -70.0f);

    for (const auto loudness : { -5.0f, -25.0f })
        for (int i = 0; i < blocksInTenHours; ++i)
            gate.add (loudness);

    // The quiet blocks have a hundredth of the loud power, so the mean is 1.01 / 2 of it, about
    // -7.97. Were their small powers rounded away in the large sum, it would be -8.01. This mode
    // does without the distribution, hence the empty one.
    EXPECT_NEAR (computeIntegratedLoudness (gate, {}), -5.0 + 10.0 * std::log10 (1.01 / 2.0), 1.0e-4);
}

TEST (LoudnessGates, RangeRunsFromTheTenthToTheNinetyFifthPercentile)
{
    AbsoluteLoudnessGate gate (-70.0f);
    LoudnessDistribution distribution;
    EXPECT_EQ (computeLoudnessRange (gate, distribution).high, 0.0f);

    distribution.add (-60.0f); // More than 20 LU below the rest.
    gate.add (-60.0f);

    // Adds a hundred evenly spaced values. The tenth is bin -290 or -29.0, and the ninety-fifth is
    // bin -205 or -20.5.
    for (int bin = -299; bin <= -200; ++bin)
    {
        distribution.add (LoudnessDistribution::getLoudness (bin));
        gate.add (LoudnessDistribution::getLoudness (bin));
    }

    EXPECT_FLOAT_EQ (computeLoudnessRange (gate, distribution).low, -29.0f);
    EXPECT_FLOAT_EQ (computeLoudnessRange (gate, distribution).high, -20.5f);
}

TEST (LoudnessGates, MisuseThrows)
{
    RelativeLoudnessGate disabled (Mode::floorOnly, -70.0f);
    EXPECT_EQ (disabled.getGateValue(), -70.0f);
    disabled.add (-23.0f);
    EXPECT_THROW (disabled.getGateValue(), std::runtime_error);

    LoudnessDistribution distribution;
    // Removing a value that was never added goes through here and is reported only when the range
    // is computed.
    distribution.remove (-23.0f);
    EXPECT_THROW (computeLoudnessRange (AbsoluteLoudnessGate (-70.0f), distribution), std::runtime_error);
}

} // namespace
} // namespace morva
