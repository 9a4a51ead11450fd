/*
 * Times how long the history view takes to catch up with new audio, with and without painting,
 * over histories of 1, 20 and 240 minutes. The history is filled in directly before the loop. Each
 * iteration then plays four blocks with the clock stopped, so that the timed refresh has something
 * new to take in.
 */
#include "benchmarks/Workloads.h"
#include "visualisation/LimiterHistoryView.h"

#include <benchmark/benchmark.h>

namespace morva::test
{
namespace
{
/** One tick of the history view, strip and overview included, while music is recorded onto a history of some minutes
    in which every fourth step is an over. */
void historyViewTick (benchmark::State& state, bool includePainting)
{
    const std::chrono::minutes length (state.range (0));

    ProcessorRig rig;
    rig.driveHard();
    rig.prepare();
    fillHistory (rig, length);

    constexpr uint64_t step = 960;

    // The ranges are 960 to 1919, 4800 to 5759 and so on: one step over, then three clear.
    for (uint64_t position = step; position < (uint64_t) rig.timeInSamples; position += 4 * step)
        rig.getLimiter()->overRanges.append ({ position, position + step - 1 });

    LimiterHistoryView view (std::make_shared<ScalingValueConverter> (16.0f, 50.0f),
                             [&] { return rig.processor.getLimiter(); });
    view.setSize (590, 550);
    view.refresh();

    const auto musicPerTick = slice (allMusic (48000.0), 0, 4 * rig.blockSize);
    juce::Image screen (juce::Image::RGB, view.getWidth(), view.getHeight(), true, juce::SoftwareImageType());

    for ([[maybe_unused]] auto iteration : state)
    {
        state.PauseTiming();
        rig.play (musicPerTick);
        rig.processor.getLimiter()->flushHistory();
        state.ResumeTiming();

        view.refresh();

        if (includePainting)
        {
            juce::Graphics g (screen);
            view.paintEntireComponent (g, false);
        }
    }
}

void withShortAndLongHistories (benchmark::internal::Benchmark* run)
{
    // The fixed count makes the history grow by the same amount in every run, since each iteration
    // adds four blocks.
    run->ArgName ("minutes")->Arg (1)->Arg (20)->Arg (240)->Iterations (250)->Unit (benchmark::kMillisecond);
}

BENCHMARK_CAPTURE (historyViewTick, update, false)->Apply (withShortAndLongHistories);
BENCHMARK_CAPTURE (historyViewTick, updateAndPaint, true)->Apply (withShortAndLongHistories);
} // namespace
} // namespace morva::test
