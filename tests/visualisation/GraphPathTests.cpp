/*
 * Feeds GraphPath a history of levels in 20 ms steps and checks the geometry that comes out. Most
 * tests fill the history with record(), then call buildArea() or buildLine(), which update the
 * path and return it for checks of its bounds, its inside or its last point. The fixture keeps the
 * history and the converter, so a test can change either behind the path's back.
 */
#include "visualisation/GraphPath.h"

#include <gmock/gmock.h>

namespace morva
{
namespace
{
constexpr float silence = -std::numeric_limits<float>::infinity();

/** Ten seconds across 200 pixels, with -16 dB at y = 90. */
struct GraphPathTest : testing::Test
{
    GraphPathTest()
    {
        path.setSize (200, 100, 200);
        path.setSource (history);
    }

    // Fills the steps from `fromMs` up to but not including `toMs`, overwriting what was there:
    // 240 to 400 sets steps 12 to 19.
    void record (Milliseconds fromMs, Milliseconds toMs, float levelDb)
    {
        for (auto timeMs = fromMs; timeMs < toMs; timeMs += 20)
            history->setValue (static_cast<uint64_t> (timeMs / 20), levelDb);
    }

    const juce::Path& buildArea (Milliseconds playMs = 10000)
    {
        // 10000 ms is the right edge. At 50 ms per pixel, 5000 ms is therefore at x = 100.
        path.update (10000, playMs, silence, true, true);
        return path.getMainPath();
    }

    const juce::Path& buildLine (Milliseconds playMs, float liveDb, bool showLive)
    {
        path.update (10000, playMs, liveDb, false, showLive);
        return path.getMainPath();
    }

    static std::shared_ptr<HistoryVector> makeHistory()
    {
        return std::make_shared<HistoryVector> (HistoryVector::noValue, 48000.0f);
    }

