#include "benchmarks/Workloads.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <future>
#include <malloc.h>
#include <sys/resource.h>

namespace morva::test
{
namespace
{
using namespace std::chrono_literals;

/** How often the thread has given up its processor to wait for something. Being pre-empted doesn't count. */
long countWaitsOfThisThread()
{
    rusage usage {};
    getrusage (RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw;
}

/** Repeats some work on a processor with four hours of history, while another thread plays through it. */
void withFourHoursWhilePlaying (benchmark::State& state, void (*work) (ProcessorRig&, const juce::MemoryBlock& saved))
{
    ProcessorRig rig;
    rig.driveHard();
    rig.prepare();
    fillHistory (rig, 4h);

    const auto saved = rig.save();
    const auto tone = sine ({ 48000.0, 0.01 }, 1000.0);
    std::atomic<bool> isDone { false };

    const auto playAndCountWaits = [&, block = tone]() mutable
    {
        const auto waitsAtStart = countWaitsOfThisThread();

        while (! isDone)
        {
            block.makeCopyOf (tone, true);
            rig.processBlock (block);
        }

        return countWaitsOfThisThread() - waitsAtStart;
    };

    auto audioThreadWaits = std::async (std::launch::async, playAndCountWaits);

    for ([[maybe_unused]] auto iteration : state)
        work (rig, saved);

    isDone = true;
    state.counters["audioThreadWaits"] = (double) audioThreadWaits.get();
    state.counters["stateMB"] = (double) saved.getSize() / 1.0e6;
}

void save (ProcessorRig& rig, const juce::MemoryBlock&)
{
    benchmark::DoNotOptimize (rig.save());
}

void restore (ProcessorRig& rig, const juce::MemoryBlock& saved)
{
    rig.restore (saved);
}

BENCHMARK_CAPTURE (withFourHoursWhilePlaying, save, save)->Iterations (2)->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (withFourHoursWhilePlaying, restore, restore)->Iterations (2)->Unit (benchmark::kMillisecond);

double getHeapMegabytes()
{
    const auto heap = mallinfo2();
    return (double) (heap.uordblks + heap.hblkhd) / 1.0e6;
}

/** With a post gain that lifts the peaks over 0 dB, so that the list of overs grows as well. */
void playAnHour (benchmark::State& state)
{
    const auto minute = slice (allMusic (48000.0), 0, 60 * 48000);

    ProcessorRig rig;
    rig.driveHard();
    rig.set (ParameterId::postGain, 2.0f);
    rig.prepare();
    rig.play (minute);

    const auto megabytesAtStart = getHeapMegabytes();

    for ([[maybe_unused]] auto iteration : state)
        for (int i = 0; i < 60; ++i)
            rig.play (minute);

    state.counters["heapGrowthMB"] = getHeapMegabytes() - megabytesAtStart;
}

BENCHMARK (playAnHour)->Iterations (1)->Unit (benchmark::kSecond);

/** Counts the steps of the history that hold no value, up to where it reaches. */
int64_t countGaps (const HistoryTruePeakBrickWallLimiter& limiter, const SectorisedHistoryVector& history)
{
    std::vector<float> values (limiter.getHistoryLengthMs() / HistoryVector::updateRateMs);
    history.getValues (0, values.data(), values.size());
    return std::count (values.begin(), values.end(), HistoryVector::noValue);
}

/** The gain that a tone well under the threshold gets, in dB. */
double measureGain (ProcessorRig& rig)
{
    const auto tone = sine ({ 48000.0, 2.0 }, 997.0, -40.0);
    const auto output = rig.play (tone);
    return peakDb (slice (output, 48000)) - peakDb (slice (tone, 48000));
}

/** Two hours of music through one instance, as fast as it goes, with a tone under the threshold before and after. */
void playTwoHours (benchmark::State& state)
{
    constexpr int minutes = 120;
    const auto minute = slice (allMusic (48000.0), 0, 60 * 48000);

    ProcessorRig rig;
    rig.driveHard();
    rig.prepare();
    const auto first = rig.play (minute);
    const auto gainAtStart = measureGain (rig);
    Audio last;

    for ([[maybe_unused]] auto iteration : state)
        for (int played = 1; played < minutes; ++played)
            last = rig.play (minute);

    const auto gainAtEnd = measureGain (rig);
    const auto limiter = rig.getLimiter();

    state.counters["firstMinuteTruePeakDb"] = truePeakDb (first);
    state.counters["lastMinuteTruePeakDb"] = truePeakDb (last);
    state.counters["gainAtStartDb"] = gainAtStart;
    state.counters["gainAtEndDb"] = gainAtEnd;
    state.counters["historyMinutes"] = (double) limiter->getHistoryLengthMs() / 60000.0;
    state.counters["historyGaps"] =
        (double) (countGaps (*limiter, limiter->truePeakHistory) + countGaps (*limiter, limiter->gainReductionHistory)
                  + countGaps (*limiter, limiter->thresholdHistory)
                  + countGaps (*limiter, limiter->truePeakOutputHistory));
}

BENCHMARK (playTwoHours)->Iterations (1)->Unit (benchmark::kSecond);
} // namespace
} // namespace morva::test
