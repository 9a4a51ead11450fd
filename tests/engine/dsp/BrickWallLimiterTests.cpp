/*
 * Runs whole signals through the limiter and judges what comes out by its peak level or by how
 * deeply it cancels against a reference. The helper cuts the input into blocks, gathers the
 * limited signal, the gain and the final output, and leaves out the look-ahead delay, so output
 * sample n belongs to input sample n after a fresh start or a reset.
 */
#include "engine/dsp/BrickWallLimiter.h"

#include "engine/dsp/Decibels.h"
#include "engine/dsp/SideChain.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/Measurements.h"

#include <gmock/gmock.h>

namespace morva::test
{
namespace
{
constexpr int maxBlockSize = 2048;

Audio constant (Shape shape, double value)
{
    return generate (shape, [value] (int, int) { return value; });
}

struct Limiter : BrickWallLimiter
{
    struct Result
    {
        Audio limited, gain, output;
    };

    // Two channels are fixed here, and run() copies two, so inputs must be stereo.
    explicit Limiter (double rate = 192000.0) : BrickWallLimiter ((float) rate, maxBlockSize, 2, 9.0f, 1.0001, 4.0f) {}

    /** Everything that comes out for the input, which is cut into blocks. */
    Result run (const Audio& input, int blockSize = maxBlockSize)
    {
        // The copies only provide enough room; they are overwritten from the start and cut to the
        // produced length at the end.
        Result all { input, input, input };
        Result block { { 2, blockSize }, { 2, blockSize }, { 2, blockSize } };
        int numProduced = 0;

        for (int start = 0; start < input.getNumSamples(); start += blockSize)
        {
            const auto length = std::min (blockSize, input.getNumSamples() - start);

            for (int channel = 0; channel < 2; ++channel)
                block.limited.copyFrom (channel, 0, input, channel, start, length);

            // Counting starts after the input has been copied and is read right after process(),
            // so only allocations of the limiter itself matter.
            const AllocationCounter allocations;
            const auto count = process (length, block.limited.getArrayOfWritePointers(),
                                        block.gain.getArrayOfWritePointers(), block.output.getArrayOfWritePointers());
            EXPECT_EQ (allocations.getCount(), 0u);

            // While the look-ahead fills, process() returns 0 and there is nothing to copy; later
            // results go directly behind the earlier ones.
            for (const auto signal : { &Result::limited, &Result::gain, &Result::output })
                for (int channel = 0; channel < 2 && count > 0; ++channel)
                    (all.*signal).copyFrom (channel, numProduced, block.*signal, channel, 0, count);

            numProduced += count;
        }

        for (auto* signal : { &all.limited, &all.gain, &all.output })
            signal->setSize (2, numProduced, true);

        return all;
    }
};

TEST (BrickWallLimiter, QuietSignalIsOnlyDelayedAndScaled)
{
    const auto input = whiteNoise ({ 192000.0, 0.05 }, -20.0);
    Limiter limiter;
    limiter.setPreGain (6.0f);
    limiter.setOutputGain (-10.0f);
    // Without this the gains would still be ramping in the first block and the comparison would
    // fail. The levels add up: -20 + 6 = -14 dB after the pre-gain, then -14 - 10 = -24 dB at the
    // output.
    limiter.finishRamps();

    for (const auto blockSize : { maxBlockSize, 1, 777 })
    {
        const auto result = limiter.run (input, blockSize);

        ASSERT_EQ (result.output.getNumSamples(), input.getNumSamples() - (limiter.getLookAheadSamples() - 1));
        EXPECT_LT (nullDepthDb (result.limited, whiteNoise ({ 192000.0, 0.05 }, -14.0)), -140.0);
        EXPECT_LT (nullDepthDb (result.output, whiteNoise ({ 192000.0, 0.05 }, -24.0)), -140.0);
        EXPECT_EQ (nullDepthDb (result.gain, constant ({ 192000.0, 0.05 }, 1.0)), minusInfinityDb);

        // Clears the signal but must keep the gains, since the next block size expects the same
        // levels.
        limiter.reset();
    }
}

TEST (BrickWallLimiter, HoldsTheThresholdAtEveryRateAndCurve)
{
    for (const auto rate : { 64000.0, 88200.0, 192000.0, 220500.0, 352800.0, 384000.0 })
    {
        const auto input = join (clicks ({ rate, 0.15 }, 0.05, 30.0), whiteNoise ({ rate, 0.05 }, 12.0));

        for (int setting = 0; setting < 10; ++setting)
        {
            Limiter limiter (rate);
            limiter.setThresholdImmediately (-1.0f);
            // Settings 0 to 9 pair the curves 0 to 4 with automatic release on (even) and off
            // (odd). The expected peak lies 0.05 dB under the threshold.
            limiter.setReleaseCurve (setting / 2);
            limiter.setAutoRelease (setting % 2 == 0);
            limiter.setReleaseTimeMs (1);

            EXPECT_NEAR (peakDb (limiter.run (input).output), -1.05, 0.03) << rate << " Hz, setting " << setting;
        }
    }
}

TEST (BrickWallLimiter, BlockLengthsAndWorkingInPlaceChangeNothing)
{
    auto audio = slice (musicLoop ("loop_amen", 192000.0), 0, 100000);
    Limiter first, second, third;

    for (auto* limiter : { &first, &second, &third })
    {
        limiter->setThresholdImmediately (-12.0f);
        limiter->setOutputGain (3.0f);
        limiter->finishRamps();
    }

    const auto expected = first.run (audio).output;
    EXPECT_EQ (nullDepthDb (second.run (audio, 61).output, expected), minusInfinityDb);

    Audio gain (2, maxBlockSize);
    // This overwrites the start of the audio, so the other two limiters have to run first. Of 2048
    // samples, 1799 stay in the look-ahead and 249 come out.
    const auto count =
        third.processInPlace (maxBlockSize, audio.getArrayOfWritePointers(), gain.getArrayOfWritePointers());
    ASSERT_EQ (count, 249);
    EXPECT_EQ (nullDepthDb (slice (audio, 0, count), expected), minusInfinityDb);
}

TEST (BrickWallLimiter, BothChannelsRecoverTogetherOverTheReleaseTime)
{
    Limiter limiter;
    // Makes up for the 0.05 dB margin and puts the ceiling at 1.0, so a level of 3 needs a gain of
    // 1/3.
    limiter.setThresholdImmediately (0.05f);
    limiter.setAutoRelease (false);
    limiter.setReleaseCurve (ReleaseCurve::linear);
    limiter.setReleaseTimeMs (500);

    // Only channel 1 has the burst, while the gain is read from channel 0: both channels must
    // share one gain.
    const auto burst = [] (int channel, int i)
    { return channel == 1 && i > 1000 && i <= 9600 ? (i < 9600 ? -3.0 : -2.0) : 0.1 * std::sin (0.01 * i); };

    const auto gain = limiter.run (generate ({ 192000.0, 0.6 }, burst)).gain;

    EXPECT_NEAR (gain.getSample (0, 9000), 1.0 / 3.0, 0.001);
    // The envelope falls in a line from 3 to 1 over 500 ms, or 96000 samples. Halfway it is at 2,
    // a gain of 0.5; shortly after the end the gain is exactly 1.
    EXPECT_NEAR (gain.getSample (0, 9600 + 48000), 0.5, 0.005);
    EXPECT_EQ (gain.getSample (0, 9600 + 96000 + 1920), 1.0f);
    EXPECT_EQ (limiter.getReleaseTimeMs(), 500);
}

TEST (BrickWallLimiter, AutomaticReleaseLastsTwentyPeriodsAtFirst)
{
    Limiter limiter;
    limiter.setReactivity (0.5f);
    limiter.run (sine ({ 192000.0, 0.5 }, 100.0, 6.0));

    // A 100 Hz tone has a period of 10 ms, and 0.5 x 10 ms x 20 gives 100 ms. Twenty is the step
    // count in use before enough signal has been measured.
    EXPECT_NEAR (limiter.getReleaseTimeMs(), 100, 1);
}

TEST (BrickWallLimiter, ChangesRampAcrossExactlyTheNextBlockThatHasSamples)
{
    struct Case
    {
        void (BrickWallLimiter::*set) (float);
        float (BrickWallLimiter::*get)() const;
        double level;
        // Samples until a change shows in the output. The pre-gain acts ahead of the look-ahead,
        // so its ramp emerges 1799 samples later than the other two.
        int delay;
    };

    for (const auto& c : { Case { &Limiter::setThreshold, &Limiter::getThresholdDb, 2.0, 0 },
                           Case { &Limiter::setOutputGain, &Limiter::getOutputGainDb, 0.1, 0 },
                           Case { &Limiter::setPreGain, &Limiter::getPreGainDb, 0.1, 1799 } })
    {
        Limiter limiter;
        (limiter.*c.set) (-10.0f);
        limiter.run (constant ({ 192000.0, 0.1 }, c.level));

        (limiter.*c.set) (-20.0f);
        // An empty block must not use up the change: the getter reports the value reached so far,
        // still -10 dB, and the ramp waits for the next block with samples.
        EXPECT_EQ (limiter.process (0, nullptr, nullptr, nullptr), 0);
        EXPECT_EQ ((limiter.*c.get)(), -10.0f);

        const auto output = limiter.run (constant ({ 192000.0, 0.025 }, c.level), 1000).output;
        const auto* ramp = output.getReadPointer (1, c.delay);

        // Going down by 10 dB means a factor of 0.316, so after 250 of 1000 samples the ratio is 1
        // - 0.684 / 4 = 0.829. From sample 1000 on it stays at 0.316.
        for (const auto i : { 250, 999, 1000, 2500 })
            EXPECT_NEAR (ramp[i] / ramp[0], 1.0 + (toGain (-10.0) - 1.0) * std::min (i, 1000) / 1000.0, 1.0e-5) << i;

        EXPECT_EQ ((limiter.*c.get)(), -20.0f);
    }
}

TEST (BrickWallLimiter, MaximizerLiftsTheCeilingToItsTarget)
{
    // The maximizer replaces the output gain of -40 dB by the lift from the ceiling to the target:
    // from -20.05 to -6.05 dB is 14 dB. A target above full scale ends at a peak of 0.999.
    for (const auto& [targetDb, peak] : { std::pair (-6.0f, toGain (-6.05)), std::pair (3.0f, 0.999) })
    {
        Limiter limiter;
        limiter.setThresholdImmediately (-20.0f);
        limiter.setOutputGain (-40.0f);
        limiter.setMaximizer (true);
        limiter.setMaxTarget (targetDb);

        const auto result = limiter.run (sine ({ 192000.0, 0.1 }, 1000.0));

        EXPECT_NEAR (toGain (peakDb (result.output)), peak, 0.001);
        EXPECT_NEAR (peakDb (result.limited), -20.05, 0.01);
        EXPECT_NEAR (toGain (limiter.getOutputGainDb()), peak / toGain (-20.05), 1.0e-4);
    }
}

TEST (BrickWallLimiter, LimitsExactlyAgainAfterAnEnormousBurst)
{
    const auto programme = sine ({ 192000.0, 0.3 }, 1000.0, -50.0);

    const auto limitAfter = [&] (double burstDb)
    {
        Limiter limiter;
        limiter.setThresholdImmediately (-60.0f);
        limiter.setAutoRelease (false);
        limiter.setReleaseTimeMs (10);

        const auto output = limiter.run (join (whiteNoise ({ 192000.0, 0.2 }, burstDb), programme)).output;
        EXPECT_LT (peakDb (output), -60.0);
        // The burst ends at sample 38400, so this slice starts 0.2 s later, long after the 10 ms
        // release. By then a burst of +80 dB must leave no more trace than one of -100 dB.
        return slice (output, 76800);
    };

    EXPECT_LT (nullDepthDb (limitAfter (80.0), limitAfter (-100.0)), -180.0);
}

TEST (BrickWallLimiter, WithoutChannelsCountsEverySampleAsProduced)
{
    BrickWallLimiter limiter (192000.0f, 64, 0, 9.0f, 1.0001, 4.0f);
    EXPECT_EQ (limiter.process (64, nullptr, nullptr, nullptr), 64);
}

TEST (SideChain, KeepsTheSignOfTheLargestAndOfTheFirstAmongEquals)
{
    const float left[] { 0.1f, -0.5f, 0.3f }, right[] { -0.2f, 0.5f, 0.0f };
    const float* channels[] { left, right };
    // Large initial values would show if old contents took part in the search. In the second
    // column -0.5 and 0.5 tie, and the first channel's sign wins.
    float peaks[] { 9.0f, 9.0f, 9.0f };

    findSignedPeaks (3, 2, channels, peaks);
    EXPECT_THAT (peaks, testing::ElementsAre (-0.2f, -0.5f, 0.3f));
}
} // namespace
} // namespace morva::test
