/*
 * Runs a compressor or expander over synthetic signals, mostly at 48 kHz in blocks of 256 samples,
 * and compares output, gain, meters and history with figures worked out beforehand. A signal goes
 * block by block through the processor and ends as a level in dB, a null depth or a sample value.
 * Until its look-ahead is filled the processor gives back fewer samples than it takes in, so the
 * code goes by the count that processing returns, and output sample i belongs to input sample i.
 * Switches between the processed and the bypassed sound are requested between blocks.
 */
#include "dormant/processing/DynamicsProcessor.h"
#include "dormant/processing/HistoryDynamicsProcessor.h"
#include "engine/dsp/Decibels.h"
#include "tests/dormant/processing/Streaming.h"
#include "tests/support/MessageLoop.h"

namespace morva::test
{
namespace
{

constexpr int blockSize = 256;
using Settings = DynamicsProcessorDspCore::Settings;

// Sets just the three values that shape the static curve. The rest keep their defaults, so a test
// that depends on timing, mix or the state at the start has to set those itself.
Settings makeSettings (bool isExpander, float thresholdDb, float slope)
{
    Settings settings;
    settings.expanderMode = isExpander;
    settings.thresholdDb = thresholdDb;
    settings.slope = slope;
    return settings;
}

// The processor keeps its state from call to call, so a second run carries on where the first
// ended unless reset() comes between. beforeBlock gets the block number ahead of the processing,
// which is where switches are requested.
Audio run (DynamicsProcessorDspCore& processor, const Audio& input,
           const std::function<void (int)>& beforeBlock = nullptr)
{
    return stream (
        input, blockSize, [&] (int n, float* const* channels) { return processor.processInPlace (n, channels); },
        beforeBlock);
}

// A constant value rather than a wave, so that the gain can be read off at any single sample.
Audio steady (double seconds, float levelDb)
{
    return generate ({ 48000.0, seconds }, [=] (int, int) { return decibelsToGain (levelDb); });
}

// Judges the last 480 samples, which are 10 ms at 48 kHz or ten whole cycles of a 1 kHz tone. That
// catches the peak and keeps the attack or release before it out of the reading.
double finalLevelDb (const Audio& signal)
{
    return peakDb (slice (signal, signal.getNumSamples() - 480));
}

TEST (DynamicsProcessor, SettlesOnItsStaticCurve)
{
    struct Case
    {
        bool isExpander;
        float slope, inputDb, gainDb;
    };

    // The expected gains count from 0.05 dB below the threshold of -10 dB. The compressor at slope
    // 0.5 with 0 dB in takes off 0.5 * (0 + 10.05) = 5.025 dB, and the expander at slope 1 with
    // -30 dB in gives -30 + 10.05 = -19.95 dB. The rows with a gain of 0 lie on the side of the
    // threshold that is left alone.
    const Case cases[] = { { false, 0.5f, 0.0f, -5.025f },  { false, 0.75f, -2.0f, -6.0375f },
                           { false, 0.5f, -20.0f, 0.0f },   { true, 1.0f, -30.0f, -19.95f },
                           { true, 0.5f, -16.0f, -2.975f }, { true, 1.0f, -3.0f, 0.0f } };

    for (const auto& [isExpander, slope, inputDb, gainDb] : cases)
    {
        // The kind of release may change the way to the final level, but not the level itself.
        for (const auto isAutomatic : { true, false })
        {
            auto settings = makeSettings (isExpander, -10.0f, slope);
            settings.autoRelease = isAutomatic;
            // Twenty times shorter than the second tone, so that a manual release has run out
            // before the level is read.
            settings.releaseMs = 50.0f;
            DynamicsProcessorDspCore processor (settings);

            // After another level, so that it has to release or attack to get there.
            const auto input = join (sine ({ 48000.0, 0.2 }, 1000.0, -6.0), sine ({ 48000.0, 1.0 }, 1000.0, inputDb));
            EXPECT_NEAR (finalLevelDb (run (processor, input)), inputDb + gainDb, 0.05)
                << inputDb << " dB, automatic " << isAutomatic;
        }
    }
}

TEST (DynamicsProcessor, AttackAndReleaseTakeTheirTimes)
{
    // At slope 1 the gain is ceiling / envelope, so the envelope can be worked back from the
    // output. That holds only while the envelope is above the ceiling, which is why the quiet part
    // stays at -19 dB, just over the threshold.
    auto settings = makeSettings (false, -20.0f, 1.0f);
    settings.autoRelease = false;
    settings.attackMs = 50.0f;
    settings.releaseMs = 400.0f;
    settings.releaseCurve = ReleaseCurve::linear;
    DynamicsProcessorDspCore processor (settings);

    const auto input = join (steady (1.0, 0.0f), steady (1.0, -19.0f));
    const auto output = run (processor, input);
    const auto ceiling = thresholdToCeiling (-20.0f);
    // Solves output = input * ceiling / envelope for the envelope. One millisecond is 48 samples.
    const auto envelopeAt = [&] (int ms)
    { return ceiling * input.getSample (0, ms * 48) / output.getSample (0, ms * 48); };

    // The look-ahead brings the rise forward by a few milliseconds.
    EXPECT_NEAR (envelopeAt (45), 1.0 - std::exp (-1.0), 0.03);
    // 200 ms into a linear release of 400 ms, so halfway from 1.0 down to the ceiling of about
    // 0.099, which is 0.55.
    EXPECT_NEAR (envelopeAt (1200), (1.0 + ceiling) / 2.0, 0.03);
    // The release heads for the ceiling but stops at the level of the input, about 0.112.
    EXPECT_NEAR (envelopeAt (1500), decibelsToGain (-19.0f), 0.001);
}

TEST (DynamicsProcessor, ASilentSideChainClosesTheExpander)
{
    DynamicsProcessorDspCore processor (makeSettings (true, -40.0f, 1.0f));
    ChannelBuffers sideChain (1, blockSize), gain (2, blockSize), output (2, blockSize);

    // The audio is at full level while the side chain is never written, so a closed gain can only
    // come from the side chain.
    stream (steady (0.1, 0.0f), blockSize,
            [&] (int n, float* const* channels)
            { return processor.process (n, 1, sideChain.get(), channels, gain.get(), output.get()); });

    // These are the first samples of the last block, near the end of the 0.1 s. The second channel
    // is read because the single side-chain channel has to steer both, and the gain must be
    // exactly zero, not merely small.
    EXPECT_EQ (gain[1][0], 0.0f);
    EXPECT_EQ (output[1][0], 0.0f);
}

TEST (DynamicsProcessor, AResetForgetsTheOffsetOfTheSideChain)
{
    // Opposite offsets leave the same levels everywhere but in the period tracker's filters, which follow the sign.
    const auto gainAfterReset = [] (float offset)
    {
        DynamicsProcessorDspCore processor (makeSettings (false, -12.0f, 1.0f));
        ChannelBuffers gain (2, blockSize), output (2, blockSize);

        // Plays a mono side chain over a steady signal and collects the gains. The processor is
        // shared between calls, so a second call goes on from the state the first one left.
        const auto feed = [&] (const Audio& sideChain)
        {
            auto audio = steady (sideChain.getNumSamples() / 48000.0, -6.0f);
            Audio gains (1, sideChain.getNumSamples());
            int numProduced = 0;

            for (int start = 0; start < sideChain.getNumSamples(); start += blockSize)
            {
                const auto n = std::min (blockSize, sideChain.getNumSamples() - start);
                const float* sideChainBlock[] = { sideChain.getReadPointer (0, start) };
                float* audioBlock[] = { audio.getWritePointer (0, start), audio.getWritePointer (1, start) };
                const auto produced = processor.process (n, 1, sideChainBlock, audioBlock, gain.get(), output.get());
                // Fewer gains than samples may come back, so they are appended by the number
                // produced so far and not at the start of the input block.
                gains.copyFrom (0, numProduced, gain[0], produced);
                numProduced += produced;
            }

            return slice (gains, 0, numProduced);
        };

        // A second of constant offset lets those filters settle on it. The gains of this pass are
        // dropped.
        feed (generate ({ 48000.0, 1.0, 1 }, [=] (int, int) { return offset; }));
        processor.reset();
        // Starts at the crest of the sine, so the side chain is above the -12 dB threshold from
        // its first sample.
        return feed (sine ({ 48000.0, 0.5, 1 }, 40.0, 0.0, juce::MathConstants<double>::halfPi));
    };

    const auto afterPositive = gainAfterReset (0.2f), afterNegative = gainAfterReset (-0.2f);
    ASSERT_EQ (afterPositive.getNumSamples(), afterNegative.getNumSamples());

    // Exact equality is intended: with the state cleared, both runs do the same arithmetic, and a
    // tolerance could cover up a small remainder of the offset.
    for (int i = 0; i < afterPositive.getNumSamples(); ++i)
        ASSERT_EQ (afterPositive.getSample (0, i), afterNegative.getSample (0, i)) << "sample " << i;
}

/** Asks for a bypass that is called off, a whole one, a return that is called off, and a whole one. */
auto switchBackAndForth (DynamicsProcessorDspCore& processor)
{
    return [&processor] (int block)
    {
        // A block lasts 5.33 ms. A request that is reversed two blocks later has therefore stood
        // for 10.7 ms, well inside the 50 ms a switch needs, while 40 blocks or 213 ms are ample
        // for a whole one.
        const std::map<int, bool> requests { { 40, false }, { 42, true },   { 60, false },
                                             { 100, true }, { 102, false }, { 120, true } };

        // The state is read before the request of the same block is made. At 60 the called-off
        // bypass must have left processing on, at 100 the whole one is done, at 120 the called-off
        // return has changed nothing, and at 160 processing is back.
        if (block == 60 || block == 100 || block == 120 || block == 160)
        {
            EXPECT_EQ (processor.isProcessingActive(), block == 60 || block == 160) << block;
        }

        if (requests.count (block) != 0)
            processor.requestProcessing (requests.at (block));
    };
}

TEST (DynamicsProcessor, MixAndBypassStayAligned)
{
    // With the threshold at 0 dB the noise passes at unity gain, so the dry path, the wet path and
    // their mix are the same signal. A delay of even one sample between the paths would leave a
    // residue.
    auto settings = makeSettings (false, 0.0f, 0.5f);
    settings.mix = 0.5f;
    DynamicsProcessorDspCore processor (settings);

    const auto input = whiteNoise ({}, -12.0);
    const auto output = run (processor, input, switchBackAndForth (processor));

    EXPECT_EQ (output.getNumSamples(), input.getNumSamples() - processor.getLatencySamples());
    EXPECT_LT (nullDepthDb (output, input), -130.0);

    // The latency has to be filled again after a reset, so the second output is shorter than its
    // input by the same amount.
    processor.reset();
    const auto afterReset = run (processor, input);
    EXPECT_EQ (afterReset.getNumSamples(), output.getNumSamples());
    EXPECT_LT (nullDepthDb (afterReset, input), -130.0);
}

TEST (DynamicsProcessor, BypassDoesNotClickAtAnyMix)
{
    auto settings = makeSettings (false, -20.0f, 1.0f);
    settings.mix = 0.5f;
    DynamicsProcessorDspCore processor (settings);
    const auto output = run (processor, steady (1.0, 0.0f), switchBackAndForth (processor));

    // Block 90 is bypassed and gives exactly the dry 1.0. By block 170 processing is back, and
    // half of 1.0 plus half of about 0.1 makes 0.55.
    EXPECT_EQ (output.getSample (0, 90 * blockSize), 1.0f);
    EXPECT_NEAR (output.getSample (0, 170 * blockSize), 0.55f, 0.005f);
    // A fade of 0.45 across one block moves by about 0.0018 a sample, under the limit of 0.0039. A
    // hard switch would step by 0.45 at once.
    EXPECT_LT (largestStep (output), 1.0f / blockSize);
}

TEST (DynamicsProcessor, ASwitchIsHeardInTheFirstBlockThatStartsMoreThan50msAfterTheRequest)
{
    // This is 50 ms at 48 kHz.
    constexpr int runInSamples = 2400;

    struct Case
    {
        int blockLength;
        bool towardsBypass;
    };

    // With 480 samples a block, the fifth block after the request starts exactly 50 ms later, which is not enough.
    const Case cases[] = { { 100, true }, { 256, true }, { 480, true }, { 480, false }, { 256, false } };

    for (const auto& [blockLength, towardsBypass] : cases)
    {
        // The processed path is 20 dB quieter than the dry one, so either tells itself apart at once.
        auto settings = makeSettings (false, -20.0f, 1.0f);
        settings.processingActive = towardsBypass;
        DynamicsProcessorDspCore processor (settings);

        // A bypassed processor empties its look-ahead on the way back, and counts only what the wet path produces.
        const auto unproduced = towardsBypass ? 0 : processor.getLatencySamples();
        const auto requestBlock = 48000 / blockLength;
        auto expectedBlock = requestBlock + 1;

        // Finds the first block that starts more than 2400 samples after the request. Towards
        // bypass with 256 samples a block, 9 blocks make 2304 and 10 make 2560, so it is the
        // tenth. With 480, 5 blocks make exactly 2400, so it is the sixth.
        while ((expectedBlock - requestBlock) * blockLength - unproduced <= runInSamples)
            ++expectedBlock;

        auto input = steady (2.0, 0.0f);
        // Stays at -1 if the switch is never heard, which fails the comparison after the loop.
        int heardBlock = -1;

        for (int block = 0; heardBlock < 0 && (block + 1) * blockLength <= input.getNumSamples(); ++block)
        {
            if (block == requestBlock)
                processor.requestProcessing (! towardsBypass);

            Audio part (input.getArrayOfWritePointers(), 2, block * blockLength, blockLength);
            const auto produced = processor.processInPlace (blockLength, part.getArrayOfWritePointers());

            // By the request both paths have long filled their latency.
            if (block >= requestBlock && (part.getSample (1, produced - 1) > 0.5f) == towardsBypass)
                heardBlock = block;
        }

        EXPECT_EQ (heardBlock, expectedBlock) << blockLength << " samples, towards bypass " << towardsBypass;
        EXPECT_EQ (processor.isProcessingActive(), ! towardsBypass);
    }
}

TEST (DynamicsProcessor, OneInvalidSampleLeavesNoTrace)
{
    // The gain follows the input itself, or a side chain of its own that the caller keeps.
    const auto compress = [] (const Audio& input, const Audio* sideChain)
    {
        DynamicsProcessorDspCore processor (makeSettings (false, -10.0f, 0.5f));

        if (sideChain == nullptr)
            return run (processor, input);

        ChannelBuffers gain (2, blockSize);
        int start = 0;

        return stream (input, blockSize,
                       [&] (int n, float* const* channels)
                       {
                           const float* sideChainBlock[] = { sideChain->getReadPointer (0, start),
                                                             sideChain->getReadPointer (1, start) };
                           // Advances with the blocks, so that each side-chain sample stays beside
                           // the input sample it belongs to.
                           start += n;
                           return processor.process (n, 2, sideChainBlock, channels, gain.get(), channels);
                       });
    };

    const auto tone = sine ({ 48000.0, 3.0 }, 1000.0);
    // The undisturbed result is the yardstick. The spoilt runs have 2.5 s left after sample 24000
    // to come back to it.
    const auto levelDb = finalLevelDb (compress (tone, nullptr));

    for (const auto sample : invalidSamples)
    {
        const auto spoilt = withSample (tone, 24000, sample);

        const std::pair<const char*, Audio> outputs[] = { { "in the input", compress (spoilt, nullptr) },
                                                          { "in the side chain alone", compress (tone, &spoilt) } };

        for (const auto& [where, output] : outputs)
        {
            EXPECT_NEAR (finalLevelDb (output), levelDb, 0.05) << sample << ' ' << where;
            // The peak is taken over the whole output, so a burst beyond full scale is noticed
            // even if it has died away by the end.
            EXPECT_LE (peakDb (output), 0.0) << sample << ' ' << where;
        }
    }
}

TEST (DynamicsProcessor, FillsItsMeters)
{
    DynamicsProcessor processor (makeSettings (false, -10.0f, 0.5f));
    run (processor, sine ({ 48000.0, 0.5 }, 1000.0));

    const auto reads = [] (float value, float expected) { return std::abs (value - expected) < 0.05f; };
    // The meters are polled, since they need not be up to date when run returns. A 0 dB tone loses
    // 0.5 * 10.05 = 5.025 dB, which shows as a positive reduction and as a level of -5.025 dB,
    // while the dry meter still reads 0 dB.
    EXPECT_TRUE (waitUntil (
        [&]
        {
            return reads (processor.getRecentGainReductionMaximum(), 5.025f)
                && reads (processor.getChannelGainReduction (1), 5.025f)
                && reads (processor.getChannelLevel (1), -5.025f)
                && reads (processor.getDryMeter().getRecentMaximum(), 0.0f);
        }));
}

TEST (HistoryDynamicsProcessor, RecordsWhatItDidAtTheRightTimes)
{
    // Three runs of half a second share one time line: recorded at -10 dB, not recorded, and
    // recorded at -20 dB. Each run is flushed before the settings change, so that its entries are
    // dealt with first.
    HistoryDynamicsProcessor processor (makeSettings (false, -10.0f, 0.5f));
    const auto tone = sine ({ 48000.0, 0.5 }, 1000.0);

    run (processor, tone);
    processor.flushHistory();
    processor.setRecording (false);
    run (processor, tone);
    processor.flushHistory();
    processor.setRecording (true);
    processor.reset();
    processor.setThreshold (-20.0f);
    run (processor, tone);
    processor.flushHistory();

    EXPECT_NEAR (valueAt (processor.getLevelHistory(), 400), -5.025, 0.05);
    EXPECT_NEAR (valueAt (processor.getGainReductionHistory(), 400), 5.025, 0.05);
    // 980 ms falls into the unrecorded run. Time has moved on there, but the place holds no value,
    // which is not the same as silence.
    EXPECT_EQ (valueAt (processor.getLevelHistory(), 980), HistoryVector::noValue);
    // The new threshold shows up only with the third run, so the change lies between 1000 and 1020
    // ms.
    EXPECT_EQ (valueAt (processor.getThresholdHistory(), 1000), -10.0f);
    EXPECT_EQ (valueAt (processor.getThresholdHistory(), 1020), -20.0f);
    // The third run is reduced by 0.5 * 20.05 = 10.025 dB. The louder -5.025 dB of the earlier
    // runs must no longer count as recent.
    EXPECT_NEAR (processor.getRecentLevelMaximum(), -10.025, 0.05);
    EXPECT_EQ (processor.getHistoryLengthMs(), 1490u);
    EXPECT_TRUE (processor.hasHistoryBetween (0, 100));
}

} // namespace
} // namespace morva::test
