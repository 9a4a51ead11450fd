/*
 * Feeds synthetic signals through Clipper and HistoryTruePeakClipper in blocks and measures what
 * comes out: level, aliasing, steps, ramps and recorded histories. MonoClipper bundles a
 * one-channel clipper with a buffer for its gain signal, so that it can be streamed through like
 * any other processor. Most checks rest on the ceiling lying 0.05 dB below the threshold. Clippers
 * keep their memory between calls, so tests that need a fresh start build a new one or call
 * reset().
 */
#include "dormant/processing/ClipCurves.h"
#include "dormant/processing/HistoryTruePeakClipper.h"
#include "engine/dsp/Decibels.h"
#include "tests/dormant/processing/Streaming.h"

#include <complex>

namespace morva::test
{
namespace
{

constexpr int blockSize = 512;
// Also serves as a mode that no enumerator names: the tests cast it to ClipMode to see how such a
// value is handled.
constexpr int numModes = 14;
constexpr double twoPi = juce::MathConstants<double>::twoPi;

// Takes the settings by value and changes only these three, so a caller's other choices survive.
Clipper::Settings inMono (Clipper::Settings settings, ClipMode mode, float thresholdDb)
{
    settings.numChannels = 1;
    settings.mode = mode;
    settings.thresholdDb = thresholdDb;
    return settings;
}

/** A mono clipper with somewhere to put its gain signal. */
struct MonoClipper
{
    MonoClipper (ClipMode mode, float thresholdDb, Clipper::Settings settings = {})
        : clipper (inMono (settings, mode, thresholdDb))
    {
    }

    int process (int numSamples, float* const* channels)
    {
        return clipper.processInPlace (numSamples, channels, gain.get());
    }

    /** The output for an input that has stood long enough for every mode's memory. */
    float settleOn (float input)
    {
        // One millisecond at 48 kHz is 48 samples, a single short block, and sample 47 is its
        // last. The clipper isn't reset, so a second call starts from the state that the first one
        // left.
        return stream (generate ({ 48000.0, 0.001, 1 }, [=] (int, int) { return input; }), blockSize, through (*this))
            .getSample (0, 47);
    }

