/*
 * Runs a real processor on test signals and checks what its display draws, from the graph and its
 * read-outs to the meters, the strip and the mouse control of scaling and zoom. Audio goes through
 * processBlockWithoutMidi() block by block, tick() then flushes the limiter's history and updates
 * display and graph, and the tests probe pixels of the painted result. Tones of known level make
 * the heights predictable: in the 740 pixel wide display the graph takes the left 600, with 0 dB
 * at y 100 and silence at y 500.
 */
#include "visualisation/Visualization.h"

#include "engine/processor/MorvaLimiterAudioProcessor.h"
#include "tests/support/PictureProbes.h"
#include "tests/support/Signals.h"
#include "tests/support/TestWindow.h"

namespace morva
{
using namespace test;

namespace
{
constexpr juce::uint32 background = 0xff23183e, red = 0xffd92343, orange = 0xffffa500;
constexpr int blockSize = 480;

/** The limiter keeps 0.05 dB under its threshold, so this one gives a peak of -6 dB. */
constexpr float thresholdDb = -5.95f;

// Tells the processor whether the host is playing and nothing else. A test changes isPlaying
// before it plays its next block.
struct Transport final : juce::AudioPlayHead
{
    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setIsPlaying (isPlaying);
        return info;
    }

    bool isPlaying = true;
};

/** The display of a real processor. Its graph is 600 pixels wide and, like the meters, 400 high. */
struct VisualizationTest : testing::Test
{
    VisualizationTest()
    {
        processor.setPlayHead (&transport);
        processor.prepareToPlay (48000.0, blockSize);
        display.setSize (740, 500);
        display.setVisible (true);
    }

    // Takes the audio by value, since the blocks refer to its samples and processing works on them
    // in place. A remainder shorter than 480 samples is not played.
    void play (Audio audio)
    {
        for (int start = 0; start + blockSize <= audio.getNumSamples(); start += blockSize)
        {
            Audio block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start, blockSize);
            processor.processBlockWithoutMidi (block);
        }

        tick();
    }

    // Flushing comes first, so that the two calls after it find the newest audio in the history.
    // Refreshing the graph directly saves waiting for its timer.
    void tick()
    {
        processor.getLimiter()->flushHistory();
        display.update();
        graph.refresh();
    }

    /** Five seconds at -1 dB, which 5 dB of gain reduction bring down to -6 dB. */
    void playLimitedTone (float postGainDb)
    {
        processor.setThreshold (thresholdDb);
        processor.setPostGain (postGainDb);
        play (sine ({ 48000.0, 5.0 }, 1000.0, -1.0));
    }

    // Joins the rows with spaces and puts an exclamation mark after an over. Where there is no
    // read-out the result is an empty string.
    juce::String readOutAt (int x) const
    {
        juce::StringArray texts;

        // rows is a data member of the temporary that value_or() returns, so the loop keeps the
        // temporary alive.
        for (const auto& row : graph.getReadoutAt (x).value_or (HoverReadout()).rows)
            texts.add (row.text + (row.marker == HoverReadout::Marker::over ? "!" : ""));

        return texts.joinIntoString (" ");
    }

    /** What the graph itself draws, without the time axis or anything else of its children. */
    juce::Image paintGraph()
    {
        // Cleared to transparent, so that isDrawn() finds just what was painted.
        juce::Image image (juce::Image::ARGB, graph.getWidth(), graph.getHeight(), true);
        juce::Graphics g (image);
        graph.paint (g);
        return image;
    }

    std::vector<juce::Rectangle<int>> getChannelMeterBounds() const
    {
        std::vector<juce::Rectangle<int>> bounds;

        // Inserting at the front turns the order of the children round, which gives the meters
        // from left to right.
        for (const auto* child : display.getChildren())
            if (dynamic_cast<const MultimeterComponent*> (child) != nullptr)
                bounds.insert (bounds.begin(), child->getBounds());

        return bounds;
    }

