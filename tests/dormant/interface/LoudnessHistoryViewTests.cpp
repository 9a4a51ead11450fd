/*
 * Feeds tones and music to a loudness meter and checks how the history view draws them, marks them
 * with bars and describes them under the pointer. A test adjusts the settings, measures, and then
 * reads pixels or the read-out. The fixture creates the meter at the first measurement, and the
 * view follows the fixture's own pointer to it, so a meter can be swapped or missing while the
 * view lives on. The newest value lies at the right edge and a pixel covers 50 ms, which turns the
 * length of a signal into the columns to probe.
 */
#include "dormant/interface/history/LoudnessHistoryView.h"

#include "tests/support/PictureProbes.h"
#include "tests/support/Signals.h"
#include "tests/support/TestWindow.h"

namespace morva
{
using namespace test;

namespace
{
constexpr juce::uint32 red = 0xffd92343, yellow = 0xffffe151, green = 0xff39a20c;
constexpr int blockSize = 480;

using Measure = LoudnessHistoryView::Measure;

// The empty entry stands for a view without an emphasised measure.
const std::optional<Measure> displayModes[] {
    {}, Measure::rms, Measure::truePeak, Measure::momentary, Measure::shortTerm
};

/** A graph 400 pixels high and 20 seconds wide, on a meter whose momentary loudness should lie from -20 to -10 LUFS.

    The meter is mono, so that a tone of 1 kHz reads 3 dB lower in loudness and RMS level than in true peak.
*/
struct LoudnessHistoryViewTest : testing::Test
{
    LoudnessHistoryViewTest()
    {
        settings.numChannels = 1;
        settings.momentaryBand = { -20.0f, -10.0f };
        settings.truePeakThresholdDb = -3.0f;
        settings.shortTermThresholdLufs = -6.0f;
        view.setSize (400, 500);
    }

    void measure (Audio audio)
    {
        // The settings take effect here, so a test must change them before its first measurement
        // or reset the pointer to get a new meter.
        if (meter == nullptr)
            meter = std::make_shared<LoudnessMeter> (settings);

        // Only whole blocks of 480 samples are fed. A shorter remainder at the end is dropped.
        for (int start = 0; start + blockSize <= audio.getNumSamples(); start += blockSize)
        {
            Audio block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start, blockSize);
            meter->processAndCollect (blockSize, block.getArrayOfWritePointers());
        }

        view.refresh();
    }

    void measureTone (double seconds, double peakDb, double frequencyHz = 1000.0)
    {
        measure (sine ({ 48000.0, seconds, 1 }, frequencyHz, peakDb));
    }

    /** Five seconds each: too quiet, in the band, too loud, and over both thresholds. */
    void measureStaircase()
    {
        // Loudness reads 3 dB below these peaks: -27 is under the band, -15 within it, and -8
        // above it but below both thresholds. The last step has -4 LUFS against a threshold of -6
        // and a true peak of -1 against -3. Each step fills 100 of the 400 columns.
        for (const auto peakDb : { -24.0, -12.0, -5.0, -1.0 })
            measureTone (5.0, peakDb);
    }

    /** The value rows, each followed by a sign for its marker. */
    juce::String readOutAt (int x) const
    {
        juce::StringArray texts;

        // The marker's value picks the sign: = for a good value, ! for one over its threshold, ^
        // and v for one above or below the band. Looping over a member of the temporary read-out
        // keeps the whole of it alive until the loop ends.
        for (const auto& row : view.getReadoutAt (x).value_or (HoverReadout()).rows)
            texts.add (row.text + " !=^v"[static_cast<int> (row.marker)]);

        // Joins from index 1, which leaves out the first row. The rest come in the order
        // momentary, short-term, true peak and RMS.
        return texts.joinIntoString (" ", 1);
    }

    juce::Image paintWithOnly (std::optional<Measure> shown, std::optional<Measure> emphasised = {})
    {
        // An empty optional equals no measure, so passing one hides all four. An emphasised
        // measure is drawn even so.
        for (const auto each : { Measure::rms, Measure::truePeak, Measure::momentary, Measure::shortTerm })
            view.setShown (each, each == shown);

        view.setDisplayMode (emphasised);
        view.refresh();
        return paintToImage (view);
    }

    /** The heights at which a picture differs from one without any series. */
    juce::Range<int> findSeries (const juce::Image& picture, int x)
    {
        // This hides all the series in the view, so the picture to examine must be painted before
        // the call. Where nothing differs, the range comes back empty.
        const auto blank = paintWithOnly ({});
        juce::Rectangle<int> found;

        for (int y = HistoryView::graphTop; y < picture.getHeight(); ++y)
            if (picture.getPixelAt (x, y) != blank.getPixelAt (x, y))
                found = found.getUnion ({ x, y, 1, 1 });

        return { found.getY(), found.getBottom() };
    }

