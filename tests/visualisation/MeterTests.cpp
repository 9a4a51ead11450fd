/*
 * Paints the level meters into images and reads bar tops, markers and gain reduction back from one
 * pixel column, to compare them with heights worked out from decibels. The fixture's scale and
 * both meters share one converter, so a scaling set there affects them together. Bars fall with
 * the levels they receive and not by the clock, which makes the number of setLevel() calls part of
 * the expected heights.
 */
#include "tests/support/PictureProbes.h"
#include "visualisation/MeterComponent.h"
#include "visualisation/MultimeterComponent.h"

namespace morva
{
using namespace test;

namespace
{
constexpr float silence = -std::numeric_limits<float>::infinity();
constexpr juce::uint32 background = 0xff23183e, red = 0xffd92343, yellow = 0xffffe151;

struct MeterTest : testing::Test
{
    MeterTest()
    {
        for (auto* component : std::initializer_list<juce::Component*> { &scale, &channelMeter, &mainMeter })
            component->setSize (15, 1000);

        channelMeter.setBarColours (2, 0);
        channelMeter.setBarColours (4, 1);
    }

    static juce::Rectangle<int> find (juce::Component& meter, const PixelTest& passes, int top = 0)
    {
        // Column 7 is the middle of the 15 pixel width.
        return findInColumn (paintToImage (meter), 7, passes, top);
    }

    /** The top of a column, which rises from the bottom without a break. */
    static int getColumnTop (juce::Component& meter) { return find (meter, isColour (background)).getBottom(); }

    // At 1000 pixels, 0 dB is y 0, -16 dB is y 900 and silence is y 1000.
    static double toY (double levelDb) { return 1000.0 * (1.0 - std::pow (10.0, levelDb / 16.0)); }

    // Declared first, because the scale and the meters are constructed from it, and the meters
    // from the scale too.
    std::shared_ptr<ScalingValueConverter> converter = std::make_shared<ScalingValueConverter> (16.0f, 50.0f);
    VerticalScale scale { converter };
    MultimeterComponent channelMeter { converter, scale, 20, 2 };
    MeterComponent mainMeter { converter, scale };
};
} // namespace

TEST_F (MeterTest, AChannelBarRisesAtOnceAndFallsByItsStep)
{
    channelMeter.setLevel (-3.0f, 0);
    EXPECT_NEAR (find (channelMeter, isNotColour (background)).getY(), toY (-3.0), 1.0) << "The marker";
    // The call that raised the bar has already taken one step of 0.235 dB off it, while the marker
    // stays at -3 dB.
    EXPECT_NEAR (getColumnTop (channelMeter), toY (-3.0 - 0.235), 1.0);

    // A new interval counts from the next change of the scaling, and a level for any bar makes all of them fall.
    channelMeter.setRefreshInterval (85);
    // Still falls by the old 0.235 dB. Setting the unchanged 16 next makes the interval of 85
    // count, so the call after that takes off 1 dB.
    channelMeter.setLevel (silence, 1);
    converter->setScalingValue (16.0f);
    channelMeter.setLevel (silence, 1);
    EXPECT_NEAR (getColumnTop (channelMeter), toY (-3.0 - 2 * 0.235 - 1.0), 1.0);
}

TEST_F (MeterTest, AChannelMeterShowsOneColumnAndEveryMarker)
{
    channelMeter.raiseBar (0.5f, 0);
    channelMeter.raiseBar (1.0f, 1);
    EXPECT_EQ (getColumnTop (channelMeter), 500);
    // Bar 1 is not the displayed one, yet its marker is painted, four rows high at the top.
    EXPECT_EQ (find (channelMeter, isColour (red)), juce::Rectangle<int> (7, 0, 1, 4));
    EXPECT_TRUE (isColour (0xff00d0ce) (paintToImage (channelMeter).getPixelAt (7, 500)));

    channelMeter.setDisplayedBar (1);
    const auto picture = paintToImage (channelMeter);
    EXPECT_EQ (getColumnTop (channelMeter), 0);

    // One colour to a band, darker from each label down.
    const auto cut = static_cast<int> (scale.getTickPositions()[1]);
    // Row 5 lies just under the marker's four rows.
    EXPECT_EQ (picture.getPixelAt (7, 5), picture.getPixelAt (7, cut - 1));
    EXPECT_GT (picture.getPixelAt (7, cut - 1).getBrightness(), picture.getPixelAt (7, cut + 1).getBrightness());
}

// A lapse here is a use after free, which takes AddressSanitizer to see.
TEST_F (MeterTest, ARemovedChannelMeterIsNotCalledBack)
{
    auto removed = std::make_unique<MultimeterComponent> (converter, scale, 20, 2);
    removed.reset();
    EXPECT_NO_THROW (converter->setScalingValue (20.0f));
}

TEST_F (MeterTest, GainReductionHangsFromTheTopAndShrinksSteadily)
{
    const auto getDepth = [this] { return find (mainMeter, isNotColour (background)).getBottom(); };

    mainMeter.setGainReduction (silence);
    // Keeps the level bar and its marker out of the picture, as the depth is measured by whatever
    // differs from the background.
    mainMeter.setLevel (silence, 0.0f);
    EXPECT_EQ (getDepth(), 0);

    mainMeter.setGainReduction (6.0f);
    EXPECT_NEAR (getDepth(), toY (-6.0), 1.0);

    mainMeter.setGainReduction (0.0f);
    // One call shortens the reduction by 70 pixels, from about 578 to 508.
    EXPECT_NEAR (getDepth(), toY (-6.0) - 70.0, 1.0);
}

TEST_F (MeterTest, TheMainMetersMarkerWarnsByItsLimitsAndIsHeldForAWhile)
{
    mainMeter.setColourScheme (7);
    mainMeter.setRedThreshold (-2.0f);
    mainMeter.setYellowAndLowThresholds (-6.0f, -12.0f);

    const std::pair<float, juce::uint32> cases[] {
        { -14.0f, yellow }, { -8.0f, 0xff00ffcb }, { -4.0f, yellow }, { -1.0f, red }
    };

    for (const auto& [levelDb, colour] : cases)
    {
        mainMeter.setLevel (levelDb, 0.0f);
        // Lets the column drop ten pixels away from the marker. The levels have to rise from case
        // to case, since a held marker would not come down for a lower one.
        mainMeter.setLevel (silence, 0.0f);
        EXPECT_NEAR (find (mainMeter, isColour (colour, 40)).getY(), toY (levelDb), 1.5) << levelDb;
    }

    for (int tick = 0; tick < 70; ++tick)
        mainMeter.setLevel (silence, 0.0f);

    EXPECT_TRUE (find (mainMeter, isColour (red)).isEmpty());
    // 71 silent levels have followed the -1 dB, one in the loop over the cases and 70 after it, at
    // ten pixels each.
    EXPECT_NEAR (getColumnTop (mainMeter), toY (-1.0) + 710.0, 1.5);
}

TEST (MeterColours, AnUnknownSchemeLeavesTheBufferAlone)
{
    MeterColours colours {};
    // Scheme 4 fills the buffer first, so that a later call that cleared it would show.
    getMeterColours (colours, 4);
    getMeterColours (colours, 0);
    getMeterColours (colours, 11);
    EXPECT_THAT (colours, testing::ElementsAre (0xac80ce, 0xac80ce, 0xac80ce, 0x5b3499, 0x5b3499));
}
} // namespace morva
