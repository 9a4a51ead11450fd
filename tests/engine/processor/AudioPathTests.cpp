/*
 * Plays audio through the whole processor by way of a rig that stands in for the host, with its
 * block sizes, transport, bypass and position. Most tests compare the output with the input
 * shifted by the reported latency: a deep null proves that nothing was lost, repeated or changed.
 * The others read the levels, the last error or the histories of the current limiter.
 * createLimiter only makes a replacement, which takes over later, so tests that need it live play
 * on or wait.
 */
#include "tests/engine/processor/ProcessorRig.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/MessageLoop.h"

#include <gmock/gmock.h>

namespace morva::test
{

namespace
{
constexpr auto noValue = HistoryVector::noValue;

/** Never the same twice, so that a late or repeated stretch can't pass for the right one. */
Audio quietSweep (double seconds, double sampleRate = 48000.0)
{
    return withFades (sweep ({ sampleRate, seconds }, 100.0, 10000.0, -12.0), 2000);
}

Audio lastSamples (const Audio& audio, int length)
{
    return slice (audio, audio.getNumSamples() - length);
}
} // namespace

TEST (AudioPath, IsSilentUntilPrepared)
{
    ProcessorRig rig;
    // A tone at full scale goes in, and all 4800 samples must come out as exact zeros, without
    // this counting as an error.
    EXPECT_EQ (rig.play (fadedTone (0.1, 0.0)).getMagnitude (0, 4800), 0.0f);
    EXPECT_FALSE (rig.processor.getLastError().hasError);
}

TEST (AudioPath, BlocksOfAnyLengthComeOutAtTheReportedLatency)
{
    for (const auto numChannels : { 1, 2 })
    {
        ProcessorRig rig;
        rig.prepare (44100.0, 256, numChannels);

        const auto input = withFades (sweep ({ 44100.0, 1.0, numChannels }, 100.0, 10000.0, -12.0), 2000);
        // The processor is prepared for 256 samples, so 257 and 5000 have to be cut into pieces,
        // and 0 must do no harm. Seven blocks add up to 5545 samples, so one second goes through
        // the list almost eight times.
        const int lengths[] { 0, 1, 256, 257, 0, 5000, 31 };
        const auto output = rig.play (input, [&] (int block) { rig.blockSize = lengths[block % 7]; });

        EXPECT_LT (nullDepthDb (output, input, rig.getLatency()), -110.0);
        EXPECT_FALSE (rig.processor.getLastError().hasError);

        // The pieces of a long block must not look like jumps of the transport.
        for (uint64_t step = 0; step < 45; ++step)
            EXPECT_NE (rig.getLimiter()->truePeakHistory.getValueAt (step), noValue) << step;
    }
}

TEST (AudioPath, SettingsMadeAfterPreparingHoldFromTheFirstSample)
{
    ProcessorRig rig;
    rig.prepare (48000.0, 8192);
    rig.set (ParameterId::threshold, -12.0f);
    rig.set (ParameterId::postGain, -6.0f);

    // The tone is held at -12.05 dB and then lowered by 6 dB. The peak is taken over the whole
    // output, so a first block that still used the old settings would show.
    EXPECT_NEAR (peakDb (rig.play (fadedTone (0.5, 0.0))), -18.05, 0.05);
    EXPECT_EQ (rig.getLimiter()->thresholdHistory.getValueAt (0), rig.get (ParameterId::threshold));
}

TEST (AudioPath, InvalidSamplesReachNeitherTheOutputNorTheState)
{
    using Limits = std::numeric_limits<float>;

    for (const auto isBypassed : { false, true })
    {
        ProcessorRig rig;
        rig.prepare();
        rig.driveHard();
        rig.processor.setBypassed (isBypassed);

        auto input = fadedTone (2.0, -3.0);
        int position = 4000;

        for (const auto sample :
             { Limits::infinity(), -Limits::infinity(), Limits::quiet_NaN(), 1.0e9f, -Limits::max() })
        {
            // The bad samples land at 7001, 10002, 13003, 16004 and 19005, on alternating
            // channels. The stretch measured from 72000 on comes more than a second later, so a
            // filter or gain still upset by them would give a wrong level there.
            position += 3001;
            input.setSample (position % 2, position, sample);
        }

        const auto output = rig.play (input);
        EXPECT_LT (peakDb (output), -0.9);
        // Bypassed, the tone must come through at its own -3 dB; otherwise it is driven into the
        // limiter and held at -1.05 dB.
        EXPECT_NEAR (peakDb (slice (output, 72000, 9600)), isBypassed ? -3.0 : -1.05, 0.05);
    }
}

TEST (AudioPath, NothingAllocatesOnTheAudioThread)
{
    ProcessorRig rig;
    rig.prepare();
    rig.driveHard();

    const auto music = musicLoop ("loop_amen", 48000.0);
    const auto first = rig.getLimiter();
    size_t allocations = 0;

    // The run goes through the bypass (blocks 20 to 39), a stop (60 to 65) with a jump in it, a
    // replaced limiter (from 80) and, at every fifth block, one of 1500 samples.
    for (int number = 0; number < 120; ++number)
    {
        if (number == 80)
            rig.processor.createLimiter();

        auto block = slice (music, number * 512, number % 5 == 0 ? 1500 : 400);
        rig.processor.setBypassed (number >= 20 && number < 40);
        rig.isPlaying = number < 60 || number > 65;
        rig.timeInSamples += number == 62 ? 100000 : 0;

        // Only the calls made on the audio thread are counted. Slicing the music and creating the
        // limiter happen before the counter exists, as they may allocate.
        const AllocationCounter counter;
        rig.set (ParameterId::threshold, (float) -(number % 7));
        rig.set (ParameterId::maximizer, (float) (number / 10 % 2));
        rig.processBlock (block);
        allocations += counter.getCount();
    }

    EXPECT_EQ (allocations, 0u);
    // Had the replacement not gone live within the loop, its takeover would not have been counted
    // at all.
    EXPECT_NE (rig.getLimiter(), first);
}

//==============================================================================
TEST (Bypass, FadesToTheDrySignalAfterItsRunIn)
{
    ProcessorRig rig;
    rig.prepare();
    rig.set (ParameterId::postGain, -12.0f);

    constexpr int requestBlock = 20;
    const auto input = sine ({ 48000.0, 1.0 }, 50.0, -6.0);
    const auto output = rig.play (input, [&] (int block) { rig.processor.setBypassed (block >= requestBlock); });

    // The processed path is left only after a run-in of the latency plus 2400 samples, rounded up
    // to the start of the next block. The integer division followed by + 1 does the rounding, and
    // the fade is over within 512 samples.
    const auto fadeStart = (requestBlock + (rig.getLatency() + 2400) / 512 + 1) * 512;
    // Until the fade the processed signal is heard, at -6 - 12 = -18 dB. The 2000 samples cover
    // two cycles of 960 samples, so the crest is among them.
    EXPECT_NEAR (peakDb (slice (output, fadeStart - 2000, 2000)), -18.0, 0.01);
    EXPECT_EQ (peakDb (slice (output, fadeStart + 512)), peakDb (input));
    EXPECT_LT (nullDepthDb (slice (output, fadeStart + 512), slice (input, fadeStart + 512 - rig.getLatency())),
               -200.0);
    EXPECT_TRUE (rig.processor.isBypassed());

    // A 50 Hz sine of amplitude 0.5 moves by at most 0.0033 from one sample to the next. A hard
    // switch between the two levels near a crest would jump by more than 0.3.
    for (int i = fadeStart - 100; i < fadeStart + 600; ++i)
        ASSERT_NEAR (output.getSample (0, i), output.getSample (0, i - 1), 0.005f) << i;
}

TEST (Bypass, NoSequenceOfSwitchesPlaysOldAudioOrLeavesAGap)
{
    for (const auto rate : { 44100.0, 96000.0, 192000.0 })
    {
        ProcessorRig rig;
        rig.prepare (rate, 256);

        // With nothing to limit, both paths carry the same signal, whichever is heard when.
        juce::Random random (7);
        int numFlips = 0;
        auto wasBypassed = false;

        const auto switchAtRandom = [&] (int)
        {
            // With blocks of 256 samples, each number comes up about 600 / 256 = 2.3 times a
            // second at every rate.
            const auto dice = random.nextInt (juce::roundToInt (rate / 600));

            if (dice == 0)
                rig.isHostBypassed = ! rig.isHostBypassed && random.nextBool();
            else if (dice <= 3)
                rig.processor.setBypassed (! rig.processor.isBypassRequested());
            else if (dice == 4)
                rig.processor.createLimiter();
            else if (dice == 5)
                rig.isPlaying = ! rig.isPlaying;

            // exchange stores the present state and returns the one seen before the last block.
            // This counts changes of the path that is heard, not requests, many of which are taken
            // back before they act.
            numFlips += std::exchange (wasBypassed, rig.processor.isBypassed()) != rig.processor.isBypassed() ? 1 : 0;
        };

        const auto input = quietSweep (8.0, rate);
        EXPECT_LT (nullDepthDb (rig.play (input, switchAtRandom), input, rig.getLatency()), -100.0) << rate;
        // Without enough real changes of path, the null above would prove nothing.
        EXPECT_GT (numFlips, 8) << rate;
    }
}

TEST (Bypass, HostsOwnBypassIsTheDelayedDrySignalFromTheStart)
{
    ProcessorRig rig;
    rig.prepare();
    rig.driveHard();
    rig.isHostBypassed = true;

    const auto input = whiteNoise ({ 48000.0, 0.3 });
    // The processor is driven hard, so any of the processed signal in the output would spoil the
    // null.
    EXPECT_LT (nullDepthDb (rig.play (input), input, rig.getLatency()), -200.0);
    // The host's bypass must leave the processor's own switch as it was.
    EXPECT_FALSE (rig.processor.isBypassRequested());
}

//==============================================================================
TEST (Reset, ReplacementTakesOverWithAnEmptyHistoryAtTheHostsPosition)
{
    ProcessorRig rig;
    rig.prepare();
    rig.play (fadedTone (1.0, -6.0));
    // A shared pointer would keep the old limiter alive, and the wait at the end could not
    // succeed.
    const std::weak_ptr<HistoryTruePeakBrickWallLimiter> replaced = rig.getLimiter();

    rig.processor.createLimiter();
    rig.play (fadedTone (0.5, -12.0));

    // The first limiter had recorded step 1, so noValue shows the empty history. Step 60 starts at
    // 1.2 s, inside the second tone, which shows that the replacement went on from the host's
    // position.
    EXPECT_EQ (rig.getLimiter()->truePeakHistory.getValueAt (1), noValue);
    EXPECT_NEAR (rig.getLimiter()->truePeakHistory.getValueAt (60), -12.0f, 0.02f);
    EXPECT_TRUE (waitUntil ([&] { return replaced.expired(); }));
}

TEST (Reset, ClearsTheHistoryEvenWhenNoAudioComes)
{
    ProcessorRig rig;
    rig.prepare();
    rig.play (fadedTone (0.5, -6.0));
    rig.processor.createLimiter();

    // No block is played after createLimiter, so the takeover can't depend on the audio thread.
    EXPECT_TRUE (waitUntil ([&] { return rig.getLimiter()->getHistoryLengthMs() == 0; }));
}

TEST (Reset, ReplacementMadeForAnOldFormatNeverGoesLive)
{
    ProcessorRig rig;
    rig.prepare (48000.0, 64);
    rig.processor.createLimiter();
    // The replacement waiting at this point was made for 48000 and blocks of 64. The reset itself
    // is not lost: after playing, another limiter is live, and it runs at 96000.
    rig.prepare (96000.0, 1024);
    const auto first = rig.getLimiter();

    const auto input = quietSweep (0.5, 96000.0);
    EXPECT_LT (nullDepthDb (rig.play (input), input, rig.getLatency()), -100.0);
    EXPECT_NE (rig.getLimiter(), first);
    EXPECT_EQ (rig.getLimiter()->getSampleRate(), 96000.0f);
}

//==============================================================================
TEST (Preparing, KeepsTheLimiterOrItsHistoryAsFarAsTheFormatAllows)
{
    ProcessorRig rig;
    rig.prepare();
    rig.set (ParameterId::postGain, 12.0f);
    rig.play (fadedTone (1.0, -6.0));
    const auto first = rig.getLimiter();

    rig.prepare();
    EXPECT_EQ (rig.getLimiter(), first);

    rig.prepare (96000.0, 128);
    EXPECT_EQ (rig.getLatency(), rig.getLimiter()->getLatencySamples());
    EXPECT_NEAR ((double) rig.getLimiter()->getHistoryLengthMs(), (double) first->getHistoryLengthMs(), 1.0);
    // The carried value is the tone's -6 dB plus the output gain of 12 dB.
    EXPECT_NEAR (rig.getLimiter()->truePeakOutputHistory.getValueAt (25), 6.0f, 0.02f);
    // At 96000 this position is 833 ms, inside the tone. At the old rate it would be 1667 ms, past
    // its end, so the ranges must have been converted.
    EXPECT_TRUE (rig.getLimiter()->overRanges.contains (80000));

    // A history for two channels is not carried over to one.
    rig.prepare (96000.0, 128, 1);
    EXPECT_FALSE (rig.getLimiter()->hasHistoryBetween (0, 1000));
}

TEST (Preparing, ImpossibleRateIsReportedAndTheOldFormatPlaysOn)
{
    ProcessorRig rig;
    rig.prepare();
    rig.processor.prepareToPlay (0.0, 4096);
    EXPECT_TRUE (rig.processor.getLastError().hasError);

    const auto input = quietSweep (0.3);
    // The rig still plays in the first format, and the latency must still be the one that belongs
    // to it.
    EXPECT_LT (nullDepthDb (rig.play (input), input, rig.getLatency()), -110.0);
}

//==============================================================================
TEST (Transport, HistoryFollowsThePlayHeadOnlyWhereRemeteringIsSupported)
{
    // Reaper's start is 2 s + 10 s = 12 s, or step 600, and step 610 lies 0.2 s into the tone. For
    // the unknown host, the history starts at 0 whatever the transport says.
    for (const auto& [hostType, step] :
         { std::pair { juce::PluginHostType::Reaper, 610u }, std::pair { juce::PluginHostType::UnknownHost, 10u } })
    {
        ProcessorRig rig (hostType);
        rig.prepare();
        rig.timeInSamples = 2 * 48000;
        rig.editOriginSeconds = 10.0;

        rig.isPlaying = false;
        rig.play (silence ({ 48000.0, 0.2 }));
        EXPECT_EQ (rig.getLimiter()->truePeakHistory.getSize(), 0u);

        rig.isPlaying = true;
        rig.play (fadedTone (0.5, -6.0));
        EXPECT_NEAR (rig.getLimiter()->truePeakHistory.getValueAt (step), -6.0f, 0.02f);
        // 20 steps later is 0.6 s after the start, past the end of the tone.
        EXPECT_EQ (rig.getLimiter()->truePeakHistory.getValueAt (step + 20), noValue);
    }
}

TEST (Transport, PositionIsTheHostsCountPlusTheEditOriginTruncatedAsAWhole)
{
    // 1000 - 2.4 = 997.6 becomes 997, where truncating the origin first would give 998. A sum
    // below zero gives 0. A host count below zero is taken as 0 before the origin is added, so
    // -500 and 3 give 3.
    const std::tuple<int64_t, double, uint64_t> cases[] {
        { 1000, 0.0, 1000 }, { 1000, 2.4, 1002 }, { 1000, -2.4, 997 }, { 2, -2.4, 0 }, { -500, 3.0, 3 },
    };

    for (const auto& [timeInSamples, originSamples, expected] : cases)
    {
        ProcessorRig rig;
        rig.prepare();
        rig.isPlaying = false;
        rig.timeInSamples = timeInSamples;
        rig.editOriginSeconds = originSamples / 48000.0;
        rig.play (silence ({ 48000.0, 0.001 }));

        EXPECT_EQ (rig.getLimiter()->getFurthestPosition(), expected) << timeInSamples << " " << originSamples;
    }
}

TEST (Transport, JumpWhileStoppedDropsTheAudioFromTheOldPlace)
{
    ProcessorRig rig;
    rig.prepare();
    // The end of this tone is still held back when the transport stops, and it would be heard
    // later if the jump didn't drop it.
    rig.play (sine ({ 48000.0, 0.2 }, 997.0, -6.0));

    rig.isPlaying = false;
    rig.timeInSamples = 0;
    rig.play (silence ({ 48000.0, 0.001 }));
    rig.isPlaying = true;

    EXPECT_LT (peakDb (rig.play (silence ({ 48000.0, 0.2 }))), -200.0);
}

TEST (Transport, PositionBeyondAnyHistoryIsReportedOnceAndTheAudioStaysLimited)
{
    AnalyticsRecorder recorder;
    ProcessorRig failing, other;

    for (auto* rig : { &failing, &other })
    {
        rig->prepare();
        rig->driveHard();
    }

    // Empties the recorder, so that only what follows is compared.
    recorder.take();
    failing.timeInSamples = std::numeric_limits<int64_t>::max() / 2;

    // The second round fails in the same way but must add no second report. The other processor
    // plays alongside to show that the error stays with its owner.
    for (int round = 0; round < 2; ++round)
    {
        for (auto* rig : { &failing, &other })
            EXPECT_NEAR (peakDb (lastSamples (rig->play (fadedTone (0.5, 0.0)), 9600)), -1.05, 0.05);

        // The failure arises in the background, so the error may appear only some time after play
        // returns.
        ASSERT_TRUE (waitUntil ([&] { return failing.processor.getLastError().hasError; }));
    }

    // The processor has already taken the failure to report it, so none is left here.
    EXPECT_NO_THROW (failing.getLimiter()->rethrowHistoryFailure());
    EXPECT_THAT (recorder.take(), testing::ElementsAre ("0|Exception Thrown|maximum memory capacity reached"));
    EXPECT_FALSE (other.processor.getLastError().hasError);

    // Back at a usable position, the same limiter records again, and its length shows no trace of
    // the impossible one.
    failing.timeInSamples = 0;
    failing.play (fadedTone (0.5, -20.0));
    EXPECT_NEAR (failing.getLimiter()->truePeakHistory.getValueAt (20), -8.0f, 0.5f);
    EXPECT_LT (failing.getLimiter()->getHistoryLengthMs(), 1000u);
}

} // namespace morva::test