    // The graph's 400 pixels end at 500. A level of 0 dB lies at 100, and -16 dB, a tenth of the
    // height, at 460.
    static double toY (double levelDb) { return 500.0 - 400.0 * std::pow (10.0, levelDb / 16.0); }

    LoudnessMeter::Settings settings;
    std::shared_ptr<LoudnessMeter> meter;
    std::shared_ptr<ScalingValueConverter> converter = std::make_shared<ScalingValueConverter> (16.0f, 50.0f);
    LoudnessHistoryView view { converter, meter };
};
} // namespace

TEST_F (LoudnessHistoryViewTest, EveryModeDrawsEveryMeasureAtItsHeight)
{
    // A second after a burst of ten times the power, only the short-term loudness still holds it: 2.5 times the power.
    measureTone (5.0, -10.0);
    measureTone (0.5, 0.0);
    measureTone (2.0, -10.0);
    // This column lies 19 pixels, or 0.95 s, before the end and so about a second after the burst.
    // The short-term window of 3 s then holds 0.5 s at ten times the power and 2.5 s at the plain
    // one: (5 + 2.5) / 3 = 2.5, or 4 dB more than -13.01.
    constexpr int x = 381;

    struct Case
    {
        Measure measure;
        double levelDb;
        bool isArea;
    };

    const Case cases[] { { Measure::rms, -13.01, true },
                         { Measure::truePeak, -10.0, true },
                         { Measure::momentary, -13.01, false },
                         { Measure::shortTerm, -9.03, false } };

    for (const auto& each : cases)
    {
        SCOPED_TRACE (static_cast<int> (each.measure));

        const auto plain = paintWithOnly (each.measure);
        const auto emphasised = paintWithOnly ({}, each.measure);
        // Emphasising any other line dims this measure, so the short-term loudness needs a
        // different partner from the rest.
        const auto otherLine = each.measure == Measure::shortTerm ? Measure::momentary : Measure::shortTerm;
        const auto dimmed = paintWithOnly (each.measure, otherLine);

        for (const auto& picture : { plain, emphasised })
        {
            const auto heights = findSeries (picture, x);
            EXPECT_NEAR (heights.getStart(), toY (each.levelDb), 2.0);
            // An area reaches down to the bottom of the graph, while a line begins and ends at
            // about the same height.
            EXPECT_NEAR (heights.getEnd(), each.isArea ? 500.0 : toY (each.levelDb), 2.0);
        }

        const auto heights = findSeries (plain, x);
        const auto getBrightness = [&] (const juce::Image& picture)
        { return picture.getPixelAt (x, (heights.getStart() + heights.getEnd()) / 2).getBrightness(); };

        EXPECT_LT (getBrightness (dimmed), getBrightness (plain));
        EXPECT_EQ (getBrightness (emphasised) > getBrightness (plain), each.isArea) << "Only the areas are translucent";
    }
}

TEST_F (LoudnessHistoryViewTest, GainReductionComesAndGoesWithTheTruePeak)
{
    // Set before the first measurement, as the meter is built from these settings.
    settings.innerProcessor = std::make_shared<BrickWallLimiter> (192000.0f, 4 * 512, 1, 9.0f, 1.0001, 4.0f);
    settings.innerProcessor->setThreshold (-5.95f);
    measureTone (5.0, -1.0);

    const auto isPink = [] (juce::Colour pixel) { return pixel.getRed() > pixel.getGreen() + 50; };
    // Bringing a peak of -1 dB down to -5.95 takes about 5 dB. The pink hangs from the top of the
    // graph, so its lower end lies where a level of -5 dB would.
    EXPECT_NEAR (findInColumn (paintWithOnly (Measure::truePeak), 370, isPink, 100).getBottom(), toY (-5.0), 1.5);
    EXPECT_NEAR (findInColumn (paintWithOnly ({}, Measure::truePeak), 370, isPink, 100).getBottom(), toY (-5.0), 1.5);
    EXPECT_TRUE (findInColumn (paintWithOnly (Measure::momentary), 370, isPink, 100).isEmpty());

    // Above the true peak it lies on the bare background, so any dimming would show.
    EXPECT_EQ (paintWithOnly (Measure::truePeak).getPixelAt (370, 120),
               paintWithOnly (Measure::truePeak, Measure::momentary).getPixelAt (370, 120));
}

