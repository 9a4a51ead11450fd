/*
 * Sends tones and silence through the limiter and compares the audio, the meters and the histories
 * of 20 ms steps with values worked out by hand. Most tests go through feed, which cuts the audio
 * into blocks, collects what process gives back and flushes the histories, so that they can be
 * read at once. Tests that are about the background worker or the play head call process
 * themselves. Since the limiter holds audio back, a step is recorded only when its audio comes
 * out, and many tests append silence to push the last tone through.
 */
#include "engine/limiter/HistoryTruePeakBrickWallLimiter.h"

#include "engine/dsp/Decibels.h"
#include "tests/support/Measurements.h"
#include "tests/support/MessageLoop.h"

#include <gmock/gmock.h>

namespace morva::test
{

namespace
{
using Limiter = HistoryTruePeakBrickWallLimiter;
using testing::ElementsAre;

constexpr int blockSize = 512;
constexpr auto noValue = HistoryVector::noValue;

std::unique_ptr<Limiter> makeLimiter (double sampleRate = 48000.0, float thresholdDb = 0.0f)
{
    auto limiter = std::make_unique<Limiter> ((float) sampleRate, blockSize, 2, 9.0f, 4.0f);
    limiter->setThresholdImmediately (thresholdDb);
    return limiter;
}

/** Returns the samples that came out, one after the other. */
Audio feed (Limiter& limiter, Audio audio)
{
    // process works in place and returns how many samples are ready, which is fewer than went in
    // while the latency fills. Packing them from total onwards closes that gap, so the result
    // lines up with the input from its first sample and is shorter by the latency. As total can't
    // overtake start, no input is overwritten before it has been fed.
    int total = 0;

    for (int start = 0; start < audio.getNumSamples(); start += blockSize)
    {
        auto block = slice (audio, start, blockSize);
        const auto produced = limiter.process (block.getNumSamples(), block.getArrayOfWritePointers());

        for (int channel = 0; channel < audio.getNumChannels(); ++channel)
            audio.copyFrom (channel, total, block, channel, 0, produced);

        total += produced;
    }

    // Without this, the last steps might still be waiting for the worker when a test reads the
    // histories.
    limiter.flushHistory();
    return slice (audio, 0, total);
}

Audio tone (double seconds, double levelDb, double sampleRate = 48000.0)
{
    // The fades last 5 ms, 240 samples at 48000. A hard edge would spread a click into the
    // neighbouring steps and raise their peaks.
    return withFades (sine ({ sampleRate, seconds }, 997.0, levelDb), (int) (sampleRate / 200));
}
} // namespace

TEST (TruePeakLimiter, AtEveryRateItHoldsBackItsLatencyAndRecordsEveryStep)
{
    // At 11025, 44056 and 47952.5 a step of 20 ms is no whole number of samples: 220.5, 881.12 and
    // 959.05. Steps that were simply rounded would drift away from the audio.
    const std::pair<double, int> ratesAndFactors[] { { 8000, 8 },   { 11025, 8 }, { 22050, 8 },   { 32000, 6 },
                                                     { 44056, 5 },  { 44100, 5 }, { 47952.5, 5 }, { 48000, 4 },
                                                     { 88200, 3 },  { 96000, 2 }, { 176400, 2 },  { 192000, 1 },
                                                     { 352800, 1 }, { 384000, 1 } };

    for (const auto& [rate, factor] : ratesAndFactors)
    {
        SCOPED_TRACE (rate);
        EXPECT_EQ (Limiter::getOversamplingFactor ((float) rate), factor);

        const auto limiter = makeLimiter (rate);
        const auto input = withFades (sine ({ rate, 1.0 }, 997.0, -6.0), (int) (rate / 20));
        const auto output = feed (*limiter, input);

        EXPECT_EQ (input.getNumSamples() - output.getNumSamples(), limiter->getLatencySamples());
        // At -6 dB the tone stays below the threshold of 0 dB, so the output must be the input
        // itself, less the end that is held back.
        EXPECT_LT (nullDepthDb (output, input), -110.0);

        EXPECT_NO_THROW (limiter->rethrowHistoryFailure());
        EXPECT_GE (limiter->truePeakHistory.getSize(), limiter->getHistoryLengthMs() / 20 - 1);

        // The fade-in takes rate / 20 samples, which is 50 ms, so step 3, from 60 ms on, is the
        // first at full level.
        for (uint64_t step = 3; step < 30; ++step)
            EXPECT_NEAR (limiter->truePeakHistory.getValueAt (step), -6.0f, 0.02f) << step;
    }
}

TEST (TruePeakLimiter, PlayHeadAndLengthLeaveOutWhatTheLatencyHoldsBack)
{
    const auto limiter = makeLimiter();
    const auto latency = limiter->getLatencySamples();
    // The first single block must stay wholly inside the latency, or the zeros expected after it
    // would be wrong.
    ASSERT_GT (latency, blockSize);

    auto silentBlock = silence ({ 48000.0, (double) blockSize / 48000.0 });
    uint64_t fed = 0;

    const auto play = [&] (int numBlocks)
    {
        // process overwrites its buffer, so each call gets a fresh copy of the silence.
        for (int block = 0; block < numBlocks; ++block, fed += blockSize)
            limiter->process (blockSize, Audio (silentBlock).getArrayOfWritePointers());
    };

    const auto toMs = [] (uint64_t samples) { return samples * 1000 / 48000; };

    play (1);
    EXPECT_EQ (limiter->getPlayPositionMs(), 0u);
    EXPECT_EQ (limiter->getHistoryLengthMs(), 0u);

    play (20);
    const auto heard = fed - (uint64_t) latency;
    EXPECT_EQ (limiter->getPlayPositionMs(), toMs (heard));
    EXPECT_EQ (limiter->getHistoryLengthMs(), toMs (heard));

    // Stopped, the head shows the transport's own position, and nothing grows.
    limiter->stopRecording();
    // The 5 blocks fed from here on move fed but not the transport, which stays at 21 * 512 =
    // 10752 samples, or 224 ms.
    const auto stoppedAt = fed;
    play (5);
    EXPECT_EQ (limiter->getPlayPositionMs(), toMs (stoppedAt));
    EXPECT_EQ (limiter->getHistoryLengthMs(), toMs (heard));

    // Started again, it waits until the latency has filled once more, and then moves on with the audio.
    limiter->startRecording();
    play (1);
    EXPECT_EQ (limiter->getPlayPositionMs(), toMs (stoppedAt));

    play (20);
    // 21 blocks have gone in since the start, and the latency's share of them is still held back.
    // By now the head is past the old end of the history, so the two agree again.
    EXPECT_EQ (limiter->getPlayPositionMs(), toMs (stoppedAt + 21 * blockSize - (uint64_t) latency));
    EXPECT_EQ (limiter->getHistoryLengthMs(), limiter->getPlayPositionMs());
}

TEST (TruePeakLimiter, HistoriesAndMetersTellWhatWasDone)
{
    const auto limiter = makeLimiter (48000.0, -6.0f);
    limiter->setOutputGain (2.0f);

    auto input = join (silence ({ 48000.0, 0.2 }), sine ({ 48000.0, 1.0 }, 997.0, 0.0));
    // The second channel is 20 dB quieter and by itself far below the threshold. It still gets the
    // first channel's 6.05 dB of reduction, which takes it to -26.05 dB, and to -24.05 dB with the
    // output gain.
    input.applyGain (1, 0, input.getNumSamples(), 0.1f);
    feed (*limiter, input);

    EXPECT_EQ (limiter->truePeakHistory.getValueAt (2), minusInfinityDb);
    EXPECT_EQ (limiter->gainReductionHistory.getValueAt (2), 0.0f);

    // Step 50 lies at 1.0 s, inside the tone. The tone comes in at 0 dB and is held at -6.05 dB;
    // truePeakHistory shows it before the output gain of 2 dB and truePeakOutputHistory after it.
    EXPECT_NEAR (limiter->truePeakHistory.getValueAt (50), -6.05f, 0.03f);
    EXPECT_NEAR (limiter->gainReductionHistory.getValueAt (50), 6.05f, 0.03f);
    EXPECT_NEAR (limiter->truePeakOutputHistory.getValueAt (50), -4.05f, 0.03f);
    EXPECT_EQ (limiter->thresholdHistory.getValueAt (50), -6.0f);

    EXPECT_NEAR (limiter->getTruePeakLevel(), -6.05f, 0.03f);
    EXPECT_NEAR (limiter->getGainReduction(), 6.05f, 0.03f);
    EXPECT_NEAR (limiter->getTruePeakOutputLevel(), -4.05f, 0.03f);
    EXPECT_NEAR (limiter->getChannelTruePeakLevel (1), -26.05f, 0.03f);
    EXPECT_NEAR (limiter->getChannelGainReduction (1), 6.05f, 0.03f);
    EXPECT_NEAR (limiter->getChannelTruePeakOutputLevel (1), -24.05f, 0.03f);

    EXPECT_EQ (limiter->getHistoryLengthMs(), (57600u - (uint64_t) limiter->getLatencySamples()) / 48);
    EXPECT_EQ (limiter->getPlayPositionMs(), limiter->getHistoryLengthMs());
    // The output reaches -4.05 dB, above the threshold of -6 dB, and still counts as no over.
    EXPECT_THAT (limiter->overRanges.getRanges(), testing::IsEmpty());
}

TEST (TruePeakLimiter, WorkerFillsTheMetersByItself)
{
    const auto limiter = makeLimiter();
    // 10 ms of 1000 Hz are 10 whole cycles, so the repeated blocks join into one unbroken tone.
    // feed would not do here, because its flush would take over the worker's part.
    auto audio = sine ({ 48000.0, 0.01 }, 1000.0, -6.0);

    for (int block = 0; block < 30; ++block)
        limiter->process (audio.getNumSamples(), Audio (audio).getArrayOfWritePointers());

    EXPECT_TRUE (waitUntil ([&] { return std::abs (limiter->getTruePeakLevel() + 6.0f) < 0.02f; }));
}

TEST (TruePeakLimiter, StepInWhichTheThresholdFallsShowsTheHigherValue)
{
    const auto limiter = makeLimiter (48000.0, -3.0f);
    feed (*limiter, tone (0.2, -20.0));
    // The size is the index of the first step not yet recorded, which is the one that the change
    // falls into.
    const auto step = limiter->thresholdHistory.getSize();

    limiter->setThreshold (-6.0f);
    feed (*limiter, tone (0.2, -20.0));

    EXPECT_EQ (limiter->thresholdHistory.getValueAt (step), -3.0f);
    EXPECT_EQ (limiter->thresholdHistory.getValueAt (step + 2), -6.0f);
}

TEST (TruePeakLimiter, OversAreMarkedWhereTheyHappenedAndCarriedToAnotherRate)
{
    const auto limiter = makeLimiter();
    limiter->setOutputGain (6.0f);
    feed (*limiter, join (join (tone (0.2, -20.0), tone (0.1, -3.0)), tone (0.3, -20.0)));
    // The loud tone fills steps 10 to 14 and reaches +3 dB with the output gain. Each verdict is
    // placed where its step ends, so the range begins at 11 * 960, and the first quiet verdict, at
    // 16 * 960, closes it one sample earlier.
    EXPECT_THAT (limiter->overRanges.getRanges(), ElementsAre (PositionRange { 11 * 960, 16 * 960 - 1 }));

    const auto successor = makeLimiter (88200.0);
    successor->continueHistoryOf (*limiter);

    // The steps keep their numbers, and only their length in samples changes, from 960 to 1764.
    EXPECT_THAT (successor->overRanges.getRanges(), ElementsAre (PositionRange { 11 * 1764, 16 * 1764 - 1 }));
    EXPECT_NEAR ((double) successor->getHistoryLengthMs(), (double) limiter->getHistoryLengthMs(), 1.0);

    feed (*successor, tone (0.4, -10.0, 88200.0));
    EXPECT_NEAR (successor->truePeakHistory.getValueAt (12), -3.0f, 0.02f);

    // The seam between the two limiters lies below step 30, as the first one was fed 0.6 s. A step
    // lost there would show up as noValue.
    for (uint64_t step = 0; step < 45; ++step)
        EXPECT_NE (successor->truePeakHistory.getValueAt (step), noValue) << step;
}

TEST (TruePeakLimiter, AfterAJumpRecordingResumesOnTheGrid)
{
    const auto limiter = makeLimiter();
    EXPECT_FALSE (limiter->setPlayPosition (0));
    // 48 samples are 1 ms, so the jump lands inside step 100, which is then not heard in full and
    // stays empty. Recording begins with step 101, and 48 + 39 * 48 = 1920 samples put the tone at
    // the start of step 102.
    EXPECT_TRUE (limiter->setPlayPosition (100 * 960 + 48));

    // The tone fills exactly the step that starts 39 ms after the jump.
    feed (*limiter, join (join (silence ({ 48000.0, 0.039 }), tone (0.02, -6.0)), silence ({ 48000.0, 0.2 })));

    EXPECT_EQ (limiter->truePeakHistory.getValueAt (100), noValue);
    EXPECT_LT (limiter->truePeakHistory.getValueAt (101), -60.0f);
    EXPECT_NEAR (limiter->truePeakHistory.getValueAt (102), -6.0f, 0.05f);
    EXPECT_LT (limiter->truePeakHistory.getValueAt (103), -60.0f);
}

TEST (TruePeakLimiter, AJumpWhileAudioIsHeldBackMeasuresEachPlaceWhereItWasPlayed)
{
    // What is played between two jumps that come closer than the audio held back is measured nowhere.
    for (const bool isJumpingTwice : { false, true })
    {
        SCOPED_TRACE (isJumpingTwice);
        const auto limiter = makeLimiter();
        // The tone covers steps 0 to 24, but its end is still held back when the jump comes. It
        // has to be recorded at its old place while the audio after the jump is already going in.
        feed (*limiter, tone (0.5, -6.0));
        ASSERT_TRUE (limiter->setPlayPosition (100 * 960));

        if (isJumpingTwice)
        {
            feed (*limiter, tone (0.01, 0.0));
            ASSERT_TRUE (limiter->setPlayPosition (200 * 960));
        }

        // The tone fills exactly the step that starts 40 ms after the jump.
        feed (*limiter, join (join (silence ({ 48000.0, 0.04 }), tone (0.02, -20.0)), silence ({ 48000.0, 0.2 })));
        const uint64_t place = isJumpingTwice ? 200 : 100;

        for (uint64_t step = 20; step < 25; ++step)
            EXPECT_NEAR (limiter->truePeakHistory.getValueAt (step), -6.0f, 0.05f) << step;

        EXPECT_EQ (limiter->truePeakHistory.getValueAt (25), noValue);
        EXPECT_LT (limiter->truePeakHistory.getValueAt (place + 1), -60.0f);
        EXPECT_NEAR (limiter->truePeakHistory.getValueAt (place + 2), -20.0f, 0.05f);
        EXPECT_LT (limiter->truePeakHistory.getValueAt (place + 3), -60.0f);
        // A peak near 0 dB here would mean that the tone between the two jumps had been recorded
        // somewhere.
        EXPECT_LT (limiter->truePeakHistory.getOverallMaximum().value, -5.0f);
    }
}

TEST (TruePeakLimiter, AStopAndAStartMeasureWhatIsHeldBackAsBeforeThem)
{
    // Stopped for less than is held back, for a time off the grid of steps, and for whole steps.
    for (const double stoppedSeconds : { 0.005, 0.013, 0.1 })
    {
        SCOPED_TRACE (stoppedSeconds);
        const auto limiter = makeLimiter();
        // This ends exactly where step 25 starts. Time spent stopped must not shift the grid, so
        // the quiet tone belongs in step 27 however long the stop was.
        feed (*limiter, tone (0.5, -6.0));

        limiter->stopRecording();
        feed (*limiter, tone (stoppedSeconds, 0.0));
        limiter->startRecording();

        // The tone fills exactly the step that starts 40 ms after the start.
        feed (*limiter, join (join (silence ({ 48000.0, 0.04 }), tone (0.02, -20.0)), silence ({ 48000.0, 0.2 })));

        for (uint64_t step = 20; step < 25; ++step)
            EXPECT_NEAR (limiter->truePeakHistory.getValueAt (step), -6.0f, 0.05f) << step;

        EXPECT_LT (limiter->truePeakHistory.getValueAt (26), -60.0f);
        EXPECT_NEAR (limiter->truePeakHistory.getValueAt (27), -20.0f, 0.05f);
        EXPECT_LT (limiter->truePeakHistory.getValueAt (28), -60.0f);
        // The tone of 0 dB that came in while stopped must not reach the history, even where it
        // shares the latency with audio that must.
        EXPECT_LT (limiter->truePeakHistory.getOverallMaximum().value, -5.0f);
    }
}

TEST (TruePeakLimiter, WhileStoppedOnlyTheMetersMove)
{
    const auto limiter = makeLimiter();

    // Stopped before the worker can have seen the last steps, as at the end of an offline render.
    auto block = sine ({ 48000.0, 0.01 }, 1000.0, -20.0);

    for (int i = 0; i < 50; ++i)
        limiter->process (block.getNumSamples(), Audio (block).getArrayOfWritePointers());

    limiter->stopRecording();
    limiter->setThreshold (-3.0f);
    feed (*limiter, sine ({ 48000.0, 0.5 }, 997.0, -6.0));

    EXPECT_NEAR (limiter->getTruePeakLevel(), -6.0f, 0.02f);
    // 50 blocks of 480 samples make 24000 samples, or 500 ms, which are 25 steps at most. The
    // second tone adds nothing to either.
    EXPECT_EQ (limiter->getPlayPositionMs(), 500u);
    EXPECT_GE (limiter->truePeakHistory.getSize(), limiter->getHistoryLengthMs() / 20);
    EXPECT_LE (limiter->truePeakHistory.getSize(), 25u);
    EXPECT_LT (limiter->truePeakHistory.getOverallMaximum().value, -19.0f);

    // The threshold line follows the control on the step where the transport stands.
    const auto standingStep = limiter->truePeakHistory.getSize();
    EXPECT_EQ (limiter->thresholdHistory.getSize(), standingStep);
    // The last step already recorded is overwritten with the new threshold; no step is added for
    // it.
    EXPECT_EQ (limiter->thresholdHistory.getValueAt (standingStep - 1), -3.0f);
}

TEST (TruePeakLimiter, ResetsDoNotLetTheHistoryFallBehindThePosition)
{
    const auto limiter = makeLimiter();

    // A loss too small to see after one reset adds up over ten, until the history is short of the
    // position by whole steps.
    for (int i = 0; i < 10; ++i)
    {
        limiter->reset();
        feed (*limiter, tone (0.2, -6.0));
    }

    EXPECT_GE (limiter->truePeakHistory.getSize(), limiter->getHistoryLengthMs() / 20);
}

} // namespace morva::test