    static double toY (double levelDb, double scaling = 16.0)
    {
        // At a scaling of 16, -6 dB is 500 - 400 * 0.422 = 331. A bigger scaling draws it higher,
        // at about 220 for 38.55.
        return 500.0 - 400.0 * std::pow (10.0, levelDb / scaling);
    }

    // The order matters: the processor is given a pointer to the transport and the display is
    // built on the processor, so destruction in reverse takes the users first.
    Transport transport;
    MorvaLimiterAudioProcessor processor;
    Visualization display { processor };
    LimiterHistoryView& graph = display.getHistoryView();
};

bool isDrawn (juce::Colour pixel)
{
    return ! pixel.isTransparent();
}

bool isCyan (juce::Colour pixel)
{
    // The margin keeps greys and reddish colours out.
    return pixel.getGreen() > pixel.getRed() + 40;
}
} // namespace

TEST_F (VisualizationTest, SeriesAreDrawnAtTheHeightsOfTheSignal)
{
    playLimitedTone (-4.0f);
    auto picture = paintGraph();

    // x 570 is 30 pixels or 1.5 s before the end, well inside the tone. The reduction hangs from
    // the top, so its bottom edge is measured; the peak rises from below, so its top is.
    EXPECT_NEAR (findInColumn (picture, 570, isColour (0xffff2f6f)).getBottom(), toY (-5.0), 1.5);
    EXPECT_NEAR (findInColumn (picture, 570, isColour (orange)).getY(), toY (thresholdDb) - 1.0, 1.5);
    EXPECT_NEAR (findInColumn (picture, 570, isCyan).getY(), toY (-6.0), 2.0);
    EXPECT_NEAR (findPixels (picture, picture.getBounds(), isDrawn).getX(), 500, 3) << "Five seconds at 50 ms a pixel";

    display.setEmphasisOnOutput (true);
    picture = paintGraph();
    EXPECT_TRUE (findInColumn (picture, 570, isColour (orange, 60)).isEmpty());
    // The limited -6 dB, lowered by 4 dB of post gain.
    EXPECT_NEAR (findInColumn (picture, 570, &juce::Colour::isOpaque).getY(), toY (-10.0), 1.5);
}

TEST_F (VisualizationTest, AnOutputOverZeroGetsARedBarAndARedReadOut)
{
    // The outputs are -4, +1 and -4 dB, for 5 s or 100 pixels each, so the over fills x 400 to
    // 500.
    playLimitedTone (2.0f);
    playLimitedTone (7.0f);
    playLimitedTone (2.0f);

    const auto bar = findPixels (paintGraph(), { 0, 0, 600, 100 }, isColour (red));
    EXPECT_NEAR (bar.getX(), 400, 2);
    EXPECT_NEAR (bar.getRight(), 500, 2);
    EXPECT_EQ (juce::Range<int> (bar.getY(), bar.getBottom()), juce::Range<int> (95, 100));

    // x 350 lies 250 pixels or 12.5 s before the end at 15 s. The rows are time, output, limited
    // peak and gain reduction.
    EXPECT_THAT (readOutAt (350).toStdString(), testing::MatchesRegex ("00:02\\... -4\\.0dbTP -6\\.0dbTP 5\\.0db"));
    EXPECT_THAT (readOutAt (450).toStdString(), testing::MatchesRegex ("00:07\\... 1\\.0dbTP! -6\\.0dbTP 5\\.0db"));
    EXPECT_EQ (readOutAt (250), "") << "Before the history";
}

