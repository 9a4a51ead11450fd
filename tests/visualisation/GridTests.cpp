/*
 * Checks the time axis and the level lines by asking for steps and labels, by painting components
 * into images and probing pixels, and by converting between pixels, times and sample positions. A
 * time window is given by its end and its milliseconds per pixel, so times are counted back from
 * the right edge.
 */
#include "tests/support/PictureProbes.h"
#include "visualisation/HorizontalLines.h"
#include "visualisation/TimeLine.h"

namespace morva
{
TEST (TimeLine, StepAndLabelsFollowTheZoom)
{
    struct Case
    {
        float msPerPixel;
        Milliseconds stepMs, timeMs;
        const char* label;
    };

    // In these rows a step spans at least 100 pixels, as 2000 ms do at 20 ms a pixel. Tenths
    // appear at the half-second step, hours from one hour on.
    const Case cases[] { { 2.0f, 500, 5500, "00:05.5" },    { 200.0f, 20000, 20000, "00:20" },
                         { 6.0f, 1000, 65000, "01:05" },    { 20.0f, 2000, 0, "00:00" },
                         { 50.0f, 5000, 5000, "00:05" },    { 100.0f, 10000, 3600000, "1:00:00" },
                         { 500.0f, 60000, 60000, "01:00" }, { 556.0f, 80000, 45000000, "12:30:00" } };
    TimeLine timeLine;

    for (const auto& each : cases)
    {
        timeLine.setTimeWindow (0, each.msPerPixel);
        EXPECT_EQ (timeLine.getTickStepMs(), each.stepMs) << each.msPerPixel;
        EXPECT_EQ (timeLine.getLabel (each.timeMs), each.label);
    }
}

TEST (TimeLine, TicksStandAtWholeStepsFromZeroOn)
{
    TimeLine timeLine;
    timeLine.setSize (400, 100);
    timeLine.setTimeWindow (11000, 50.0f);

    const auto picture = test::paintToImage (timeLine);
    std::vector<int> ticks;

    for (int x = 0; x < 400; ++x)
        if (! picture.getPixelAt (x, 80).isTransparent())
            ticks.push_back (x);

    // The right edge is 11000 ms, so x 180 lies 220 * 50 ms before it, at zero. A tick at x 80
    // would stand at -5000 ms and is left out.
    EXPECT_THAT (ticks, testing::ElementsAre (180, 280, 380));
}

TEST (TimeAxis, ConvertsBetweenPixelsTimesAndPositions)
{
    EXPECT_EQ (xToTime (300.0f, 50.0f, 9000, 400), 4000);
    // Unclamped, this would be 9000 - 400 * 50 = -11000 ms.
    EXPECT_EQ (xToTime (0.0f, 50.0f, 9000, 400), 0);
    EXPECT_EQ (timeToX (4000, 50.0f, 9000, 400), 300.0f);
    // 500 ms past the window would be x 410, which is held at the right edge.
    EXPECT_EQ (timeToX (9500, 50.0f, 9000, 400), 400.0f);
    EXPECT_EQ (msToPosition (1500.0f, 48000), 48000u);

    // Thirty hours: more samples than 32 bits can count.
    EXPECT_EQ (timeToPosition (108000001, 48000.0f), 5184000048u);
    EXPECT_EQ (positionToMs (5184000048u, 48000.0), 108000001.0);
}

TEST (HorizontalLines, ShadesEveryOtherIntervalAndMarksTheBars)
{
    HorizontalLines lines;
    lines.setSize (600, 100);
    lines.setLineColour (juce::Colours::white);
    lines.setHistoryWidth (500);
    lines.setBarLayout (15, 2, 10);
    lines.setTickPositions ({ 0.0f, 12.0f, 30.0f, 51.0f, 77.0f }, LevelTicks::noHighlight);

    const auto picture = test::paintToImage (lines);

    for (int y = 0; y < 100; ++y)
    {
        // The tick at 0 gets no mark, and the interval below the last tick at 77 stays unshaded.
        const auto isMarked = y == 12 || y == 30 || y == 51 || y == 77;
        EXPECT_EQ (picture.getPixelAt (499, y).getAlpha(), y < 12 || (y >= 30 && y < 51) ? 0x33 : 0) << y;
        EXPECT_EQ (picture.getPixelAt (560, y).isOpaque(), isMarked) << y;
        EXPECT_EQ (picture.getPixelAt (599, y).isOpaque(), isMarked) << y;
        // Two 15 pixel bars with a gap of 10 end at the right edge, at 560 to 574 and 585 to 599,
        // so 580 lies between them.
        EXPECT_TRUE (picture.getPixelAt (580, y).isTransparent()) << y;
    }
}
} // namespace morva
