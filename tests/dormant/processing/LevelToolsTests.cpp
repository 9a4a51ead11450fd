/*
 * Feeds a gain stage, a peak recorder and two envelope followers with short signals whose results
 * can be calculated. Samples are compared at once, whereas the meters of the gain stage are waited
 * for and the history is read after a flush.
 */
#include "dormant/processing/MeteredGainStage.h"
#include "dormant/processing/PeakEnvelopeFollower.h"
#include "dormant/processing/PositionedPeakHistoryRecorder.h"
#include "dormant/processing/RmsEnvelopeFollower.h"
#include "engine/dsp/Decibels.h"
#include "tests/dormant/processing/Streaming.h"
#include "tests/support/MessageLoop.h"

#include <gmock/gmock.h>

namespace morva::test
{
namespace
{

TEST (MeteredGainStage, RampsAcrossOneBlockAndMetersBothSides)
{
    MeteredGainStage stage (MeteredGainStage::Settings {});
    stage.setGainDb (gainToDecibels (0.5f));
    // Blocks of 4 samples make the ramp from 1.0 to 0.5 visible as steps of 0.125. The fifth
    // sample opens the second block, already at the target.
    const auto output = stream (generate ({ 48000.0, 0.2 }, [] (int, int) { return 1.0; }), 4, through (stage));

    EXPECT_THAT (std::vector<float> (output.getReadPointer (1), output.getReadPointer (1, 6)),
                 testing::Pointwise (testing::FloatEq(), { 1.0f, 0.875f, 0.75f, 0.625f, 0.5f, 0.5f }));

    // The first block begins at 0 dB, so an output reading of -6.02 dB has to come from later
    // ones.
    EXPECT_TRUE (waitUntil (
        [&]
        {
            return stage.getInputMeter().getRecentMaximum() == 0.0f
                && std::abs (stage.getOutputMeter().getRecentChannelMaximum (1) + 6.02f) < 0.01f;
        }));
}

TEST (PositionedPeakHistoryRecorder, KeepsWhatArrivesWhilePausedForLater)
{
    PositionedPeakHistoryRecorder recorder (PositionedPeakHistoryRecorder::Settings {});
    const auto input = join (sine ({ 48000.0, 0.1 }, 1000.0, -6.0), sine ({ 48000.0, 0.1 }, 1000.0, -130.0));

    recorder.setPaused (true);
    recorder.flushHistory(); // Waits for a pass that began before the pause.
    recorder.process (input.getNumSamples(), input.getArrayOfReadPointers());
    recorder.flushHistory();
    EXPECT_FALSE (recorder.getHistory().hasDataBetween (0, 200));

    recorder.setPaused (false);
    recorder.flushHistory();
    EXPECT_NEAR (valueAt (recorder.getHistory(), 80), -6.0, 0.01);
    // The -130 dB part enters the history as minusInfinityDb, while the meter still tells its
    // actual level.
    EXPECT_EQ (valueAt (recorder.getHistory(), 100), minusInfinityDb);
    EXPECT_NEAR (recorder.getMeter().getRecentChannelMaximum (0), -130.0, 0.01);
}

TEST (PeakEnvelopeFollower, RisesAndFallsWithItsTwoTimeConstants)
{
    // At 1000 samples a second, 0.01 s are 10 samples and 0.1 s are 100, so indices 9 and 99 lie
    // one time constant in. The input of -1 shows that the magnitude is followed.
    PeakEnvelopeFollower follower ({ 1000.0, 200 });
    const std::vector<float> loud (200, -1.0f), quiet (200, 0.0f);

    EXPECT_NEAR (follower.process (200, 0.01, 0.1, loud.data())->at (9), 1.0 - std::exp (-1.0), 1.0e-5);
    EXPECT_NEAR (follower.process (200, 0.01, 0.1, quiet.data())->at (99), std::exp (-1.0), 1.0e-5);
}

TEST (RmsEnvelopeFollower, ReadsASinesRmsEvenAfterALevelThatItsSumCouldNotResolve)
{
    RmsEnvelopeFollower follower ({}, 481);

    // The second square vanishes beside the first, and is subtracted from nothing when it leaves.
    std::vector<float> extremes (500, 0.0f);
    extremes[0] = 1.0f;
    extremes[1] = 1.0e-9f;
    // 1 + 1e-18 is still 1 even in double precision. Once both squares have left, a plain running
    // sum would stand at -1e-18, whose square root is not a number, yet the reading has to be
    // exactly 0.
    EXPECT_EQ (follower.process (500, 0.0, 0.0, extremes.data())->back(), 0.0f);

    const auto tone = sine ({ 48000.0, 0.1, 1 }, 1000.0);
    // The same follower goes on, so a sum that had become invalid would spoil this reading too.
    EXPECT_NEAR (follower.process (500, 0.0, 0.0, tone.getReadPointer (0))->back(), std::sqrt (0.5), 1.0e-5);
}

} // namespace
} // namespace morva::test