TEST_F (VisualizationTest, ThePointerBringsUpTheReadOutAndTheHoverLine)
{
    playLimitedTone (7.0f);
    TestWindow window (display);

    // At 6 ms a pixel the five seconds take 833 pixels and fill the graph, so there is history
    // under x 40 too.
    display.getConverter()->setHorizontalScaling (6.0f);

    // The read-out's red dot tells where its box is: left of the pointer, unless the edge is too close.
    for (const auto& [pointerX, dotX] : { std::pair { 300, 282 }, { 40, 122 } })
    {
        const ScopedHover hover (display, { pointerX, 333 });
        tick();

        const auto picture = window.takePicture ("visualisation-hover");
        const auto dot = findPixels (picture, { dotX - 1, 101, 100, 70 }, isColour (red, 30));
        EXPECT_EQ (dot.getCentre(), juce::Point<int> (dotX + 4, 130));
        // The hover line also crosses x 735, outside the graph, and brightens the pointer's row
        // against the one below.
        EXPECT_GT (picture.getPixelAt (735, 333).getBrightness(), picture.getPixelAt (735, 334).getBrightness());
    }
}

TEST_F (VisualizationTest, TheStripBringsTheChosenPeakToTheFore)
{
    // The output 4 dB above the limited peak. Down the strip: the output's top at y 12.5, the foot of the faint
    // reduction at 25.6, then the threshold line and the top of the limited peak at 29.
    playLimitedTone (4.0f);
    auto& strip = graph.getPreview();

    struct Case
    {
        HighlightMode mode;
        juce::uint32 inReduction, belowReduction, onThreshold, inPeak;
    };

    // The output's gradient at full strength, at a fifth over the background, or flat in its darker colour.
    const Case cases[] { { HighlightMode::none, 0xffad52a2, 0xff8158b2, 0xff50485f, 0xff005e7b },
                         { HighlightMode::truePeak, 0xff6f2553, 0xff312147, 0xff3d3b45, 0xff005e7b },
                         { HighlightMode::output, 0xff8b328c, 0xff5b3499, 0xff5b3499, 0xff5b3499 } };

    for (const auto& [mode, inReduction, belowReduction, onThreshold, inPeak] : cases)
    {
        SCOPED_TRACE (static_cast<int> (mode));
        strip.setHighlightMode (mode);
        juce::Image picture (juce::Image::ARGB, strip.getWidth(), strip.getHeight(), true);
        juce::Graphics g (picture);
        strip.paint (g);

        // One row for each region: 20 in the reduction, 26 under its foot, 28 on the threshold
        // line and 40 inside the peak. With the output to the fore the last three agree, as its
        // flat colour covers line and peak.
        EXPECT_TRUE (isColour (inReduction, 4) (picture.getPixelAt (50, 20)));
        EXPECT_TRUE (isColour (belowReduction, 4) (picture.getPixelAt (50, 26)));
        EXPECT_TRUE (isColour (onThreshold, 4) (picture.getPixelAt (50, 28)));
        EXPECT_TRUE (isColour (inPeak, 4) (picture.getPixelAt (50, 40)));
    }
}

TEST_F (VisualizationTest, ThePlayHeadIsMarkedWhereItLiesInsideTheGraph)
{
    playLimitedTone (0.0f);
    // Leaves out the upper 100 rows, where the strip shows a play head of its own.
    const juce::Rectangle<int> graphArea { 0, 100, 600, 400 };
    const auto findPlayHead = [&] { return findPixels (paintToImage (graph), graphArea, isColour (0xffffffff, 0)); };
    EXPECT_TRUE (findPlayHead().isEmpty()) << "Recording, the play head is the right edge";

    // Moved back to 2 s, the window still ends where the history does, 3 s or 60 pixels later.
    processor.getLimiter()->setPlayPosition (2 * 48000);
    tick();
    EXPECT_EQ (findPlayHead(), juce::Rectangle<int> (540, 100, 1, 400));
}