    Clipper clipper;
    // Holds one block. Its entry 47 belongs to the same sample that settleOn returns.
    ChannelBuffers gain { 1, blockSize };
};

TEST (Clipper, EachModeHasItsOwnCurveAndMetersBothPolaritiesAlike)
{
    constexpr float thresholdDb = -6.0f;
    // The threshold of -6 dB less the margin of 0.05 dB.
    const auto ceiling = decibelsToGain (-6.05f);

    // What becomes of half the ceiling, and of twenty times the ceiling.
    const std::pair<double, double> expected[numModes] = { { 0.5, 1.0 },      { 0.5, 1.0 },     { 0.5, 1.0 },
                                                           { 0.46212, 1.0 },  { 0.46212, 1.0 }, { 0.49497, 0.7 },
                                                           { 0.49497, 0.7 },  { 0.42, 0.56 },   { 0.42, 0.56 },
                                                           { 0.5, 1.0 },      { 0.48148, 1.0 }, { 0.48148, 1.0 },
                                                           { 0.41133, 0.45 }, { 0.41133, 0.45 } };

    for (int mode = 0; mode < numModes; ++mode)
    {
        MonoClipper mono (static_cast<ClipMode> (mode), thresholdDb);

        // Dividing by the signed ceiling below makes the expected ratios the same for both
        // polarities.
        for (const auto polarity : { ceiling, -ceiling })
        {
            // For example, 0.46212 is tanh(0.5), and 0.49497 is 0.7 times the sine of a quarter of
            // pi.
            EXPECT_NEAR (mono.settleOn (0.5f * polarity) / polarity, expected[mode].first, 1.0e-4) << mode;
            EXPECT_NEAR (mono.settleOn (20.0f * polarity) / polarity, expected[mode].second, 1.0e-4) << mode;
            // The gain signal is the ceiling over the input, 1 / 20, in every mode. It isn't the
            // output over the input, which would be 0.0225 for a mode that ends at 0.45.
            EXPECT_NEAR (mono.gain[0][47], 0.05, 1.0e-5) << mode;
        }
    }

    // A value that names no mode passes the signal through, 2.0 in and 2.0 out, and leaves the
    // gain buffer at zero.
    MonoClipper unknown (static_cast<ClipMode> (numModes), thresholdDb);
    EXPECT_EQ (unknown.settleOn (2.0f), 2.0f);
    EXPECT_EQ (unknown.gain[0][47], 0.0f) << "wrote a gain signal";
}

TEST (Clipper, NoModeLeavesTheCeilingFromItsFirstSampleOrFarOverTheThreshold)
{
    const auto input = sine ({ 48000.0, 0.1, 1 }, 101.0, 6.0, 1.0e-3);

    for (const auto thresholdDb : { 0.0f, -100.0f })
    {
        for (int mode = 0; mode < numModes; ++mode)
        {
            // New for each run, so that the first sample meets an empty memory.
            MonoClipper mono (static_cast<ClipMode> (mode), thresholdDb);
            // The ceiling is 0.05 dB under the threshold, which leaves 0.001 dB for rounding.
            EXPECT_LE (peakDb (stream (input, blockSize, through (mono))), thresholdDb - 0.049) << mode;
        }
    }
}

/** The power of all that is no harmonic of a clipped tone, relative to the whole. */
double measureAliasingDb (ClipMode mode)
{
    // A whole number of cycles that shares no factor with the length, so that no alias lands on a harmonic.
    constexpr int length = 4800, cycles = 251;
    MonoClipper mono (mode, -18.0f);
    // 251 cycles in 4800 samples are 2510 Hz. The tone lasts for two such lengths, and only the
    // second is measured, after the clipper has settled.
    const auto output = stream (sine ({ 48000.0, 0.2, 1 }, cycles * 10.0), blockSize, through (mono));
    // The mean square of the measured half; the harmonics are taken off it one by one below.
    const auto total = std::pow (output.getRMSLevel (0, length, length), 2.0);
    auto aliases = total;

    // Nine harmonics fit below half the sample rate, the last at bin 2259.
    for (int bin = cycles; bin < length / 2; bin += cycles)
    {
        std::complex<double> sum;

        // Correlates the output with a single frequency, which is one bin of a Fourier transform.
        for (int i = 0; i < length; ++i)
            sum += std::polar (1.0, twoPi * bin * i / length) * static_cast<double> (output.getSample (0, length + i));

        // A real tone of amplitude A gives A / 2 here, and twice its square is A * A / 2, the
        // tone's mean square. The factor of 2 accounts for the mirrored negative frequency.
        aliases -= 2.0 * std::norm (sum / static_cast<double> (length));
    }

    return 10.0 * std::log10 (aliases / total);
}

TEST (Clipper, EachAntiAliasedModeAliasesLessThanItsPlainTwin)
{
    // The second-order mode is held against the first-order one, not against plain hard clipping,
    // so it must gain another 4 dB on top. The knee is compared with the hard curve.
    const std::pair<ClipMode, ClipMode> twins[] = { { ClipMode::hardAntiAliased, ClipMode::hard },
                                                    { ClipMode::hardSecondOrder, ClipMode::hardAntiAliased },
                                                    { ClipMode::kneeAntiAliased, ClipMode::hard },
                                                    { ClipMode::tanhAntiAliased, ClipMode::tanh },
                                                    { ClipMode::sineAntiAliased, ClipMode::sine },
                                                    { ClipMode::quadraticAntiAliased, ClipMode::quadratic },
                                                    { ClipMode::cubicWideAntiAliased, ClipMode::cubicWide },
                                                    { ClipMode::cubicAntiAliased, ClipMode::cubic } };

    for (const auto& [smooth, plain] : twins)
        EXPECT_LT (measureAliasingDb (smooth), measureAliasingDb (plain) - 4.0) << static_cast<int> (smooth);
}

TEST (Clipper, ChangesDoNotClick)
{
    using Change = std::function<void (Clipper&, int)>;

    // Each change gets the block's number. As 5 and 14 share no factor, the mode steps through all
    // fourteen before it repeats; mix and threshold alternate between two values.
    const std::pair<const char*, Change> changes[] = {
        { "mode", [] (Clipper& c, int i) { c.setMode (static_cast<ClipMode> (i * 5 % numModes)); } },
        { "knee", [] (Clipper& c, int i) { c.setKneeType (i * 3 % numKneeTypes); } },
        { "mix", [] (Clipper& c, int i) { c.setMix (static_cast<float> (i % 2)); } },
        { "threshold", [] (Clipper& c, int i) { c.setThreshold (i % 2 == 0 ? -3.0f : -18.0f); } }
    };

    // At 23 Hz the signal itself moves little from one sample to the next, so a jump stands out.
    const auto input = sine ({ 48000.0, 2.0, 1 }, 23.0, -3.0);

    for (const auto& [name, change] : changes)
    {
        MonoClipper changed (ClipMode::kneeAntiAliased, -9.0f), steady (ClipMode::kneeAntiAliased, -9.0f);
        // The change is captured under a new name because a lambda can't portably capture a
        // structured binding.
        const auto output = stream (input, blockSize, through (changed),
                                    [&, apply = change] (int block) { apply (changed.clipper, block); });

        EXPECT_LT (largestStep (output), 1.5f * largestStep (input)) << name;
        // Without this, a setter that did nothing would pass as free of clicks. The output has to
        // differ from that of an unchanged clipper by more than -30 dB.
        EXPECT_GT (nullDepthDb (output, stream (input, blockSize, through (steady))), -30.0)
            << name << " had no effect";
    }
}

TEST (Clipper, RampsTheCeilingAcrossOneBlockAndStartsTheNextOneWhereTheRampEnded)
{
    constexpr double lowestCeiling = 1.0e-3;
    Clipper::Settings settings;
    settings.minimumCeiling = lowestCeiling;

    // The last one asks for a ceiling below the lowest, which the ramp stops at rather than jumping up to it later.
    const std::pair<float, float> changes[] = { { 0.0f, -6.0f }, { -6.0f, 0.0f }, { 0.0f, -100.0f } };

    for (const auto& [fromDb, toDb] : changes)
    {
        MonoClipper mono (ClipMode::hard, fromDb, settings);
        // A constant 2.0 is above every ceiling used here, so the output of the hard mode shows
        // the ceiling itself, sample by sample. The three blocks hold the old ceiling, the ramp
        // and the new one.
        const auto output = stream (generate ({ 48000.0, 3.0 * blockSize / 48000.0, 1 }, [] (int, int) { return 2.0; }),
                                    blockSize, through (mono),
                                    [&, to = toDb] (int block)
                                    {
                                        // Called before its block is processed, so the ramp fills
                                        // the second block.
                                        if (block == 1)
                                            mono.clipper.setThreshold (to);
                                    });

        const auto from = static_cast<double> (thresholdToCeiling (fromDb));
        // At -100 dB the ceiling would be about 1e-5, so the ramp ends at 1e-3 instead.
        const auto to = std::max (lowestCeiling, static_cast<double> (thresholdToCeiling (toDb)));

        for (int i = 0; i < blockSize; ++i)
        {
            ASSERT_NEAR (output.getSample (0, i), from, 1.0e-6) << toDb << " dB, sample " << i;
            // The ramp's first sample is still at the old ceiling and its last is one step short
            // of the new one, which the next block starts with.
            ASSERT_NEAR (output.getSample (0, blockSize + i), from + (to - from) * i / blockSize, 1.0e-6)
                << toDb << " dB, sample " << i;
            ASSERT_NEAR (output.getSample (0, 2 * blockSize + i), to, 1.0e-6) << toDb << " dB, sample " << i;
        }

        // The threshold reads back as it was asked for, even where the lowest ceiling took over.
        EXPECT_EQ (mono.clipper.getThresholdDb(), toDb);
    }
}

TEST (Clipper, MixesWithTheDrySignalFromBeforeOrAfterTheInputGain)
{
    for (const auto isBefore : { true, false })
    {
        Clipper::Settings settings;
        settings.mix = 0.25f;
        settings.dryBeforeInputGain = isBefore;

        // A threshold of 0.05 dB puts the ceiling at exactly 1.
        MonoClipper mono (ClipMode::hard, 0.05f, settings);
        mono.clipper.getInputGain().setGainDb (20.0f);
        mono.clipper.getOutputGain().setGainDb (-20.0f);
        // A silent block goes first, so that the gain changes lie behind it when 0.4 is measured.
        mono.settleOn (0.0f);

        // The input gain makes 4.0 of 0.4, which is clipped to 1 and weighted by 0.75. A dry
        // signal from before the gain yields 0.1 * (0.1 + 0.75) = 0.085, one from after it 0.1 *
        // (1 + 0.75) = 0.175.
        EXPECT_NEAR (mono.settleOn (0.4f), 0.1 * (0.25 + 0.75 * (isBefore ? 0.4 : 4.0)), 1.0e-6);
    }
}

TEST (Clipper, ResetForgetsTheSignalAndALongBlockIsRefused)
{
    MonoClipper mono (ClipMode::hardSecondOrder, 0.0f);
    mono.settleOn (0.9f);
    mono.clipper.reset();

    const auto nothing = silence ({ 48000.0, 0.02, 1 });
    // An exact comparison: a single sample left over from the 0.9 would lift the peak above minus
    // infinity.
    EXPECT_EQ (peakDb (stream (nothing, blockSize, through (mono))), minusInfinityDb);
    // The silence is 960 samples long, enough to fill one block of 513.
    EXPECT_THROW (stream (nothing, blockSize + 1, through (mono)), std::length_error);
}

//==============================================================================
TEST (HistoryTruePeakClipper, PassesAQuietSignalAtItsLatency)
{
    HistoryTruePeakClipper::Settings settings;
    settings.mode = ClipMode::hard;
    HistoryTruePeakClipper clipper (settings);

    const auto input = withFades (sine ({ 48000.0, 0.5 }, 997.0, -6.0), 4800);
    // 333 doesn't divide the length, so the last block is a shorter one.
    const auto output = stream (input, 333, through (clipper));

    // The streamed output comes back without its latency, which makes it shorter but aligned with
    // the input, as the null test below needs.
    EXPECT_EQ (output.getNumSamples(), input.getNumSamples() - clipper.getLatencySamples());
    EXPECT_LT (nullDepthDb (output, input), -100.0);
}

TEST (HistoryTruePeakClipper, RecordsWhatItDidAtTheRightTimesAlsoAfterAReset)
{
    HistoryTruePeakClipper::Settings settings;
    settings.thresholdDb = -6.0f;
    HistoryTruePeakClipper clipper (settings);
    clipper.getOutputGain().setGainDb (-3.0f);

    stream (sine ({ 48000.0, 1.0 }, 100.0, 0.0), blockSize, through (clipper));
    // Clears the signal but not the histories: the next second of sound is recorded from 1000 ms
    // onwards, with the earlier entries kept.
    clipper.reset();
    clipper.setThreshold (-2.0f);
    stream (sine ({ 48000.0, 1.0 }, 100.0, -20.0), blockSize, through (clipper));
    // Has to come before the histories are read, so that the latest blocks are in them.
    clipper.flushHistory();

    EXPECT_NEAR (valueAt (clipper.getOutputPeakHistory(), 500), -6.05, 0.01);
    // The output peak is taken before the output gain and the true peak after it, hence the 3 dB
    // between -6.05 and -9.05.
    EXPECT_NEAR (valueAt (clipper.getTruePeakHistory(), 500), -9.05, 0.01);
    EXPECT_NEAR (valueAt (clipper.getGainReductionHistory(), 500), 6.05, 0.01);
    EXPECT_EQ (valueAt (clipper.getThresholdHistory(), 500), -6.0f);
    EXPECT_NEAR (valueAt (clipper.getOutputPeakHistory(), 1000), -20.0, 0.01);
    EXPECT_EQ (valueAt (clipper.getThresholdHistory(), 1000), -2.0f);
    // A sine's RMS lies 3.01 dB below its peak, and the output gain takes off 3 more: -20 - 3.01 -
    // 3 = -26.01.
    EXPECT_NEAR (valueAt (clipper.getRmsHistory(), 1300), -26.01, 0.01);
    EXPECT_NEAR (clipper.getChannelTruePeak (1), -23.0, 0.01);
    EXPECT_TRUE (clipper.hasHistoryBetween (0, 100));

    // Standing still, it meters but doesn't record.
    const auto lengthMs = clipper.getHistoryLengthMs();
    clipper.stopRecording();
    stream (sine ({ 48000.0, 0.5 }, 100.0, 12.0), blockSize, through (clipper));
    clipper.flushHistory();

    EXPECT_EQ (clipper.getHistoryLengthMs(), lengthMs);
    // The recent maximum follows the live signal: 12 dB against a ceiling of -2.05 dB makes 14.05.
    // The history's maximum below stays at the 6.05 recorded in the first second.
    EXPECT_NEAR (clipper.getRecentGainReductionMaximum(), 14.05, 0.01);
    EXPECT_LT (clipper.getGainReductionHistory().getOverallMaximum().value, 6.1);
    EXPECT_NO_THROW (clipper.rethrowHistoryFailure());
}

TEST (HistoryTruePeakClipper, AModeThatNamesNoneMetersNoGainReduction)
{
    HistoryTruePeakClipper::Settings settings;
    settings.mode = static_cast<ClipMode> (numModes);
    settings.thresholdDb = -20.0f;
    HistoryTruePeakClipper clipper (settings);

    stream (sine ({ 48000.0, 0.2 }, 100.0), blockSize, through (clipper));
    clipper.flushHistory();

    EXPECT_EQ (clipper.getGainReductionHistory().getOverallMaximum().value, 0.0f);
    // A peak of 0 dB, 20 dB over the threshold, shows that the tone went through unclipped, so a
    // gain reduction of 0 is the true reading.
    EXPECT_NEAR (clipper.getRecentOutputPeakMaximum(), 0.0, 0.01);
}

} // namespace
} // namespace morva::test
