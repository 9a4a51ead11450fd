/*
 * Checks the adapters that let a preview strip read its history and live values from a limiter, a
 * clipper, a dynamics processor or a loudness meter. The tests that follow a processor build the
 * sources while there is none and expect fallback values, then create the processor and play a
 * tone through it. The same sources must now deliver its levels and the strip must draw them. This
 * works because the sources look the processor up whenever they are asked, instead of keeping the
 * one they started with.
 */
#include "dormant/interface/history/ProcessorSources.h"

#include "tests/support/PictureProbes.h"
#include "tests/support/Pictures.h"
#include "tests/support/Signals.h"
#include "visualisation/LimiterSources.h"
#include "visualisation/PreviewSection.h"

namespace morva
{
using namespace test;

namespace
{
constexpr float minusInfinity = -std::numeric_limits<float>::infinity();
constexpr int blockSize = 480;

/** Five seconds of a tone at -8 dB. */
template <typename Process>
void playTone (Process process)
{
    auto tone = sine ({ 48000.0, 5.0 }, 1000.0, -8.0);

    // Five seconds make 500 whole blocks, so the last one doesn't run past the end of the tone.
    for (int start = 0; start < tone.getNumSamples(); start += blockSize)
    {
        Audio block (tone.getArrayOfWritePointers(), 2, start, blockSize);
        process (block.getArrayOfWritePointers());
    }
}

/** What a series gives without a processor, or before its recent values have any. */
void expectSilent (const std::vector<SeriesSource>& series)
{
    for (const auto& source : series)
        EXPECT_EQ (source(), minusInfinity);
}

/** A strip on some sources, with one white series. */
struct Strip
{
    Strip (const HistorySources& historySources, const SeriesSource& liveValue) : sources (historySources)
    {
        section.addSeries ({ &path, liveValue, true, juce::Colours::white, juce::Colours::white });
        section.setSize (200, 50);
        path.setSize (200, 100, 200);
    }

    juce::Rectangle<int> findSeries (const juce::String& pictureName)
    {
        // The strip takes in new values only when refreshed, so this comes before the picture.
        section.refresh();

        // Clear of the scope's outline and grips.
        return findPixels (savePicture (section, pictureName), { 20, 2, 60, 46 }, isColour (0xffffffff));
    }

    // To be called while there is no processor. The sources must then answer with fixed values
    // instead of failing, and the strip must stay blank.
    void expectEmpty (const std::vector<SeriesSource>& series)
    {
        expectSilent (series);
        EXPECT_EQ (sources.sampleRate(), 44800.0f);
        EXPECT_EQ (sources.playPosition(), 0);
        EXPECT_EQ (sources.historyLength(), 0);
        EXPECT_FALSE (sources.hasHistoryBetween (0, 10000));
        EXPECT_TRUE (findSeries ("preview-strip-empty").isEmpty());
    }

    void expectTone (const std::shared_ptr<const HistoryVector>& history, double levelDb, const juce::String& name)
    {
        // The drawn curve comes from this history, separately from the live values that the
        // sources give.
        path.setSource (history);

        // The strip is 50 pixels high and its scaling is 16, so -8 dB fills 0.316 of the height
        // and its top lies at 34.2. A level of -10 dB gives 38.1.
        EXPECT_NEAR (findSeries ("preview-strip-" + name).getY(), 50.0 - 50.0 * std::pow (10.0, levelDb / 16.0), 1.2);
        EXPECT_NEAR (section.getScope().getRight(), 100, 1);
        EXPECT_EQ (sources.sampleRate(), 48000.0f);
        EXPECT_TRUE (sources.hasHistoryBetween (0, 10000));
        // A stretch far beyond the end of the tone holds nothing.
        EXPECT_FALSE (sources.hasHistoryBetween (600000, 700000));
    }