TEST_F (VisualizationTest, MetersAndThresholdLineShowTheLiveLevels)
{
    TestWindow window (display);
    display.setThresholdValue (-6.0f);
    playLimitedTone (-4.0f);

    // x 630 lies inside the first channel meter, which spans 625 to 639.
    const auto getColumnTop = [&]
    { return findInColumn (paintToImage (display), 630, isColour (background)).getBottom(); };
    const auto picture = paintToImage (display);
    const auto isPink = [] (juce::Colour pixel) { return pixel.getRed() > 100 && pixel.getGreen() < 40; };

    // A bar falls by a step with each of the two levels that its meter is given.
    EXPECT_NEAR (getColumnTop(), toY (-6.0 - 0.47), 1.5);
    EXPECT_NEAR (findInColumn (picture, 680, isPink).getBottom(), toY (-5.0), 1.5);
    EXPECT_NEAR (findInColumn (picture, 735, isDrawn).getY(), toY (-6.0), 1.0);

    display.setEmphasisOnOutput (true);
    EXPECT_NEAR (getColumnTop(), toY (-10.0 - 0.235), 1.5);

    processor.setBypassed (true);
    playLimitedTone (-4.0f);

    // At 0.235 dB a step, 200 updates take off at least 47 dB, while the lowest of the 400 rows is
    // reached near -42 dB.
    for (int i = 0; i < 200; ++i)
        display.update();

    EXPECT_GE (getColumnTop(), 499);
    EXPECT_TRUE (findInColumn (paintToImage (display), 680, isPink).isEmpty());
}

TEST_F (VisualizationTest, TheMeterColumnFollowsTheChannelCount)
{
    using Bounds = juce::Rectangle<int>;
    EXPECT_THAT (getChannelMeterBounds(),
                 testing::ElementsAre (Bounds (625, 100, 15, 400), Bounds (650, 100, 15, 400)));

    processor.setPlayConfigDetails (1, 1, 48000.0, blockSize);
    processor.prepareToPlay (48000.0, blockSize);
    display.update();
    // The meters need 140 pixels, so nothing is left for the graph. They keep their distance from
    // the right edge, which moves the remaining channel meter from 625 to 25.
    display.setSize (140, 500);

    EXPECT_THAT (getChannelMeterBounds(), testing::ElementsAre (Bounds (25, 100, 15, 400)));
    EXPECT_FALSE (graph.isVisible());
}

TEST_F (VisualizationTest, ScalingAndZoomReachTheGraphAndTheProcessor)
{
    TestWindow window (display);
    playLimitedTone (0.0f);

    // Grabs the scale at half height. The pointer ends at y 212 and the level, 12 pixels above it,
    // at 200, which is 0.75 of the height: 16 * log 0.5 / log 0.75 = 38.55.
    window.press (display, { 615, 300 });
    window.dragBy (0, -88);
    window.release();
    tick();
    EXPECT_NEAR (processor.verticalScaling, 38.55f, 0.01f);
    EXPECT_NEAR (findInColumn (paintGraph(), 570, isCyan).getY(), toY (-6.0, 38.55), 2.0);

    const auto& scope = graph.getPreview().getScope();
    // Takes the left grip and narrows the scope. Five seconds over 600 pixels are 8.3 ms a pixel,
    // so a part of them needs less than 10.
    window.press (scope, { 2, 20 });
    window.dragBy (70, 0);
    tick();
    window.release();
    tick();
    EXPECT_LT (processor.horizontalScaling, 10.0f);
    EXPECT_EQ (graph.getWindow().msPerPixel, processor.horizontalScaling);
}

TEST_F (VisualizationTest, AResetWhileTheTransportStandsClearsTheGraph)
{
    playLimitedTone (7.0f);
    transport.isPlaying = false;

    // A weak pointer, so that the test does not itself keep the old limiter alive while it waits
    // for its release.
    const std::weak_ptr<HistoryTruePeakBrickWallLimiter> old = processor.getLimiter();
    processor.createLimiter();
    play (silence ({ 48000.0, 0.2 }));
    ASSERT_TRUE (waitUntil ([&] { return old.expired(); }));
    tick();

    EXPECT_TRUE (findPixels (paintGraph(), graph.getLocalBounds(), isDrawn).isEmpty());
    EXPECT_LE (findPixels (paintToImage (graph.getPreview()), { 600, 50 }, isNotColour (0xff1c1329)).getRight(), 1)
        << "Only the play head is left on the strip";
}

