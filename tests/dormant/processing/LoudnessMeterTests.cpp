/*
 * Measures tones, music and damaged signals with the loudness meters and compares the readings
 * with calculated levels, EBU test programmes or libebur128. Signals pass through feed in blocks
 * of 512 samples: LoudnessMeter collects its results within the call, while
 * MultiThreadedLoudnessMeter leaves them to workers and is flushed afterwards. Integrated loudness
 * and range are brought up to date by calls of their own, which measure makes after the last tone.
 * The tests at the end put a limiter inside the meter to check latency, bypass and gain reduction.
 */
#include "dormant/processing/MultiThreadedLoudnessMeter.h"
#include "tests/dormant/processing/Streaming.h"
#include "tests/support/MessageLoop.h"

#include <ebur128.h>

namespace morva::test
{
namespace
{

constexpr int blockSize = 512;
using State = DualThresholdRangeList::State;

/** Loudness is measured at the host's rate, so its long cases can do without the cost of oversampling. */
LoudnessMeter::Settings withoutOversampling()
{
    LoudnessMeter::Settings settings;
    settings.oversamplingFactor = 1;
    return settings;
}

// Processing and collecting both happen on the calling thread, so the readings are current on
// return.
void feed (LoudnessMeter& meter, const Audio& signal)
{
    stream (signal, blockSize, [&] (int n, float* const* channels) { return meter.processAndCollect (n, channels); });
}

// The audio call leaves the analysis to the workers. Without the flush, a test could read the
// meter before they have caught up.
void feed (MultiThreadedLoudnessMeter& meter, const Audio& signal)
{
    stream (signal, blockSize, through (meter));
    meter.flushHistory();
}

struct Tone
{
    double levelDb, seconds;
};

// The type of the meter picks the matching feed. The updates have to follow the last tone to take
// it into account, and an empty list feeds nothing and only brings the two figures up to date.
template <typename Meter>
void measure (Meter& meter, const std::vector<Tone>& tones)
{
    for (const auto& tone : tones)
        feed (meter, sine ({ 48000.0, tone.seconds }, 1000.0, tone.levelDb));

    meter.updateIntegratedLoudness();
    meter.updateLoudnessRange();
}

// Holds no state. It only gives the typed tests their suite, and they build a new meter for each
// case.
template <typename Meter>
struct EitherLoudnessMeter : testing::Test
{
};

using Meters = testing::Types<LoudnessMeter, MultiThreadedLoudnessMeter>;
// The trailing comma passes an empty variadic argument, which keeps strict compilers from warning
// about a macro called without one.
TYPED_TEST_SUITE (EitherLoudnessMeter, Meters, );

TYPED_TEST (EitherLoudnessMeter, ASteadyToneReadsItsLevel)
{
    for (const auto levelDb : { -23.0, -33.0 })
    {
        TypeParam meter (withoutOversampling());
        measure (meter, { { levelDb, 20.0 } });

        // A sine that peaks at -23 dB has an RMS level of -26.01 dB in each channel, and the two
        // channels together have 3.01 dB more. The loudness therefore equals the peak level, while
        // the RMS reading stays 3.01 dB lower.
        EXPECT_NEAR (meter.getIntegratedLoudness(), levelDb, 0.1);
        EXPECT_NEAR (meter.getRecentMomentaryMaximum(), levelDb, 0.1);
        EXPECT_NEAR (meter.getRecentShortTermMaximum(), levelDb, 0.1);
        EXPECT_NEAR (meter.getRecentRmsMaximum(), levelDb - 3.01, 0.01);
        EXPECT_EQ (meter.getIntegratedCompliance(),
                   levelDb == -23.0 ? ComplianceState::Complies : ComplianceState::TooLow);
    }
}

TYPED_TEST (EitherLoudnessMeter, GatesAsInEbuTech3341)
{
    // In the first programme the mean of all tones is about -24.2, which puts the relative gate
    // near -34.2 and shuts out the parts at -36. The second adds parts at -72, below the absolute
    // gate of -70. In the third everything counts, and 40 s at -26 with 20.1 s at -20 average to
    // -23.
    const std::vector<Tone> programmes[] = { { { -36, 10 }, { -23, 60 }, { -36, 10 } },
                                             { { -72, 10 }, { -36, 10 }, { -23, 60 }, { -36, 10 }, { -72, 10 } },
                                             { { -26, 20 }, { -20, 20.1 }, { -26, 20 } } };

    for (const auto& tones : programmes)
    {
        TypeParam meter (withoutOversampling());
        measure (meter, tones);
        EXPECT_NEAR (meter.getIntegratedLoudness(), -23.0, 0.1) << "starting at " << tones[0].levelDb;
    }
}

TYPED_TEST (EitherLoudnessMeter, ReadsTheRangesOfEbuTech3342)
{
    // The expected range is the distance between the loudest and the quietest tone that count. In
    // the last programme the mean is near -26.7, so a gate 20 LU below it drops the parts at -50
    // and leaves -35 and -20, which are 15 LU apart.
    const std::pair<std::vector<Tone>, double> programmes[] = {
        { { { -20, 20 }, { -30, 20 } }, 10.0 },
        { { { -20, 20 }, { -15, 20 } }, 5.0 },
        { { { -40, 20 }, { -20, 20 } }, 20.0 },
        { { { -50, 20 }, { -35, 20 }, { -20, 20 }, { -35, 20 }, { -50, 20 } }, 15.0 }
    };

    for (const auto& [tones, range] : programmes)
    {
        TypeParam meter (withoutOversampling());
        measure (meter, tones);
        EXPECT_NEAR (meter.getLoudnessRange(), range, 1.0);
        // The first three programmes last 40 s, and the fourth lasts 100 s.
        EXPECT_EQ (meter.hasSeenMinuteOfShortTerm(), tones.size() > 3);
    }
}

TYPED_TEST (EitherLoudnessMeter, FindsThePeaksBetweenTheSamples)
{
    struct Case
    {
        double amplitude, samplesPerCycle, phaseDegrees, expectedDb;
    };

    // At 4 samples a cycle and 45 degrees, the samples reach only 0.707 of the amplitude. An
    // amplitude of 0.5 then looks like -9 dB, although the wave itself goes up to -6 dB.
    for (const auto& [amplitude, samplesPerCycle, phaseDegrees, expectedDb] :
         { Case { 0.5, 4, 0, -6 }, Case { 0.5, 4, 45, -6 }, Case { 0.5, 6, 60, -6 }, Case { 0.5, 8, 67.5, -6 },
           Case { 1.41, 4, 45, 3 } })
    {
        const auto tone = sine ({ 48000.0, 0.2 }, 48000.0 / samplesPerCycle, 20.0 * std::log10 (amplitude),
                                juce::degreesToRadians (phaseDegrees));
        // Uses the default settings, because the switched-off oversampling of the other typed
        // tests would miss what lies between the samples.
        TypeParam meter (LoudnessMeter::Settings {});
        // The fades avoid hard edges, which could overshoot in the interpolation and pass for a
        // peak. The silence pushes the end of the tone through any delay.
        feed (meter, join (withFades (tone, 480), silence ({ 48000.0, 0.2 })));

        const auto errorDb = meter.getTruePeakHistory().getOverallMaximum().value - expectedDb;
        EXPECT_TRUE (errorDb >= -0.4 && errorDb <= 0.2) << errorDb << " dB at " << phaseDegrees << " degrees";
    }
}

TYPED_TEST (EitherLoudnessMeter, OneInvalidSampleLeavesNoTrace)
{
    // The level rises after the bad sample, so that a reading that stood still since would show.
    const auto programme = join (sine ({ 48000.0, 1.0 }, 1000.0, -30.0), sine ({ 48000.0, 4.0 }, 1000.0, -20.0));

    const auto readingsOf = [] (const Audio& signal)
    {
        TypeParam meter (withoutOversampling());
        feed (meter, signal);
        meter.updateIntegratedLoudness();
        return std::pair { meter.getRecentMomentaryMaximum(), meter.getIntegratedLoudness() };
    };

    const auto [momentary, integrated] = readingsOf (programme);

    for (const auto sample : invalidSamples)
    {
        // Sample 24000 is half a second in, so it falls into the quiet part, well before the level
        // rises at one second.
        const auto [spoiltMomentary, spoiltIntegrated] = readingsOf (withSample (programme, 24000, sample));
        EXPECT_NEAR (spoiltMomentary, momentary, 0.05) << sample;
        EXPECT_NEAR (spoiltIntegrated, integrated, 0.05) << sample;
    }
}

/** libebur128, measuring stereo alongside the meter. */
struct ReferenceMeter
{
    // ebur128_destroy takes the address of the pointer, because it sets it to null after freeing
    // the state. The deleter's own parameter serves for that, and the shared pointer lets go of
    // the state with its last copy.
    ReferenceMeter (unsigned int rate, int mode)
        : state (ebur128_init (2, rate, mode), [] (ebur128_state* toDestroy) { ebur128_destroy (&toDestroy); })
    {
    }

