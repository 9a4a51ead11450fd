/*
 * Streams noise through seven processors while their settings change between the blocks, and adds
 * up the allocations counted during the processing calls. The settings change before each block
 * and outside the counter's scope, so the count covers the processing that follows a change. The
 * processors take the same channels one after the other.
 */
#include "dormant/processing/DynamicsProcessor.h"
#include "dormant/processing/HistoryDynamicsProcessor.h"
#include "dormant/processing/HistoryTruePeakClipper.h"
#include "dormant/processing/MeteredGainStage.h"
#include "dormant/processing/MultiThreadedLoudnessMeter.h"
#include "dormant/processing/PeakEnvelopeFollower.h"
#include "dormant/processing/PeakHistoryRecorder.h"
#include "dormant/processing/PositionedPeakHistoryRecorder.h"
#include "dormant/processing/RmsEnvelopeFollower.h"
#include "tests/dormant/processing/Streaming.h"
#include "tests/support/AllocationCounter.h"

namespace morva::test
{
namespace
{

TEST (DormantProcessors, NoneAllocatesWhileProcessingOrChanging)
{
    LoudnessMeter::Settings meterSettings;
    meterSettings.innerProcessor = std::make_shared<BrickWallLimiter> (192000.0f, 2048, 2, 9.0f, 1.0001, 4.0f);

    MultiThreadedLoudnessMeter meter (meterSettings);
    HistoryTruePeakClipper clipper (HistoryTruePeakClipper::Settings {});
    DynamicsProcessor dynamics (DynamicsProcessor::Settings {});
    HistoryDynamicsProcessor historyDynamics (DynamicsProcessor::Settings {});
    PositionedPeakHistoryRecorder recorder (ProcessorSettings {});
    PeakEnvelopeFollower peakFollower ({ 48000.0, 512 });
    RmsEnvelopeFollower rmsFollower ({ 48000.0, 512 });

    const auto change = [&] (int block)
    {
        // Turns over every 40 blocks. The 72000 samples make 141 blocks of up to 512, so
        // processing goes off at block 40, on at 80 and off again at 120.
        const auto isActive = block / 40 % 2 == 0;
        meter.requestProcessing (isActive);
        dynamics.requestProcessing (isActive);
        // The remainder takes the sign of -block, so the threshold steps from 0 down to -19 and
        // starts over: block 25 gives -5.
        historyDynamics.setThreshold (static_cast<float> (-block % 20));
        // A mode lasts three blocks while the knee type moves on with each block, so a mode meets
        // more than one knee type.
        clipper.setMode (static_cast<ClipMode> (block / 3 % 14));
        clipper.setKneeType (block % 7);
    };

    size_t numAllocations = 0;

    const auto processAll = [&] (int numSamples, float* const* channels)
    {
        const AllocationCounter counter;

        // An empty block follows each full one and must not allocate either.
        for (const auto length : { numSamples, 0 })
        {
            meter.process (length, channels);
            clipper.process (length, channels);
            dynamics.processInPlace (length, channels);
            historyDynamics.processInPlace (length, channels);
            recorder.process (length, channels);
            peakFollower.process (length, 0.01, 0.1, channels[0]);
            rmsFollower.process (length, 0.01, 0.1, channels[0]);
        }

        numAllocations += counter.getCount();
        return numSamples;
    };

    // This line runs the whole stream, so it has to come before the count is looked at.
    EXPECT_LT (peakDb (stream (whiteNoise ({ 48000.0, 1.5 }), 512, processAll, change)), 6.0);
    EXPECT_EQ (numAllocations, 0u);
}

} // namespace
} // namespace morva::test