    const HistorySources sources;
    const std::shared_ptr<ScalingValueConverter> converter = std::make_shared<ScalingValueConverter> (16.0f, 50.0f);
    GraphPath path { converter };
    // Declared last, as it is built from the sources and the converter and later given the address
    // of the path. It is therefore also the first to be destroyed.
    PreviewSection section { sources, converter };
};

void expectLevels (const std::vector<SeriesSource>& series, const std::vector<float>& levelsDb)
{
    std::vector<float> values;

    for (const auto& source : series)
        values.push_back (source());

    // The values must match in number and order, each to within 0.1 dB.
    EXPECT_THAT (values, testing::Pointwise (testing::FloatNear (0.1f), levelsDb));
}
} // namespace

TEST (ProcessorSources, AStripFollowsALimiter)
{
    std::shared_ptr<HistoryTruePeakBrickWallLimiter> limiter;
    // Captures the variable by reference, so the limiter assigned further down is found without
    // new sources.
    const LimiterSources sources ([&] { return limiter; });
    Strip strip (sources.history, sources.truePeak);
    strip.expectEmpty ({ sources.truePeak, sources.threshold, sources.gainReduction, sources.truePeakOutput });

    limiter = std::make_shared<HistoryTruePeakBrickWallLimiter> (48000.0f, blockSize, 2, 9.0f, 4.0f);
    limiter->setThreshold (-10.0f);
    playTone ([&] (auto channels) { limiter->process (blockSize, channels); });
    limiter->flushHistory();

    // The braces build a shared pointer that points at the history but owns the limiter, which
    // thus lives as long as the path uses it.
    strip.expectTone ({ limiter, &limiter->truePeakHistory }, -10.0, "limiter");
    // The tone of -8 dB meets a threshold of -10, so 2 dB are taken off and both peak series read
    // -10.
    expectLevels ({ sources.truePeak, sources.threshold, sources.gainReduction, sources.truePeakOutput },
                  { -10.0f, -10.0f, 2.0f, -10.0f });
}

TEST (ProcessorSources, AStripFollowsAClipper)
{
    std::shared_ptr<HistoryTruePeakClipper> clipper;
    const ClipperSources sources ([&] { return clipper; });
    Strip strip (sources.history, sources.outputPeak);
    strip.expectEmpty ({ sources.outputPeak, sources.gainReduction, sources.rms });

    clipper = std::make_shared<HistoryTruePeakClipper> (HistoryTruePeakClipper::Settings());
    // A new clipper has no recent values, which must read the same as having no clipper.
    expectSilent ({ sources.outputPeak, sources.gainReduction, sources.rms });
    playTone ([&] (auto channels) { clipper->process (blockSize, channels); });
    clipper->flushHistory();

    strip.expectTone ({ clipper, &clipper->getOutputPeakHistory() }, -8.0, "clipper");
    // The tone passes unclipped, so there is no reduction. The RMS level of a sine lies 3 dB below
    // its peak.
    expectLevels ({ sources.outputPeak, sources.gainReduction, sources.rms }, { -8.0f, 0.0f, -11.0f });
}

TEST (ProcessorSources, AStripFollowsADynamicsProcessor)
{
    std::shared_ptr<HistoryDynamicsProcessor> dynamics;
    const DynamicsSources sources ([&] { return dynamics; });
    Strip strip (sources.history, sources.level);
    strip.expectEmpty ({ sources.level, sources.threshold, sources.gainReduction });

    ChannelBuffers gain (2, blockSize), output (2, blockSize);
    dynamics = std::make_shared<HistoryDynamicsProcessor> (HistoryDynamicsProcessor::Settings());
    // The threshold is missing from this list because it is a setting and not something measured
    // from the audio.
    expectSilent ({ sources.level, sources.gainReduction });
    dynamics->setThreshold (-1.0f);
    // The gain and the output go to buffers of their own, which must hold two channels of a whole
    // block.
    playTone ([&] (auto channels) { dynamics->process (blockSize, 2, channels, channels, gain.get(), output.get()); });
    dynamics->flushHistory();

    strip.expectTone ({ dynamics, &dynamics->getLevelHistory() }, -8.0, "dynamics");
    // The threshold of -1 dB lies above the tone, so nothing is reduced.
    expectLevels ({ sources.level, sources.threshold, sources.gainReduction }, { -8.0f, -1.0f, 0.0f });
}

TEST (ProcessorSources, AStripFollowsALoudnessMeter)
{
    std::shared_ptr<LoudnessMeter> meter;
    // Takes the pointer itself where the other sources take a function. It is still null here, and
    // the meter assigned later must be seen through it.
    const LoudnessSources sources (meter);
    const std::vector<SeriesSource> series { sources.truePeak, sources.rms, sources.momentary, sources.shortTerm,
                                             sources.gainReduction };
    Strip strip (sources.history, sources.rms);
    strip.expectEmpty (series);

    meter = std::make_shared<LoudnessMeter> (LoudnessMeter::Settings());
    expectSilent (series);
    playTone ([&] (auto channels) { meter->processAndCollect (blockSize, channels); });

    strip.expectTone ({ meter, &meter->getRmsHistory() }, -11.0, "loudness");
    // Loudness adds the power of both channels, which lifts the two loudness values 3 dB above the
    // RMS level, back to -8.
    expectLevels ({ sources.truePeak, sources.rms, sources.momentary, sources.shortTerm },
                  { -8.0f, -11.0f, -8.0f, -8.0f });
}
TEST (ProcessorSources, AnEmptyProviderIsRefused)
{
    // A provider that returns null gives the fallback values, but calling an empty std::function
    // throws, and the sources let that exception through to the caller.
    EXPECT_THROW (LimiterSources ({}).history.playPosition(), std::bad_function_call);
    EXPECT_THROW (ClipperSources ({}).history.sampleRate(), std::bad_function_call);
    EXPECT_THROW (DynamicsSources ({}).level(), std::bad_function_call);
}
} // namespace morva
