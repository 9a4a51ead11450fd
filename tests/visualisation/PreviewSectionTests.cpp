/*
 * Drives the preview strip with a simulated history: the fixture holds play position and length,
 * the strip reads them through callbacks, and strip.refresh() makes it take them up. Mouse input
 * goes through a window around the strip. Expected ranges follow from the scale, which is the
 * whole history, or by default half an hour of a longer one, over 1000 pixels. A longer history
 * also gets an overview of 8 rows on top, whose marker shows the stretch that the strip covers.
 */
#include "visualisation/PreviewSection.h"

#include "tests/support/PictureProbes.h"
#include "tests/support/TestWindow.h"

namespace morva
{
using namespace test;

namespace
{
constexpr Milliseconds second = 1000, minute = 60 * second;
constexpr juce::uint32 red = 0xffd92343;

using Times = juce::Range<Milliseconds>;

/** A strip 1000 pixels wide, whose graph shows 50 seconds. */
struct PreviewSectionTest : testing::Test
{
    // The lambdas read the members when they are called, so a test just assigns playMs or lengthMs
    // and refreshes. A span counts as unrecorded when it lies wholly inside that range, not when
    // it merely overlaps it.
    HistorySources makeSources()
    {
        return { [this] { return playMs; }, [this] { return lengthMs; }, [] { return 48000.0f; },
                 [this] (Milliseconds from, Milliseconds to) { return ! unrecorded.contains (Times (from, to)); } };
    }

    // Lets the strip be sized within the window's initialiser, before the TestWindow receives it.
    static PreviewSection& withSize (PreviewSection& section)
    {
        section.setSize (1000, 50);
        return section;
    }

    void open (Milliseconds length, Milliseconds play)
    {
        lengthMs = length;
        playMs = play;
        // Starts the strip afresh, as several tests open one history after another.
        strip.restart();
        strip.refresh();
    }

    void play (Milliseconds durationMs)
    {
        // Advances by at most a second per refresh, because a bigger step would count as a jump
        // and reattach a detached window. The history grows once the play head passes its end.
        for (const auto endMs = playMs + durationMs; playMs < endMs;)
        {
            playMs = std::min (endMs, playMs + second);
            lengthMs = std::max (lengthMs, playMs);
            strip.refresh();
        }
    }

    /** Drags a frame by its middle, or by the grip at the given x. */
    void drag (const PreviewScope& frame, int deltaX, std::optional<int> gripX = {})
    {
        window.press (frame, { gripX.value_or (frame.getWidth() / 2), frame.getHeight() / 2 });
        window.dragBy (deltaX, -20);
        // Refreshed while the button is still down, so that the strip meets the frame as held, and
        // again after the drop.
        strip.refresh();
        window.release();
        strip.refresh();
        strip.refresh();
    }

    void click (int x, int y)
    {
        window.press (strip, { x, y });
        window.release();
        strip.refresh();
        strip.refresh();
    }

