/*
 * Measures how much CPU time the audio processing takes, over a whole programme and block by
 * block. wholeProcessor alternates between the processor and libebur128 and reports their ratio,
 * which carries over to other machines better than seconds do; blocksOf64 looks for the slow
 * blocks that an average hides. Both set their own iteration time, so they must be registered with
 * manual timing, as overTheWholeProgramme does.
 */
#include "benchmarks/Workloads.h"

#include <benchmark/benchmark.h>
#include <ebur128.h>

#include <ctime>

namespace morva::test
{
namespace
{
/** The CPU time that the process or the thread spends while the work runs, whatever else the machine is busy with. */
template <typename Work>
double measureCpuSeconds (Work&& work, clockid_t clock = CLOCK_PROCESS_CPUTIME_ID)
{
    timespec start {}, end {};

    clock_gettime (clock, &start);
    work();
    clock_gettime (clock, &end);

    // Seconds and nanoseconds are subtracted apart, and the second difference may be negative:
    // from 1.9 s to 2.1 s gives 1 - 0.8 = 0.2.
    return (double) (end.tv_sec - start.tv_sec) + 1.0e-9 * (double) (end.tv_nsec - start.tv_nsec);
}

/** libebur128 measuring the true peak: a known piece of work that makes timings comparable between machines. */
class Yardstick
{
public:
    explicit Yardstick (double sampleRate)
        : meter (ebur128_init (2, (unsigned long) sampleRate, EBUR128_MODE_TRUE_PEAK))
    {
    }

    ~Yardstick() { ebur128_destroy (&meter); }

    double getCpuSecondsFor (const Audio& audio)
    {
        std::vector<float> interleaved;

        for (int i = 0; i < audio.getNumSamples(); ++i)
            interleaved.insert (interleaved.end(), { audio.getSample (0, i), audio.getSample (1, i) });

        return measureCpuSeconds ([&]
                                  { ebur128_add_frames_float (meter, interleaved.data(), interleaved.size() / 2); });
    }

private:
    ebur128_state* meter;

    JUCE_DECLARE_NON_COPYABLE (Yardstick)
};

// The input makers take the music by value, so altering it leaves the caller's own intact, which
// wholeProcessor still needs for the yardstick.
Audio unchanged (Audio music)
{
    return music;
}

Audio silenced (Audio music)
{
    music.clear();
    return music;
}

/** Dies away through the denormal numbers to nothing, again and again. */
Audio decaying (Audio music)
{
    // The factor falls from 1 towards 1e-46 and then starts again: at sample 100000 it is 1e-23,
    // at 180000 about 4e-42, a denormal float, and near the end it rounds to zero. The power is
    // taken in double, as 1e-46 is already zero in a float.
    constexpr int tailLength = 200000;

    for (int channel = 0; channel < music.getNumChannels(); ++channel)
        for (int i = 0; i < music.getNumSamples(); ++i)
            music.getWritePointer (channel)[i] *= (float) std::pow (1.0e-46, (double) (i % tailLength) / tailLength);

    return music;
}

/** The processor and the yardstick take turns, so that a change in the machine's load touches both alike. */
void wholeProcessor (benchmark::State& state, double sampleRate, Audio (*makeInput) (Audio))
{
    constexpr int turnLength = 512 * 100;

    const auto music = allMusic (sampleRate);
    const auto input = makeInput (music);

    Yardstick yardstick (sampleRate);
    ProcessorRig rig;
    rig.driveHard();
    rig.prepare (sampleRate, 512);

    for ([[maybe_unused]] auto iteration : state)
    {
        double seconds = 0.0, yardstickSeconds = 0.0;

        for (int start = 0; start < music.getNumSamples(); start += turnLength)
        {
            auto turn = slice (input, start, turnLength);
            // The yardstick gets the unaltered music, so its work stays the same whichever input
            // the processor gets.
            yardstickSeconds += yardstick.getCpuSecondsFor (slice (music, start, turnLength));

            seconds += measureCpuSeconds (
                [&]
                {
                    rig.play (std::move (turn));
                    rig.processor.getLimiter()->flushHistory();
                });
        }

        state.SetIterationTime (seconds);
        state.counters["timesYardstick"] = seconds / yardstickSeconds;
        // For example, 2 s of CPU time for 4800000 samples at 48000 Hz, which last 100 s, make 2
        // percent.
        state.counters["percentOfRealTime"] = 100.0 * seconds * sampleRate / music.getNumSamples();
    }
}

void overTheWholeProgramme (benchmark::internal::Benchmark* benchmark)
{
    benchmark->Iterations (1)->UseManualTime()->Unit (benchmark::kMillisecond);
}

BENCHMARK_CAPTURE (wholeProcessor, music, 48000.0, unchanged)->Apply (overTheWholeProgramme);
BENCHMARK_CAPTURE (wholeProcessor, silence, 48000.0, silenced)->Apply (overTheWholeProgramme);
BENCHMARK_CAPTURE (wholeProcessor, decayingTails, 48000.0, decaying)->Apply (overTheWholeProgramme);
BENCHMARK_CAPTURE (wholeProcessor, musicAt44100, 44100.0, unchanged)->Apply (overTheWholeProgramme);

void blocksOf64 (benchmark::State& state)
{
    constexpr double sampleRate = 48000.0;
    constexpr int blockSize = 64;

    ProcessorRig rig;
    rig.driveHard();
    rig.prepare (sampleRate, blockSize);
    const auto music = allMusic (sampleRate);

    for ([[maybe_unused]] auto iteration : state)
    {
        auto audio = music;
        std::vector<double> seconds;

        // A remainder shorter than a block is left out: of 130 samples, two blocks are played and
        // 2 samples skipped.
        for (int start = 0; start + blockSize <= audio.getNumSamples(); start += blockSize)
        {
            Audio block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start, blockSize);
            // Only the calling thread's time counts here, whereas the process clock in
            // wholeProcessor includes other threads.
            seconds.push_back (measureCpuSeconds ([&] { rig.processBlock (block); }, CLOCK_THREAD_CPUTIME_ID));
        }

        std::sort (seconds.begin(), seconds.end());

        state.SetIterationTime (std::accumulate (seconds.begin(), seconds.end(), 0.0));
        // Of 10000 sorted blocks this picks index 9990, with 9 above it. A block of 64 samples
        // lasts 1.33 ms at 48000 Hz, so 0.1 ms of work is 7.5 percent.
        state.counters["percentOfBlockAtP99.9"] = 100.0 * seconds[seconds.size() * 999 / 1000] * sampleRate / blockSize;
    }
}

BENCHMARK (blocksOf64)->Apply (overTheWholeProgramme);
} // namespace
} // namespace morva::test