    // libebur128 takes interleaved samples and counts in frames, so two floats make one frame.
    void add (const Audio& signal)
    {
        std::vector<float> frames;

        for (int i = 0; i < signal.getNumSamples(); ++i)
            frames.insert (frames.end(), { signal.getSample (0, i), signal.getSample (1, i) });

        ebur128_add_frames_float (state.get(), frames.data(), frames.size() / 2);
    }

    std::shared_ptr<ebur128_state> state;
};

// Changes the rate of the meter only. The signal has to be generated at the same rate.
LoudnessMeter::Settings atRate (unsigned int rate)
{
    auto settings = withoutOversampling();
    settings.sampleRate = static_cast<float> (rate);
    return settings;
}

TEST (LoudnessMeter, WeighsEveryFrequencyAsBs1770AtTheRateInUse)
{
    // A design for the wrong rate is tenths of a dB out. Float coefficients alone cost 0.028 dB at 20 Hz at 96 kHz.
    for (const auto rate : { 44100u, 48000u, 96000u })
    {
        for (const auto frequencyHz : { 20.0, 40.0, 100.0, 1000.0, 1500.0, 5000.0, 10000.0, 20000.0 })
        {
            // Each frequency gets a new meter and a new reference, since the maximum of one tone
            // could otherwise carry over to the next.
            LoudnessMeter meter (atRate (rate));
            ReferenceMeter reference (rate, EBUR128_MODE_M);
            const auto tone = sine ({ static_cast<double> (rate), 1.0 }, frequencyHz, -20.0);
            feed (meter, tone);
            reference.add (tone);

            double expected = 0.0;
            ebur128_loudness_momentary (reference.state.get(), &expected);
            EXPECT_NEAR (meter.getRecentMomentaryMaximum(), expected, 0.03) << frequencyHz << " Hz at " << rate;
        }
    }
}

TEST (LoudnessMeter, AgreesWithLibebur128OnMusic)
{
    for (const auto rate : { 44100u, 48000u })
    {
        LoudnessMeter meter (atRate (rate));
        ReferenceMeter reference (rate, EBUR128_MODE_I | EBUR128_MODE_LRA);

        // The loops run one after another through the same two meters, which makes a single
        // programme of at least a minute.
        for (const auto& name : getMusicLoopNames())
        {
            const auto loop = musicLoop (name, rate);
            feed (meter, loop);
            reference.add (loop);
        }

        double integrated = 0.0, range = 0.0;
        ebur128_loudness_global (reference.state.get(), &integrated);
        ebur128_loudness_range (reference.state.get(), &range);
        // Feeds nothing more. It only updates the integrated loudness and the range before they
        // are read.
        measure (meter, {});

        EXPECT_GE (meter.getMeteredLengthMs(), 60000u);
        EXPECT_NEAR (meter.getIntegratedLoudness(), integrated, 0.1);
        EXPECT_NEAR (meter.getLoudnessRange(), range, 1.0);
    }
}

TEST (LoudnessMeter, WeighsEachChannelByItsType)
{
    // The tone peaks at -20 dB, so a single channel at full weight reads -23.01. The pair 4 and 99
    // comes to 1.41 times that power, which is 1.49 dB more. A list shorter than the number of
    // channels leaves the remaining channel out of the sum.
    const std::pair<std::vector<int>, float> cases[] = {
        { { 0, 13 }, -23.01f }, { { 0 }, -23.01f }, { { 4, 99 }, -21.52f }, { { 13, -1 }, minusInfinityDb }
    };

    for (const auto& [types, expected] : cases)
    {
        auto settings = withoutOversampling();
        settings.channelTypes = types;
        LoudnessMeter meter (settings);
        measure (meter, { { -20.0, 1.0 } });

        // Compared as gains, where minusInfinityDb becomes 0, so that one tolerance serves silence
        // and sound alike.
        EXPECT_NEAR (decibelsToGain (meter.getRecentMomentaryMaximum()), decibelsToGain (expected), 2.0e-4) << types[0];
    }
}

TEST (LoudnessMeter, RecordsWhereTheSignalLeftItsLimits)
{
    LoudnessMeter::Settings settings;
    settings.momentaryBand = { -30.0f, -10.0f };
    LoudnessMeter meter (settings);
    // The loud part runs from 2 s to 4 s, which are samples 96000 to 192000.
    measure (meter, { { -20.0, 2.0 }, { 0.0, 2.0 }, { -40.0, 4.0 } });

    EXPECT_EQ (meter.getMomentaryBands().getStateAt (48000), State::inside);
    EXPECT_EQ (meter.getMomentaryBands().getStateAt (3 * 48000), State::above);
    EXPECT_EQ (meter.getMomentaryBands().getStateAt (6 * 48000), State::below);
    EXPECT_EQ (meter.getIntegratedCompliance(), ComplianceState::TooHigh);

    const auto outside = meter.getComplianceRanges();
    ASSERT_EQ (outside.size(), 2u);
    // At 2.1 s, sample 100800, a quarter of the window is at 0 dB. That makes about -6 and exceeds
    // the upper limit of -10. The window is clear of the loud part at 4.4 s, sample 211200, and
    // since the end of a range is inclusive it reads 211199.
    EXPECT_EQ (outside[0], (PositionRange { 100800, 211199 })); // Until the 400 ms window has let the loud part go.

    // The true peak is over first, and the short-term loudness for three seconds longer.
    const auto overs = meter.getOverThresholdRanges();
    ASSERT_EQ (overs.size(), 1u);
    EXPECT_EQ (meter.samplesToMs (overs[0].start), 2020u);
    // One sample is added because the end is inclusive. The 7 s are the 4 s at which the loud part
    // stops plus the 3 s of the short-term window.
    EXPECT_EQ (meter.samplesToMs (overs[0].end + 1), 7000u);

    // Momentary values come 100 ms apart, while the history is read in its own steps, so the
    // places between two values have to be filled as well.
    for (int ms = 1000; ms < 1200; ms += HistoryVector::updateRateMs)
        EXPECT_NEAR (valueAt (meter.getMomentaryHistory(), ms), -20.0, 0.1) << "a hole at " << ms;

    EXPECT_TRUE (meter.hasHistoryBetween (0, 1000));
    EXPECT_FALSE (meter.hasHistoryBetween (600000, 700000));
}

TEST (LoudnessMeter, APositionMeasuredAgainCountsOnce)
{
    LoudnessMeter meter (withoutOversampling());

    // The third point replaces the first at the same position, and the second goes back to an
    // earlier one. Were the -10 still counted, the integrated loudness would be about -14.4 and
    // not -23.
    for (const auto& point : { MeterPoint { 4800, -10.0f }, MeterPoint { 960, -23.0f }, MeterPoint { 4800, -23.0f } })
    {
        meter.storeMomentaryPoint (point);
        meter.storeShortTermPoint (point);
    }

    measure (meter, {});
    EXPECT_FLOAT_EQ (meter.getIntegratedLoudness(), -23.0f);
    EXPECT_EQ (meter.getLoudnessRange(), 0.0f);
}

TEST (LoudnessMeter, SeesAMinuteOfShortTermWithTheFirstNewValueBeyondIt)
{
    LoudnessMeter meter (withoutOversampling());
    const auto store = [&] (uint64_t valueNumber) { meter.storeShortTermPoint ({ valueNumber * 4800, -23.0f }); };

    // The values are 4800 samples or 100 ms apart, so 600 of them make exactly a minute.
    for (uint64_t valueNumber = 1; valueNumber <= 600; ++valueNumber)
        store (valueNumber);

    store (600); // Measured again, so no new value.
    EXPECT_FALSE (meter.hasSeenMinuteOfShortTerm());

    store (601);
    EXPECT_TRUE (meter.hasSeenMinuteOfShortTerm());
}

TEST (LoudnessMeter, WhatPassesWhilePausedIsNotRecorded)
{
    LoudnessMeter meter (withoutOversampling());
    // The extra 40 ms are no whole 100 ms step, so the pause begins in the middle of one. The
    // input length has to stop there, at 10040 ms.
    measure (meter, { { -23.0, 10.0 }, { -23.0, 0.04 } });
    meter.setPaused (true);
    measure (meter, { { -3.0, 1.0 } });

    EXPECT_EQ (meter.getInputLengthMs(), 10040u);
    EXPECT_NEAR (meter.getIntegratedLoudness(), -23.0, 0.1);
    // The history keeps to the recorded -23 dB, while the recent true peak goes on following the
    // tone at -3 dB.
    EXPECT_NEAR (meter.getTruePeakHistory().getOverallMaximum().value, -23.0, 0.1);
    EXPECT_NEAR (meter.getRecentTruePeakMaximum(), -3.0, 0.1);
}

TEST (MultiThreadedLoudnessMeter, AnalysesByItselfAtAnyPeriodAndFallsSilentWhenPaused)
{
    auto settings = withoutOversampling();
    // 33 ms does not go into the 100 ms between loudness values a whole number of times.
    settings.analysisPeriodMs = 33;
    MultiThreadedLoudnessMeter meter (settings);
    stream (sine ({ 48000.0, 4.0 }, 1000.0, -23.0), blockSize, through (meter));

    // Neither a flush nor an update is called here, so the figures have to come from the meter's
    // own workers.
    EXPECT_TRUE (waitUntil (
        [&]
        {
            return meter.getIntegratedLoudness() > -24.0f && meter.getLoudnessRange() > 0.0f
                && meter.getChannelRms (1) > -30.0f;
        }));

    meter.setPaused (true);
    EXPECT_TRUE (waitUntil (
        [&]
        {
            // If the largest reading is minus infinity, each of the others has dropped to it as
            // well.
            return std::max ({ meter.getRecentMomentaryMaximum(), meter.getRecentShortTermMaximum(),
                               meter.getRecentTruePeakMaximum(), meter.getChannelRms (1) })
                == minusInfinityDb;
        }));
}

TEST (MultiThreadedLoudnessMeter, AWorkersFailureStaysWithItsOwnMeter)
{
    // Derives from the meter to reach its tap and put in a position that no step produces. The
    // flush gives the workers the chance to meet it, but the failure does not come out of the
    // constructor: it waits for the next feed.
    struct FailingMeter : MultiThreadedLoudnessMeter
    {
        FailingMeter() : MultiThreadedLoudnessMeter (withoutOversampling())
        {
            truePeakTap.push ({ 1234, 0.0f }); // Off the grid of steps.
            flushHistory();
        }
    };

    FailingMeter failing;
    MultiThreadedLoudnessMeter bystander (withoutOversampling());
    const auto signal = sine ({ 48000.0, 0.1 }, 1000.0);

    // The bystander goes first, so that a failure kept in a shared place would surface there. The
    // failing meter then reports it once, and the feed after that works again.
    EXPECT_NO_THROW (feed (bystander, signal));
    EXPECT_THROW (feed (failing, signal), std::runtime_error);
    EXPECT_NO_THROW (feed (failing, signal));
}

TEST (MultiThreadedLoudnessMeter, StopsWithoutSittingOutItsWorkersPause)
{
    auto settings = withoutOversampling();
    settings.workerPeriodMs = 24 * 3600 * 1000;

    // What matters is the end of the test, where the destructor has to stop workers that are in
    // the middle of a 24-hour pause. If it waited for them, the test would hang.
    MultiThreadedLoudnessMeter meter (settings);
    stream (sine ({ 48000.0, 1.0 }, 1000.0), blockSize, through (meter));

    // By now the level worker has had time to fall asleep, for longer than any test may run.
    EXPECT_TRUE (waitUntil ([&] { return meter.getRecentMomentaryMaximum() > -1.0f; }));
    // After a second of tone the true peak still reads silence, which shows that the reading has
    // not been refreshed since the tone came in.
    EXPECT_EQ (meter.getRecentTruePeakMaximum(), minusInfinityDb);
}

//==============================================================================
LoudnessMeter::Settings withLimiter (float thresholdDb)
{
    LoudnessMeter::Settings settings;
    settings.innerProcessor = std::make_shared<BrickWallLimiter> (4 * 48000.0f, 4 * blockSize, 2, 9.0f, 1.0001, 4.0f);
    settings.innerProcessor->setThresholdImmediately (thresholdDb);
    return settings;
}

TEST (MeteringCore, MeasuresOnlyWhatTheInnerProcessorProduced)
{
    LoudnessMeter meter (withLimiter (-30.0f));
    measure (meter, { { 0.0, 1.0 } });

    // Input that the limiter had yet to replace would be 30 dB louder.
    EXPECT_NEAR (meter.getMomentaryHistory().getOverallMaximum().value, -30.05, 0.2);
    EXPECT_NEAR (meter.getRecentTruePeakMaximum(), -30.05, 0.1);
    EXPECT_NEAR (meter.getRecentGainReductionMaximum(), 30.05, 0.2);
    // The limiter has put out fewer samples than it took in by its latency, and the metered length
    // leaves those out.
    EXPECT_EQ (meter.getMeteredLengthMs(),
               meter.samplesToMs (48000u - static_cast<unsigned> (meter.getLatencySamples())));
}

TEST (MeteringCore, BypassIsAlignedWithTheInnerProcessorThroughAnySwitches)
{
    MeteringCore core (withLimiter (0.0f));
    // The limiter has nothing to take off a tone at -6 dB, so both paths carry the same signal.
    // 997 Hz at 48 kHz repeats only after a full second, so a wrong delay cannot pass for the
    // right one, as a delay of 48 samples would at 1000 Hz.
    const auto input = withFades (sine ({ 48000.0, 2.0 }, 997.0, -6.0), 4800);
    // A block lasts 10.7 ms. The requests at 22 and 72 come 21 ms after the ones they call off,
    // while those at 30 and 90 stand long enough to take effect.
    const std::map<int, bool> requests { { 20, false }, { 22, true },  { 30, false },
                                         { 70, true },  { 72, false }, { 90, true } };
    int numFlips = 0;

    const auto output = stream (input, blockSize, through (core),
                                [&] (int block)
                                {
                                    if (requests.count (block) != 0)
                                        core.requestProcessing (requests.at (block));

                                    // An even count stands for active and an odd one for bypassed,
                                    // so it rises only when the state no longer matches it. The
                                    // final 2 is one switch out and one back. A called-off request
                                    // that took effect would add more.
                                    numFlips += core.isProcessingActive() == (numFlips % 2 == 0) ? 0 : 1;
                                });

    EXPECT_EQ (numFlips, 2);
    EXPECT_EQ (output.getNumSamples(), input.getNumSamples() - core.getLatencySamples());
    EXPECT_LT (nullDepthDb (output, input), -100.0);
}

TEST (MeteringCore, FadesOverInTheBlockThatCompletesFiftyMillisecondsOfTheNewPath)
{
    for (const auto size : { 512, 480, 64 })
    {
        MeteringCore core (withLimiter (0.0f));
        constexpr int requestBlock = 10;
        int firstBypassedBlock = -1;

        stream (sine ({ 48000.0, 1.0 }, 997.0, -6.0), size, through (core),
                [&] (int block)
                {
                    if (block == requestBlock)
                        core.requestProcessing (false);

                    if (firstBypassedBlock < 0 && ! core.isProcessingActive())
                        firstBypassedBlock = block;
                });

        // The dry path starts afresh, so its first samples only fill the latency.
        const auto blocksOfMoreThan50Ms = (2400 + core.getLatencySamples()) / size + 1;
        // The integer division plus one gives the smallest number of blocks that hold more than
        // 2400 samples and the latency, even on an exact fit. The callback runs ahead of its block
        // and sees a flip made in the one before, so the difference is the number of blocks
        // processed since the request.
        EXPECT_EQ (firstBypassedBlock - requestBlock, blocksOfMoreThan50Ms) << size << "-sample blocks";
    }
}

TEST (MeteringCore, BypassShowsNoGainReduction)
{
    auto settings = withLimiter (-30.0f);
    // At work, the limiter would take about 24 dB off this tone. Bypassed from the start, it has
    // to show no reduction and leave the loudness at -6.
    settings.processingActive = false;
    LoudnessMeter meter (settings);
    measure (meter, { { -6.0, 1.0 } });

    EXPECT_EQ (meter.getRecentGainReductionMaximum(), 0.0f);
    EXPECT_NEAR (meter.getRecentMomentaryMaximum(), -6.0, 0.1);
}

} // namespace
} // namespace morva::test