TEST_F (LoudnessHistoryViewTest, BarsMarkWhereTheSignalLeftItsBandAndWentOver)
{
    measureStaircase();

    for (const auto mode : displayModes)
    {
        SCOPED_TRACE (static_cast<int> (mode.value_or (Measure (-1))));
        view.setDisplayMode (mode);
        view.refresh();
        const auto picture = paintToImage (view);

        // The momentary loudness takes a few pixels to follow a step.
        const auto expectBar = [&] (juce::Rectangle<int> area, juce::uint32 colour, int left, int right, int top)
        {
            // Follows a step late, hence the 7 pixels of tolerance sideways, while the height of
            // the bar is exact.
            const auto bar = findPixels (picture, area, isColour (colour, 30));
            EXPECT_NEAR (bar.getX(), left, 7);
            EXPECT_NEAR (bar.getRight(), right, 7);
            EXPECT_EQ (bar.getY(), top);
            EXPECT_EQ (bar.getHeight(), 5);
        };

        expectBar ({ 0, 50, 150, 50 }, yellow, 0, 100, 87);
        // Searched from 150 on, to keep the first yellow bar out of the result. In the last 100
        // columns the momentary loudness is above its band too, but there the bar is red.
        expectBar ({ 150, 50, 250, 50 }, yellow, 200, 300, 87);
        expectBar ({ 0, 50, 400, 50 }, red, 300, 400, 87);
    }

    // On the strip the scope's fade lies over them.
    const auto strip = paintToImage (view.getPreview());
    EXPECT_TRUE (isColour (yellow, 50) (strip.getPixelAt (250, 2)));
    EXPECT_TRUE (isColour (red, 50) (strip.getPixelAt (350, 2)));
}

TEST_F (LoudnessHistoryViewTest, TheReadOutGivesEachMeasureWithItsVerdict)
{
    measureStaircase();

    for (const auto mode : displayModes)
    {
        SCOPED_TRACE (static_cast<int> (mode.value_or (Measure (-1))));
        view.setDisplayMode (mode);
        view.refresh();

        // Columns 90, 190 and 390 lie 4.5 s into their steps, by which time the short-term window
        // of 3 s holds nothing of the step before.
        EXPECT_EQ (readOutAt (90), "-27.0LUFSv -27.0LUFS= -24.0dbTP= -27.0dbFS=");
        EXPECT_EQ (readOutAt (190), "-15.0LUFS= -15.0LUFS= -12.0dbTP= -15.0dbFS=");
        EXPECT_EQ (readOutAt (390), "-4.0LUFS^ -4.0LUFS! -1.0dbTP! -4.0dbFS=");
        EXPECT_THAT (readOutAt (1).toStdString(), testing::EndsWith ("Not Available="))
            << "The RMS window is not full yet";
    }

    // With a reference offset, loudness turns relative and gets a sign: -27 + 18 = -9 and -15 + 18
    // = +3. True peak and RMS stay absolute, and the verdicts don't change.
    converter->setReferenceOffset (18.0f);
    EXPECT_EQ (readOutAt (90), "-9.0LUv -9.0LU= -24.0dbTP= -27.0dbFS=");
    EXPECT_EQ (readOutAt (190), "+3.0LU= +3.0LU= -12.0dbTP= -15.0dbFS=");
}

TEST_F (LoudnessHistoryViewTest, TheReadOutNamesTheMetersUnits)
{
    struct Case
    {
        uint32_t kind;
        juce::String absolute, relative;
    };

    // Kind 5 has no units of its own and reads like kind 0.
    const Case cases[] { { 0, "LUFS", "LU" }, { 1, "LKFS", "LK" }, { 2, "DBFSLEQM", "DBLEQM" }, { 5, "LUFS", "LU" } };

    for (const auto& each : cases)
    {
        SCOPED_TRACE (each.kind);
        // Makes measure() build a new meter, since the old one was built with the units of the
        // round before.
        meter = nullptr;
        settings.units.absoluteKind = settings.units.relativeKind = each.kind;
        measureTone (5.0, -12.0);

        // The converter outlives the rounds and still holds the offset of the last one. At 0 the
        // absolute units return.
        converter->setReferenceOffset (0.0f);
        EXPECT_EQ (readOutAt (390), "-15.0" + each.absolute + "= -15.0" + each.absolute + "= -12.0dbTP= -15.0dbFS=");

        converter->setReferenceOffset (16.0f);
        EXPECT_EQ (readOutAt (390), "+1.0" + each.relative + "= +1.0" + each.relative + "= -12.0dbTP= -15.0dbFS=");
    }
}