TEST_F (VisualizationTest, TheGraphRunsOnItsOwnTimerUnlessTheDisplayIsHidden)
{
    display.setVisible (false);
    playLimitedTone (0.0f);
    // Even the direct refresh in tick() leaves a hidden graph where it was.
    EXPECT_EQ (graph.getWindow().endMs, 0);

    display.setVisible (true);
    display.update();
    // There is no graph.refresh() this time: the wait gives the graph's own timer the chance to
    // fire. The history is 5000 ms long, so 4900 leaves a little room.
    EXPECT_TRUE (waitUntil ([&] { return graph.getWindow().endMs > 4900; }));
}

TEST_F (VisualizationTest, NoSizeIsTooSmall)
{
    playLimitedTone (7.0f);

    // With 140 pixels for the meters, widths of 141 and 142 leave one or two for the graph, and a
    // height of 50 is less than the 100 rows above it.
    for (const auto& [width, height] : { std::pair { 0, 0 }, { 141, 1 }, { 142, 100 }, { 740, 50 }, { 1, 500 } })
    {
        display.setSize (width, height);
        // Runs the scaling callbacks at this size too, before anything is painted.
        display.getConverter()->setScalingValue (20.0f);
        tick();

        juce::Image image (juce::Image::ARGB, 740, 500, true);
        juce::Graphics g (image);
        display.paintEntireComponent (g, false);
    }

    display.setSize (740, 500);
    tick();
    // Back at full size the peak has to stand where the scaling of 20 puts it, at about y 300.
    EXPECT_NEAR (findInColumn (paintGraph(), 570, isCyan).getY(), toY (-6.0, 20.0), 2.0);
}

TEST_F (VisualizationTest, AnyPartOfALongHistoryCanBeBroughtIntoTheGraph)
{
    // Music at the end of 45 minutes, of which the second minute is at -8 dB and the rest was never played.
    TestWindow window (display);
    const auto limiter = processor.getLimiter();

    // An entry stands for 20 ms, so 3000 to 5999 cover 60 to 120 s. Just the limited peak is
    // filled in, which is why output and reduction read as not available further down.
    for (uint64_t index = 3000; index < 6000; ++index)
        limiter->truePeakHistory.setValue (index, -8.0f);

    // Moves the play head there without playing: 129600000 samples, which still fit into an int.
    limiter->setPlayPosition (45 * 60 * 48000);
    processor.setThreshold (-5.0f);
    processor.setPostGain (5.2f);
    display.setThresholdValue (-5.0f);

    for (int repeat = 0; repeat < 4; ++repeat)
        play (musicLoop ("loop_amen_full", 48000.0));

    tick();
    window.takePicture ("visualisation");
    display.setEmphasisOnOutput (true);
    window.takePicture ("visualisation-output");
    display.setEmphasisOnOutput (false);
    EXPECT_TRUE (graph.getPreview().getOverview().isVisible());

    const auto click = [&] (juce::Point<int> position)
    {
        window.press (graph, position);
        window.release();
        tick();
        tick();
    };

    // The overview has 4.5 s to a pixel, so x 100 is 7.5 minutes, and half an hour centred there
    // is held at zero. On the strip, with 3 s to a pixel, x 30 is then 90 s, the middle of the
    // second minute.
    click ({ 100, 4 });
    click ({ 30, 30 });
    EXPECT_THAT (readOutAt (300).toStdString(),
                 testing::MatchesRegex ("01:..\\... Not Available -8\\.0dbTP Not Available"));
    EXPECT_NEAR (findInColumn (paintGraph(), 300, isCyan).getY(), toY (-8.0), 1.5);
}

TEST (HoverReadout, TheTimeLeavesOutTheHours)
{
    // 83456 ms past the hour: the last digit is cut off and not rounded, which would give .46.
    EXPECT_EQ (HoverReadout::makeTimeRow (3600000 + 83456).text, "01:23.45");
}
} // namespace morva
