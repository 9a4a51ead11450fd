/*
 * Checks two level meters and a padded scale by the exact place and colour of what they paint.
 * Levels are set directly, and the meters fall by a step when a test calls the timer callback or
 * sets a lower level, so no test has to wait for real time. Meters and scales share a converter
 * between decibels and height, which dragging a scale changes. The final test lays all the
 * components out together and takes a picture of them.
 */
#include "dormant/interface/meters/BasicMeterComponent.h"
#include "dormant/interface/meters/MultiChannelDoubleMeterComponent.h"
#include "dormant/interface/meters/PaddedVerticalScale.h"
#include "tests/support/PictureProbes.h"
#include "tests/support/Pictures.h"
#include "tests/support/TestWindow.h"

namespace morva
{
using namespace test;

namespace
{
constexpr juce::uint32 red = 0xffd92343, yellow = 0xffffe151, white = 0xffffffff, orange = 0xffffa500;

using Bounds = juce::Rectangle<int>;

/** With a scaling of 20, a level's proportion of the height is its gain. */
std::shared_ptr<ScalingValueConverter> makeConverter()
{
    return std::make_shared<ScalingValueConverter> (20.0f, 50.0f);
}

// About -6 and -12 dB, which by this scaling reach half and a quarter of the height.
const auto halfDb = 20.0f * std::log10 (0.5f), quarterDb = 2.0f * halfDb;

// Matches the colour exactly and gives the bounds around all its pixels, empty if there are none.
Bounds find (const juce::Image& picture, juce::uint32 colour)
{
    return findPixels (picture, picture.getBounds(), isColour (colour, 0));
}
} // namespace

TEST (BasicMeter, FallsByItsDecayAndLosesItsMarkerOnTheWay)
{
    BasicMeterComponent meter (makeConverter());
    meter.setSize (20, 300);
    meter.setLevel (0.0f);
    meter.setDecay (0.0f);
    // Called by hand, so that the test and not the clock decides how often the meter falls.
    meter.timerCallback();
    EXPECT_TRUE (find (paintToImage (meter), 0xff060638).isEmpty()) << "Without a decay it stays at full scale";

    meter.setDecay (1.0f);
    meter.timerCallback();

    auto picture = savePicture (meter, "basic-meter");
    EXPECT_EQ (find (picture, red), Bounds (0, 1, 20, 3)) << "The grid's first line lies over it";
    // One decibel down leaves 0.891 of the 300 pixels filled, so the background shows in about the
    // top 33.
    EXPECT_NEAR (find (picture, 0xff060638).getBottom(), 300.0 * (1.0 - 0.891), 1.0);
    EXPECT_NE (picture.getPixelAt (10, 3 * 42), picture.getPixelAt (10, 3 * 42 + 1)) << "A line of the grid";

    const auto highColour = picture.getPixelAt (10, 290);
    // Together with the first step this makes -13 dB, where the bar is still 67 pixels high. Row
    // 290 therefore stays inside it, and the darker pixel is a change of the bar's own colour.
    meter.setDecay (12.0f);
    meter.timerCallback();
    EXPECT_LT (paintToImage (meter).getPixelAt (10, 290).getBrightness(), highColour.getBrightness());

    meter.setDecay (1000.0f);
    meter.timerCallback();
    EXPECT_TRUE (find (paintToImage (meter), red).isEmpty());
}

TEST (DoubleMeter, DrawsTheSecondChannelBehindTheFirst)
{
    MultiChannelDoubleMeterComponent meter (makeConverter(), 2, 85);
    meter.setSize (40, 200);
    meter.setColours (juce::Colour (0xff7df57d), juce::Colours::white, juce::Colours::blue);
    meter.setLevel (quarterDb, 0);
    meter.setLevel (halfDb, 1);
    // Reductions are given as positive decibels and hang from the top: a gain of 0.9 covers 20 of
    // the 200 pixels, one of 0.8 covers 40.
    meter.setGainReduction (-20.0f * std::log10 (0.9f), 0);
    meter.setGainReduction (-20.0f * std::log10 (0.8f), 1);

    const auto picture = paintToImage (meter);
    // The second channel takes the full width and half the height. The first lies in front, 6
    // pixels in from each side and a quarter high, with its marker line at the top.
    EXPECT_EQ (find (picture, 0xff0000ff), Bounds (0, 100, 40, 100));
    EXPECT_EQ (find (picture, white), Bounds (6, 150, 28, 1));
    EXPECT_EQ (find (picture, 0xff68cc68), Bounds (6, 152, 28, 48));
    EXPECT_EQ (find (picture, 0xffff4f95), Bounds (0, 0, 40, 40));
    EXPECT_EQ (find (picture, 0xffaf3f64), Bounds (6, 0, 28, 20));

    // At this interval a bar falls one decibel a call.
    meter.setLevel (-100.0f, 1);
    // However low the new level, the bar goes down by a single step, from 100 pixels to 89.1.
    EXPECT_NEAR (find (paintToImage (meter), 0xff0000ff).getY(), 200.0 - 100.0 * 0.891, 1.0);
}

TEST (DoubleMeter, AMarkerWarnsFromTheRedLimitOnAndOutsideTheTarget)
{
    // The limits belong to their zones: -3 is already red and -6 still within the target, which
    // reaches down to -12. Yellow marks what lies between -6 and -3 as well as what is too quiet.
    const std::pair<float, juce::uint32> cases[] {
        { -3.0f, red }, { -5.0f, yellow }, { -6.0f, 0xff00d0ce }, { -13.0f, yellow }
    };

    for (const auto& [levelDb, colour] : cases)
    {
        // A new meter for each case, as a used one would fall only gradually to a lower level.
        MultiChannelDoubleMeterComponent meter (makeConverter(), 1, 50);
        meter.setSize (40, 200);
        meter.setLimits ({ -3.0f, -6.0f, -12.0f }, 0);
        meter.setLevel (levelDb, 0);

        const auto picture = paintToImage (meter);
        EXPECT_NEAR (find (picture, colour).getY(), 200.0 - 200.0 * std::pow (10.0, levelDb / 20.0), 1.0) << levelDb;
        // Column 2 lies in the 6 pixels where a second channel would show beside the first.
        EXPECT_TRUE (findInColumn (picture, 2, isNotColour (0xff14477e)).isEmpty()) << "One channel has no outer bar";
    }
}

TEST (PaddedVerticalScale, LabelsAndDragsGoByTheHeightInsideTheMargins)
{
    const auto converter = makeConverter();
    VerticalScale plain (converter);
    plain.setSize (20, 300);

    PaddedVerticalScale::Options options;
    // Leaves 300 of the 320 pixels, the height of the plain scale, so the positions of both must
    // agree.
    options.verticalMargin = 10;

    PaddedVerticalScale scale (converter);
    scale.setSize (97, 320);
    scale.setOptions (options);
    EXPECT_EQ (scale.getLabelPositions(), plain.getTickPositions());

    TestWindow window (scale);
    window.press (scale, { 50, 150 });
    window.dragBy (0, -63);
    // The drag changes the converter that the scale was given. Half the gain stood at 0.5 of the
    // height before and is now stretched up to 0.75.
    EXPECT_NEAR (converter->toProportion (halfDb), 0.75f, 0.001f);
}

TEST (PaddedVerticalScale, DrawsItsGridByItsOptions)
{
    PaddedVerticalScale::Options options;
    options.labelsOnBothSides = false;
    options.lineColour = juce::Colours::white;
    options.verticalMargin = 5;

    PaddedVerticalScale scale (makeConverter());
    scale.setSize (132, 200);
    scale.setOptions (options);
    scale.setTicks ({ 20.0f, 60.0f, 95.0f }, 100.0f);

    auto picture = paintToImage (scale);
    // The margin of 5 moves the ticks at 20 and 60 to rows 25 and 65, which makes 41 rows. The
    // third would fall on row 100, which the marker occupies.
    EXPECT_EQ (find (picture, white), Bounds (16, 25, 65, 41)) << "No dashes next to the marker";
    // A gap between two dashes.
    EXPECT_TRUE (picture.getPixelAt (35, 25).isTransparent());
    EXPECT_EQ (find (picture, orange), Bounds (0, 100, 100, 1));

    options.horizontalDashes = options.solidMarker = false;
    options.verticalDashes = true;
    scale.setOptions (options);
    picture = paintToImage (scale);
    // The dashed area is now 41 wide and 65 high, the other way round than with horizontal dashes.
    EXPECT_EQ (find (picture, white), Bounds (56, 16, 41, 65));
    // A marker that isn't solid starts at column 35 instead of at the edge.
    EXPECT_EQ (find (picture, orange), Bounds (35, 100, 65, 1));

    options.dashed = false;
    options.bandWidth = 50;
    scale.setOptions (options);
    picture = paintToImage (scale);
    // The band fills the 40 rows between the first two ticks. Nothing else is left, neither dashes
    // nor marker.
    EXPECT_EQ (findPixels (picture, picture.getBounds(), [] (auto pixel) { return ! pixel.isTransparent(); }),
               Bounds (0, 20, 50, 40));
}

TEST (PaddedVerticalScale, FramesTheSpareMetersAndLightsUpUnderThePointer)
{
    const auto converter = makeConverter();
    BasicMeterComponent basic (converter);
    MultiChannelDoubleMeterComponent dual (converter, 2, 50);
    PaddedVerticalScale scale (converter), frame (converter);
    juce::Component sheet;

    // Later children lie in front, so the scale, which overlaps both meters, is drawn over them.
    for (auto* child : std::initializer_list<juce::Component*> { &basic, &dual, &scale, &frame })
        sheet.addAndMakeVisible (child);

    sheet.setSize (470, 300);
    basic.setBounds (16, 0, 15, 300);
    dual.setBounds (41, 0, 40, 300);
    scale.setBounds (0, 0, 97, 300);
    frame.setBounds (130, 0, 330, 300);

    // Without a decay the level holds until the picture is taken.
    basic.setDecay (0.0f);
    basic.setLevel (-4.0f);
    dual.setLevel (-9.0f, 0);
    dual.setLevel (-5.0f, 1);
    dual.setGainReduction (1.0f, 0);
    dual.setGainReduction (1.5f, 1);
    scale.setTicks (scale.getLabelPositions(), 90.0f);

    PaddedVerticalScale::Options options;
    options.labelsAlongBottom = options.verticalDashes = true;
    options.dashCount = 12;
    options.bandWidth = 330;
    frame.setOptions (options);
    frame.setTicks (frame.getLabelPositions(), LevelTicks::noHighlight);

    TestWindow window (sheet);
    const auto findBright = [] (const juce::Image& picture, Bounds area)
    {
        return findPixels (picture, area,
                           [] (juce::Colour pixel) { return pixel.getAlpha() > 0x60 && pixel.getGreen() > 0xb0; });
    };

    // Taken before the pointer arrives, to show that the bright pixels found later come from
    // hovering.
    EXPECT_TRUE (findBright (paintToImage (frame), frame.getLocalBounds()).isEmpty());

    frame.setShowHoverLevel (true);
    const ScopedHover hover (frame, { 150, 100 });
    window.takePicture ("spare-meters", 2.0f);

    EXPECT_FALSE (findBright (paintToImage (frame), { 12, 12 }).isEmpty()) << "The top label";
    EXPECT_FALSE (findBright (paintToImage (frame), { 145, 95, 40, 100 }).isEmpty()) << "The level under the pointer";
}
} // namespace morva