TEST_F (LoudnessHistoryViewTest, TheReadOutsMarkersPointOutOfTheBand)
{
    measureStaircase();
    TestWindow window (view);

    for (const auto& [pointerX, isAbove] : { std::pair { 80, false }, { 280, true } })
    {
        const ScopedHover hover (view, { pointerX, 300 });
        const auto picture = paintToImage (view);
        // The read-out lies to the right of a pointer near the left edge, otherwise to its left,
        // and its markers move along with it.
        const auto x = pointerX < 90 ? pointerX + 82 : pointerX - 18;
        const auto getYellowWidth = [&] (int y) {
            return findPixels (picture, { x, y, 8, 1 }, isColour (yellow, 30)).getWidth();
        };

        // A marker that is wider at row 135 than at 130 has its tip on top and so points upwards.
        EXPECT_EQ (getYellowWidth (135) > getYellowWidth (130), isAbove);
        EXPECT_GE (getYellowWidth (isAbove ? 135 : 129), 6);
        EXPECT_TRUE (isColour (green) (picture.getPixelAt (x + 4, 174)));
    }
}

TEST_F (LoudnessHistoryViewTest, RangesKeepTheirPlaceBeyondWhat32BitsCanCount)
{
    // At 48 kHz that is after 24 hours and 51 minutes. A wrapped position would land in the first minute.
    measureTone (20.0, -12.0);

    // A step of 20 ms is 960 samples. The 500 extra steps put this 10 s past the point where 32
    // bits wrap, so a wrapped position would land 10 s into the measured tone, in plain sight.
    constexpr Milliseconds overMs = ((Milliseconds { 1 } << 32) / 960 + 500) * 20;

    // The time is widened before it is multiplied by 48 samples per millisecond, which keeps the
    // product in 64 bits. Each point of 0 dB is over the threshold of -3.
    for (Milliseconds timeMs = overMs; timeMs <= overMs + 1000; timeMs += 20)
        meter->storeTruePeakPoint ({ static_cast<uint64_t> (timeMs) * 48, 0.0f });

    view.refresh();
    EXPECT_TRUE (findPixels (paintToImage (view), { 400, 100 }, isColour (red, 50)).isEmpty());

    // No test can measure for that long, so the view's bars and its read-out's lookup are taken there by hand.
    RangeBars bars (juce::Colours::white);
    bars.setSource ([&] (PositionRange stretch, uint64_t gap)
                    { return joinRanges (meter->getOverThresholdRanges(), stretch, gap); });

    // At 50 ms a pixel the range starts 2000 ms, or 40 pixels, before the end and stops 20 before
    // it. In a picture 100 wide that is 60 to 80.
    const TimeWindow window { overMs + 2000, 50.0f, 100 };
    bars.update (window.getStartMs(), window.endMs, 48000.0f);

    juce::Image picture (juce::Image::ARGB, 100, 5, true);
    juce::Graphics g (picture);
    bars.draw (
        g, [&] (Milliseconds timeMs) { return window.getX (timeMs); }, 0.0f, 5.0f, 2.0f);

    EXPECT_EQ (findPixels (picture, picture.getBounds(), &juce::Colour::isOpaque), juce::Rectangle<int> (60, 0, 20, 5));
    EXPECT_TRUE (meter->getTruePeakOvers().contains (HoverReadout::getRangePosition (overMs + 500, 48000.0f)));
}

TEST_F (LoudnessHistoryViewTest, FollowsItsOwnersPointerFromMeterToMeter)
{
    // Without a meter the view must still refresh, and it has no read-out to give.
    view.refresh();
    EXPECT_EQ (readOutAt (390), "");

    settings.numChannels = 2;
    settings.momentaryBand = { -20.0f, -7.0f };
    settings.truePeakThresholdDb = -0.5f;
    settings.units.absoluteKind = 1;

    for (const auto* loop : { "loop_amen_full", "loop_garzul", "loop_safari" })
        measure (musicLoop (loop, 48000.0));

    TestWindow window (view);
    const ScopedHover hover (view, { 250, 300 });
    window.takePicture ("loudness-view");
    EXPECT_THAT (readOutAt (250).toStdString(), testing::HasSubstr ("LKFS"));

    for (const auto each : { Measure::rms, Measure::truePeak, Measure::momentary, Measure::shortTerm })
    {
        view.setDisplayMode (each);
        window.takePicture ("loudness-view-mode-" + juce::String (static_cast<int> (each) + 1));
    }

    // The view is told nothing of the new meter. It must find it through the shared pointer at the
    // next refresh and drop the old history.
    meter = std::make_shared<LoudnessMeter> (settings);
    EXPECT_TRUE (findSeries (paintWithOnly (Measure::truePeak), 200).isEmpty());
}
} // namespace morva