    // Declared ahead of the strip, whose sources read them.
    Milliseconds playMs = 0, lengthMs = 0;
    Times unrecorded;
    std::shared_ptr<ScalingValueConverter> converter = std::make_shared<ScalingValueConverter> (16.0f, 50.0f);
    PreviewSection strip { makeSources(), converter };
    const PreviewScope& scope = strip.getScope();
    const PreviewScope& marker = strip.getOverview().getMarker();
    // Declared last, so that the window is destroyed before the strip it was given.
    TestWindow window { withSize (strip) };
};
} // namespace

TEST_F (PreviewSectionTest, TheWindowKeepsThePlayHeadInItsRightHalf)
{
    // The window is 50 s long and ends 25 s after the play head, but is cut off at the history's
    // start and held at its end. At 20 s it would run from -5 to 45 and keeps 0 to 45; at 590 s it
    // would end at 615 and moves back to 600.
    const std::pair<Milliseconds, Times> cases[] { { 20 * second, { 0, 45 * second } },
                                                   { 300 * second, { 275 * second, 325 * second } },
                                                   { 590 * second, { 550 * second, 600 * second } },
                                                   { 600 * second, { 550 * second, 600 * second } } };

    for (const auto& [position, expected] : cases)
    {
        open (10 * minute, position);
        EXPECT_EQ (strip.getWindow(), expected) << position;
        // Ten minutes over 1000 pixels are 600 ms a pixel. The division drops fractions, so 275 s
        // lies at x 458.
        EXPECT_EQ (scope.getX(), expected.getStart() / 600);
        EXPECT_EQ (scope.getWidth(), expected.getLength() / 600);
        EXPECT_FALSE (strip.getOverview().isVisible());
    }
}

TEST_F (PreviewSectionTest, AClickDetachesTheWindowUntilThePlayPositionJumps)
{
    // The nearest steps on either side that are not plain playing: one back, or more than a second
    // ahead.
    for (const auto jumpMs : { -1, 1001 })
    {
        open (10 * minute, 5 * minute);
        // The scope is 83 pixels wide and is centred on the click: 141 - 41 = 100, which is 60 s.
        click (141, 25);
        play (3 * second);
        EXPECT_EQ (strip.getWindow(), Times (60 * second, 110 * second));

        playMs += jumpMs;
        strip.refresh();
        EXPECT_EQ (strip.getWindow().getEnd(), playMs + 25 * second) << jumpMs;
    }
}

TEST_F (PreviewSectionTest, AClickBeforeThereIsAHistoryDetachesNothing)
{
    open (0, 0);
    click (500, 25);
    play (10 * second);
    EXPECT_EQ (strip.getWindow().getEnd(), 10 * second);
}

TEST_F (PreviewSectionTest, DraggingScrollsAndDroppingOnThePlayHeadReattaches)
{
    open (10 * minute, 5 * minute);
    drag (scope, -200);
    play (10 * second);
    EXPECT_TRUE (scope.isDetached());
    // 325 s less 200 pixels of 600 ms, give or take one pixel.
    EXPECT_NEAR (static_cast<double> (strip.getWindow().getEnd()), 205 * second, 600);

    // Puts the scope at about 281 to 331 s, around the play head at 310 s.
    drag (scope, 210);
    play (10 * second);
    EXPECT_EQ (strip.getWindow().getEnd(), playMs + 25 * second);
}

TEST_F (PreviewSectionTest, ResizingTheScopeZooms)
{
    auto reportedZoom = 0.0f;
    strip.onZoom = [&] { reportedZoom = converter->getHorizontalScaling(); };

    open (10 * minute, 5 * minute);
    // Moves the left grip until 30 pixels are left. They are worth 18 s, or 18 ms for a pixel of
    // the 1000 pixel graph.
    drag (scope, scope.getWidth() - 30, 2);
    EXPECT_EQ (reportedZoom, 18.0f);
    EXPECT_EQ (strip.getWindow().getLength(), 18 * second);

    open (minute, 30 * second);
    // One minute makes 60 ms a pixel, so the scope stops at 6 s or 100 pixels, though the grip is
    // pulled far beyond.
    drag (scope, 1000, 2);
    EXPECT_EQ (reportedZoom, 6.0f) << "The closest zoom";
}

TEST_F (PreviewSectionTest, TheStripMovesOnWithARecordingThatOutgrowsIt)
{
    open (0, 0);
    play (45 * minute);

    EXPECT_TRUE (strip.getOverview().isVisible());
    EXPECT_EQ (strip.getStretch(), Times (15 * minute, 45 * minute));
    EXPECT_EQ (strip.getWindow().getEnd(), 45 * minute);
    // 2700 s over 1000 pixels are 2.7 s a pixel: the stretch starts at 333.3 and is 666.7 long,
    // both cut to whole pixels.
    EXPECT_EQ (marker.getBounds(), juce::Rectangle<int> (333, 0, 666, 8));
    EXPECT_NEAR (scope.getRight(), 1000, 1);
    EXPECT_EQ (scope.getY(), 8);
}

TEST_F (PreviewSectionTest, AScopeHeldAtAnEdgeScrollsTheStretchToThatEndOfTheHistory)
{
    open (45 * minute, 20 * minute);
    EXPECT_EQ (strip.getStretch(), Times (5 * minute, 35 * minute));

    window.press (scope, scope.getLocalBounds().getCentre());
    window.dragBy (-600, -30);
    // The width is left out of the comparison. The height is the strip's 50 rows less 8 for the
    // overview.
    EXPECT_EQ (scope.getBounds().withWidth (0), juce::Rectangle<int> (0, 8, 0, 42));

    // A refresh scrolls by three minutes, a tenth of the stretch: from 5 to 2, then to 0 and not
    // to -1.
    for (const auto startMs : { 2 * minute, 0 * minute, 0 * minute })
    {
        strip.refresh();
        EXPECT_EQ (strip.getStretch().getStart(), startMs);
    }

    window.dragBy (1200, 0);

    // At that pace 15 minutes take five refreshes; the rest show that the stretch stays at the
    // end.
    for (int tick = 0; tick < 8; ++tick)
        strip.refresh();

    EXPECT_EQ (strip.getStretch(), Times (15 * minute, 45 * minute));
    EXPECT_EQ (strip.getWindow().getEnd(), 45 * minute);
}

TEST_F (PreviewSectionTest, TheOverviewsMarkerChoosesTheStretch)
{
    open (45 * minute, 45 * minute);

    // Would leave a marker of 66 pixels, which is about three minutes.
    drag (marker, 600, 0);
    EXPECT_EQ (strip.getStretch().getLength(), 10 * minute) << "The shortest stretch";

    // x 311 is about 14 minutes in, and half of the ten-minute stretch lies before it.
    click (311, 4);
    play (second);
    EXPECT_NEAR (static_cast<double> (strip.getStretch().getStart()), 9 * minute, 3 * second);

    // Dropped on the play head, it follows again.
    drag (marker, 1000);
    play (minute);
    EXPECT_EQ (strip.getStretch().getEnd(), playMs);
}

TEST_F (PreviewSectionTest, TheMarkersEdgesGiveTheWholeMillisecondsThatTheyHaveReached)
{
    // 2700.999 ms to an overview pixel. The marker sits at 333 and is 666 wide; dropped at 33, its edges lie at
    // 89132.967 and 1887998.301 ms.
    open (45 * minute + 999, 45 * minute);
    ASSERT_EQ (marker.getBounds(), juce::Rectangle<int> (333, 0, 666, 8));

    // Both edges have fractions, and .967 tells cutting from rounding, which would give 89133.
    drag (marker, -300);
    EXPECT_EQ (strip.getStretch(), Times (89132, 1887998));
}

TEST_F (PreviewSectionTest, OversAndUnrecordedStretchesShowOnStripAndOverview)
{
    // The strip has 1.8 seconds to a pixel and joins across 5; the overview has 2.7 and joins across 2.
    ThresholdRangeList overs (960);

    // The first five are 4 s apart, less than the 9 s and 5.4 s that get joined across, so they
    // become one mark. The one at 540 s stands alone, at 540 / 1.8 = 300 on the strip and 540 /
    // 2.7 = 200 on the overview.
    for (const uint64_t startSecond : { 270, 274, 278, 282, 286, 540 })
        overs.append ({ startSecond * 48000, startSecond * 48000 + 959 });

    strip.setOverRanges ([&] (PositionRange stretch, uint64_t gap) { return overs.getJoinedRanges (stretch, gap); });
    unrecorded = { 27 * minute, 36 * minute };
    open (45 * minute, 0);

    const auto picture = window.takePicture ("preview-strip-long");
    const auto findOvers = [&] (juce::Rectangle<int> area) { return findPixels (picture, area, isColour (red, 30)); };

    EXPECT_EQ (findOvers ({ 0, 8, 250, 42 }), juce::Rectangle<int> (150, 8, 8, 5));
    EXPECT_EQ (findOvers ({ 250, 8, 750, 42 }), juce::Rectangle<int> (300, 8, 2, 5));
    EXPECT_EQ (findOvers ({ 150, 0, 850, 8 }), juce::Rectangle<int> (200, 3, 3, 2));

    // 27 and 36 minutes lie at x 600 and 800, so 700 is unrecorded while 590 and 810 are not.
    EXPECT_TRUE (isColour (0xff39a20c) (picture.getPixelAt (590, 4)));
    EXPECT_TRUE (isColour (0xff59516e) (picture.getPixelAt (700, 4)));
    EXPECT_TRUE (isColour (0xff39a20c) (picture.getPixelAt (810, 4)));
}
TEST (PreviewScope, ANarrowBorderHasNarrowGripsAndLetsTheFrameShrinkFurther)
{
    // Three pixels in is on a wide grip, and already on the body of a frame with narrow ones.
    for (const auto& [isNarrow, widthAfterDrag, minimumWidth] : { std::tuple { false, 150, 20 }, { true, 100, 8 } })
    {
        SCOPED_TRACE (isNarrow);
        juce::Component parent;
        PreviewScope scope;
        parent.setSize (400, 50);
        parent.addAndMakeVisible (scope);
        scope.setBounds (100, 0, 100, 50);

        if (isNarrow)
            scope.useNarrowBorder();

        TestWindow window (parent);
        window.press (scope, { 3, 25 });
        // On a grip the left edge moves alone and the frame becomes 150 wide; on the body the
        // frame moves and stays 100 wide.
        window.dragBy (-50, 0);
        window.release();
        EXPECT_EQ (scope.getBounds(), juce::Rectangle<int> (50, 0, widthAfterDrag, 50));

        // x 0 is on a grip with either border. 300 pixels would take the left edge past the right
        // one, so the frame stops at its minimum width.
        window.press (scope, { 0, 25 });
        window.dragBy (300, 0);
        window.release();
        EXPECT_EQ (scope.getWidth(), minimumWidth);
    }
}

TEST (PreviewScope, AShadedFrameFadesFromWhite)
{
    for (const auto isShaded : { false, true })
    {
        PreviewScope scope;
        scope.setSize (100, 50);
        scope.setShaded (isShaded);
        EXPECT_EQ (paintToImage (scope).getPixelAt (50, 2).isTransparent(), ! isShaded) << isShaded;
    }
}
} // namespace morva