    // Declared before the path, whose initialiser uses it.
    std::shared_ptr<ScalingValueConverter> converter = std::make_shared<ScalingValueConverter> (16.0f, 50.0f);
    std::shared_ptr<HistoryVector> history = makeHistory();
    GraphPath path { converter };
};

bool crosses (const juce::Path& line, float x)
{
    // Jumps between separate parts of a path produce no segment, so a gap in the line counts as
    // not crossed.
    for (juce::PathFlatteningIterator segment (line); segment.next();)
        if (segment.x1 <= x && x <= segment.x2)
            return true;

    return false;
}
} // namespace

TEST_F (GraphPathTest, TheFirstLargestEntryStandsForItsBucket)
{
    const float entries[] { -3.0f, HistoryVector::noValue, -1.0f, -1.0f, -9.0f, silence };

    for (uint64_t i = 0; i < 6; ++i)
        history->setValue (i, entries[i]);

    // Steps 6 to 11 stay unset, so the middle point has no level. Recorded silence is a level of
    // its own, as the last point shows.
    record (240, 400, silence);

    DecimatedHistory decimated;
    decimated.update (*history, 0, 400, 125.0f, 400);
    const auto& points = decimated.getPoints();

    ASSERT_EQ (points.size(), 3u);
    // The first -1 dB is in step 2, which runs from 40 to 60 ms and is placed at its end. The
    // equal step 3 would give 80.
    EXPECT_EQ (points[0].timeMs, 60);
    EXPECT_EQ (points[0].levelDb, -1.0f);
    EXPECT_EQ (points[1].levelDb, std::nullopt);
    EXPECT_EQ (points[2].levelDb, silence);
}

TEST_F (GraphPathTest, AnUnrecordedStretchBreaksAreasAndLines)
{
    record (0, 4000, -16.0f);
    record (6000, 10000, -16.0f);

    // The three positions are 2000, 5000 and 8000 ms, and the middle one lies in the gap. Heights
    // 91 and 89 are just below and just above the level's edge at 90.
    for (const auto& [x, isRecorded] : { std::pair { 40.0f, true }, { 100.0f, false }, { 160.0f, true } })
    {
        EXPECT_EQ (buildArea().contains (x, 91.0f), isRecorded) << x;
        EXPECT_FALSE (buildArea().contains (x, 89.0f)) << x;
        EXPECT_EQ (crosses (buildLine (10000, -16.0f, true), x), isRecorded) << x;
    }
}

TEST_F (GraphPathTest, AReductionHangsFromTheTop)
{
    record (0, 5000, 16.0f);
    record (5000, 10000, silence);
    path.setInverted (true);

    // x = 50 is 2500 ms, within the reduction, and x = 150 is 7500 ms, within the silence.
    EXPECT_TRUE (buildArea().contains (50.0f, 1.0f));
    EXPECT_NEAR (buildArea().getBounds().getBottom(), 90.0f, 0.01f);
    EXPECT_FALSE (buildArea().contains (150.0f, 1.0f));
}

TEST_F (GraphPathTest, ALineMeetsTheLiveValueAtThePlayHead)
{
    record (0, 10000, -16.0f);
    // The history lies at y = 90 throughout, so a top of 0 can come only from the live 0 dB.
    EXPECT_NEAR (buildLine (5050, 0.0f, true).getBounds().getY(), 0.0f, 0.01f);
    EXPECT_NEAR (buildLine (5050, 0.0f, false).getBounds().getY(), 90.0f, 0.01f);

    // Zoomed in, the last point is close enough to the right edge to be carried on to it.
    converter->setHorizontalScaling (15.0f);
    path.update (10010, 10010, 0.0f, false, true);
    EXPECT_EQ (path.getMainPath().getCurrentPosition(), juce::Point<float> (200.0f, 0.0f));

    // The play head is now beyond the right edge, so the line must end on the recorded level
    // instead of the live one.
    path.update (10010, 11000, 0.0f, false, true);
    EXPECT_EQ (path.getMainPath().getCurrentPosition(), juce::Point<float> (200.0f, 90.0f));
}

TEST_F (GraphPathTest, OnlyWhatThePlayHeadHasPassedIsReadAgain)
{
    record (0, 10000, -16.0f);
    buildArea (2000);

    // As in a fast bounce, seconds go by between two ticks. Beyond the play head nothing can really have changed.
    record (2000, 10000, 0.0f);
    // x = 80 is 4000 ms, which the play head has passed since the last update, so the new 0 dB
    // shows. x = 180 is 9000 ms, still ahead, and keeps the old level.
    EXPECT_TRUE (buildArea (6000).contains (80.0f, 5.0f));
    EXPECT_FALSE (buildArea (6000).contains (180.0f, 5.0f));

    // A play head that jumps back makes the path read everything again.
    EXPECT_TRUE (buildArea (0).contains (180.0f, 5.0f));
}

TEST_F (GraphPathTest, AChangeOfEitherScalingShowsAtOnce)
{
    record (0, 10000, -16.0f);
    history->setValue (300, -8.0f);
    buildArea();

    converter->setScalingValue (8.0f);
    // With the scaling value halved, -8 dB takes the height that -16 dB had. The single louder
    // step is now the top of the area.
    EXPECT_NEAR (buildArea().getBounds().getY(), 90.0f, 0.01f);

    for (const auto msPerPixel : { 25.0f, 400.0f })
    {
        converter->setHorizontalScaling (msPerPixel);
        // Step 300 ends at 6020 ms, 3980 ms before the right edge. That is x = 40.8 at 25 ms per
        // pixel and x = 190.05 at 400.
        EXPECT_TRUE (buildArea().contains (200.0f - 3980.0f / msPerPixel, 91.0f)) << msPerPixel;
    }
}

TEST_F (GraphPathTest, AHistoryThatIsGoneIsNeitherReadNorTakenForItsSuccessor)
{
    record (0, 10000, 0.0f);
    // A copy, because buildArea() returns a reference to the path that the next update may
    // rebuild.
    const auto before = buildArea();
    const std::weak_ptr<HistoryVector> watcher = history;

    history = makeHistory();
    // The fixture held the last owning pointer, so this proves that the path doesn't keep its
    // source alive.
    EXPECT_TRUE (watcher.expired());
    // Play head 0 would force a full read if the history still existed. Without it, the last
    // picture stays.
    EXPECT_EQ (buildArea (0), before);

    path.setSource (history);
    EXPECT_TRUE (path.getMainPath().isEmpty());

    record (0, 10000, -16.0f);
    // The new history covers the same times at a lower level, so anything left of the old one
    // would reach above 90.
    EXPECT_NEAR (buildArea (0).getBounds().getY(), 90.0f, 0.01f);
}

TEST_F (GraphPathTest, ThePreviewShowsAShortHistoryFromTheLeftAndSqueezesALongOne)
{
    // At 50 ms per pixel, 5000 ms fills 100 pixels. 100000 ms would need 2000, so it is squeezed
    // into the 200 there are.
    for (const auto& [lengthMs, right] : { std::pair { 5000, 100.0f }, { 100000, 200.0f } })
    {
        record (0, lengthMs, -16.0f);
        path.updatePreview (0, lengthMs, lengthMs, silence, true);

        const auto bounds = path.getPreviewPath().getBounds();
        EXPECT_NEAR (bounds.getX(), 0.0f, 1.0f);
        EXPECT_NEAR (bounds.getRight(), right, 5.0f);
        EXPECT_NEAR (bounds.getY(), 45.0f, 0.01f);
    }
}

TEST_F (GraphPathTest, NothingIsBuiltWithoutAWidth)
{
    // With a history recorded, empty paths can be put down to the size alone.
    record (0, 10000, -16.0f);
    path.setSize (0, -100, 0);
    path.updatePreview (0, 10000, 10000, silence, true);

    EXPECT_TRUE (buildArea().isEmpty());
    EXPECT_TRUE (path.getPreviewPath().isEmpty());
}
} // namespace morva
