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

#include <thread>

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
        const auto isActive = block / 40 % 2 == 0;
        meter.requestProcessing (isActive);
        dynamics.requestProcessing (isActive);
        historyDynamics.setThreshold (static_cast<float> (-block % 20));
        clipper.setMode (static_cast<ClipMode> (block / 3 % 14));
        clipper.setKneeType (block % 7);
    };

    size_t numAllocations = 0;

    const auto processAll = [&] (int numSamples, float* const* channels)
    {
        const AllocationCounter counter;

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

    EXPECT_LT (peakDb (stream (whiteNoise ({ 48000.0, 1.5 }), 512, processAll, change)), 6.0);
    EXPECT_EQ (numAllocations, 0u);
}

TEST (DormantProcessors, StopTheirWorkersWithoutSittingOutTheirPauses)
{
    using Make = std::function<std::shared_ptr<void>()>;

    const std::pair<const char*, Make> kinds[] = {
        { "gain stage", [] { return std::make_shared<MeteredGainStage> (ProcessorSettings {}); } },
        { "recorder", [] { return std::make_shared<PeakHistoryRecorder> (PeakHistoryRecorder::Settings {}); } },
        { "positioned recorder",
          [] { return std::make_shared<PositionedPeakHistoryRecorder> (ProcessorSettings {}); } },
        { "clipper", [] { return std::make_shared<HistoryTruePeakClipper> (HistoryTruePeakClipper::Settings {}); } },
        { "dynamics", [] { return std::make_shared<DynamicsProcessor> (DynamicsProcessor::Settings {}); } },
        { "history dynamics",
          [] { return std::make_shared<HistoryDynamicsProcessor> (DynamicsProcessor::Settings {}); } },
    };

    // Every one of them has a worker that pauses 50 ms between passes, so ten of them that each waited for the end of
    // a pause would take 250 ms on average, and far longer with several workers each.
    constexpr int numObjects = 10;
    constexpr int boundMs = 100;

    for (const auto& [name, make] : kinds)
    {
        std::vector<std::shared_ptr<void>> objects;

        for (int i = 0; i < numObjects; ++i)
            objects.push_back (make());

        std::this_thread::sleep_for (std::chrono::milliseconds (30)); // Until every worker is in its pause.

        const auto start = std::chrono::steady_clock::now();
        objects.clear();
        const auto elapsed = std::chrono::steady_clock::now() - start;
        EXPECT_LT (std::chrono::duration_cast<std::chrono::milliseconds> (elapsed).count(), boundMs) << name;
    }
}

} // namespace
} // namespace morva::test
