/*
 * Tests the resampler in two ways: the filter designs are sampled and their frequency response
 * computed, and real signals are converted up and down by the ratios 2 to 8. The latency is
 * dropped from the output, so converted signals line up with references made directly at the other
 * rate. Other tests check that the result does not depend on how calls are cut or on limited room
 * for output.
 */
#include "engine/dsp/BufferedResampler.h"

#include "engine/dsp/Decibels.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/Measurements.h"

#include <gmock/gmock.h>

namespace morva::test
{
namespace
{
constexpr float baseRate = 48000.0f;

Audio convert (BufferedResampler& resampler, const Audio& input)
{
    // Eight times the input is enough for the largest ratio tested. The resampler is not cleared
    // here, so callers do that between signals.
    Audio output (1, 8 * input.getNumSamples());
    const auto length = resampler.process (input.getReadPointer (0), output.getWritePointer (0), input.getNumSamples(),
                                           output.getNumSamples());
    return slice (output, 0, length);
}

/** The level of an impulse response at a frequency in cycles per sample. */
double responseDb (const std::vector<double>& impulseResponse, double frequency)
{
    const auto rotation = std::polar (1.0, juce::MathConstants<double>::twoPi * frequency);
    std::complex<double> sum;

    // Horner's rule: it evaluates the transform in one pass without separate powers. The result
    // differs from the usual sum only by a rotation, which the absolute value removes.
    for (const auto tap : impulseResponse)
        sum = sum * rotation + tap;

    return 20.0 * std::log10 (std::abs (sum));
}

// Frequencies run in cycles per frame, so dividing by the samples per frame gives cycles per
// sample. The pass band must stay within 0.001 dB up to 0.48, which is 23040 Hz for frames at
// 48000 Hz. The gain at low frequencies has to be 1, so callers scale their responses to a sum of
// 1.
void expectLowPass (const std::vector<double>& impulseResponse, int samplesPerFrame, double stopEdge, double stopDb)
{
    for (auto frequency = 0.48; frequency > 0.0; frequency -= 0.005)
        ASSERT_NEAR (responseDb (impulseResponse, frequency / samplesPerFrame), 0.0, 0.001) << frequency;

    // The highest side lobes are the narrow ones next to the edge.
    for (auto frequency = stopEdge; frequency < 0.5 * samplesPerFrame; frequency += frequency < 0.51 ? 0.0001 : 0.007)
        ASSERT_LT (responseDb (impulseResponse, frequency / samplesPerFrame), stopDb) << frequency;
}

std::vector<double> sample (const KaiserLowPass& lowPass, int samplesPerFrame)
{
    std::vector<double> taps;

    // Covers both halves and the centre; dividing by the density keeps the sum near 1 however
    // finely the filter is sampled.
    for (auto i = -lowPass.halfLength * samplesPerFrame; i <= lowPass.halfLength * samplesPerFrame; ++i)
        taps.push_back (lowPass.getResponseAt ((double) i / samplesPerFrame) / samplesPerFrame);

    return taps;
}

TEST (BufferedResampler, FiltersAreDesignedFor140DecibelsOfRejection)
{
    // The octave stage has to fall from flat to -140 dB between 0.48 and 0.5, while the polyphase
    // stage has until 1.5.
    expectLowPass (sample (OctaveStage::lowPass, 2), 2, 0.5, -140.0);

    for (int ratio = 3; ratio <= 8; ++ratio)
        expectLowPass (sample (PolyphaseStage::lowPass, 2 * ratio), 2 * ratio, 1.5, -140.0);
}

/** Measured through floats, whose rounding adds to what the filters let pass. */
constexpr double measuredStopBandDb = -135.0;

// The declaration order counts: the ratio is set first, then the rate derived from it, then the
// resamplers that use both.
struct ResamplerRatio : testing::TestWithParam<int>
{
    const int ratio = GetParam();
    const float highRate = baseRate * (float) ratio;

    BufferedResampler up { baseRate, highRate, 512 };
    BufferedResampler down { highRate, baseRate, 512 * ratio };
};

// The end of the range is excluded, so the ratios are 2 to 8.
INSTANTIATE_TEST_SUITE_P (All, ResamplerRatio, testing::Range (2, 9));

TEST_P (ResamplerRatio, ToneComesOutAsIfSampledAtTheOtherRate)
{
    for (const auto frequency : { 50.0, 7000.0, 22000.0 })
    {
        const auto low = withFades (sine ({ baseRate, 0.2, 1 }, frequency), 4000);
        const auto high = sine ({ highRate, 0.2, 1 }, frequency);
        // Starts 300 low-rate samples after the 4000-sample fade, where the tone is steady;
        // scaling by k picks the same stretch of time at either rate.
        const auto steadyPart = [] (const Audio& audio, int k) { return slice (audio, 4300 * k, 1000 * k); };

        up.clear();
        down.clear();
        EXPECT_LT (nullDepthDb (steadyPart (convert (up, low), ratio), steadyPart (high, ratio)), -125.0) << frequency;
        EXPECT_LT (nullDepthDb (steadyPart (convert (down, high), 1), steadyPart (low, 1)), -125.0) << frequency;
    }
}

TEST_P (ResamplerRatio, UpsamplingIsFlatAndLeavesNoImages)
{
    // Upsampling multiplies the sum of the samples by the ratio, so this height brings the
    // response to a sum of 1, or 0 dB. Placing it at 250 leaves room for the part of the response
    // that precedes the centre.
    const auto impulse = generate ({ baseRate, 0.03, 1 }, [this] (int, int i) { return i == 250 ? 1.0 / ratio : 0.0; });
    const auto response = convert (up, impulse);
    const auto* samples = response.getReadPointer (0);

    expectLowPass ({ samples, samples + response.getNumSamples() }, ratio, 0.5, measuredStopBandDb);
}

TEST_P (ResamplerRatio, DownsamplingLetsNothingAlias)
{
    // In units of the base rate, from just above half of it to half the high rate. The first tone,
    // 24004.8 Hz, would fold back to 23995.2 Hz if the filter let it through.
    for (auto frequency = 0.5001; frequency < 0.5 * ratio; frequency *= 1.13)
    {
        down.clear();
        const auto output = convert (down, sine ({ highRate, 0.04, 1 }, frequency * baseRate));
        EXPECT_LT (peakDb (slice (output, 250)), measuredStopBandDb) << frequency;
    }
}

TEST_P (ResamplerRatio, OutputFlowsSteadilyAndTheSameWhateverTheBlockLengths)
{
    const auto input = whiteNoise ({ baseRate, 0.3, 1 });
    juce::Random random (ratio);

    for (auto* resampler : { &up, &down })
    {
        const auto inOneCall = convert (*resampler, input);
        Audio output (1, inOneCall.getNumSamples());
        int numRead = 0, numWritten = 0;

        const AllocationCounter allocations;
        resampler->clear();

        while (numRead < input.getNumSamples())
        {
            // Lengths of 0 occur too, and about half of the calls get at most 3 samples.
            const auto length =
                std::min (random.nextInt (random.nextBool() ? 4 : 700), input.getNumSamples() - numRead);
            numWritten +=
                resampler->process (input.getReadPointer (0) + numRead, output.getWritePointer (0) + numWritten, length,
                                    output.getNumSamples() - numWritten);
            numRead += length;

            const auto pastLatency = std::max (0, numRead - resampler->getLatency());
            // Output begins once the latency has been read, then keeps exact pace. Downsampling
            // rounds up, as the first sample of each group yields the output: at a ratio of 3, one
            // sample gives 1 and four give 2.
            ASSERT_EQ (numWritten, resampler == &up ? pastLatency * ratio : (pastLatency + ratio - 1) / ratio);
        }

        EXPECT_EQ (allocations.getCount(), 0u);
        EXPECT_EQ (nullDepthDb (output, inOneCall), minusInfinityDb);
    }
}

TEST (BufferedResampler, EqualRatesPassStraightThrough)
{
    BufferedResampler resampler (192000.0f, 192000.0f, 512);
    const auto input = whiteNoise ({ 192000.0, 0.01, 1 });

    EXPECT_EQ (resampler.getLatency(), 0);
    EXPECT_EQ (nullDepthDb (convert (resampler, input), input), minusInfinityDb);
}

TEST (BufferedResampler, OutputBeyondTheCapacityComesFirstInTheNextCall)
{
    BufferedResampler resampler (baseRate, 4 * baseRate, 512);
    const auto input = whiteNoise ({ baseRate, 0.1, 1 });
    const auto expected = convert (resampler, input);
    const auto* samples = input.getReadPointer (0);
    // These 100 samples past the latency make 400 at four times the rate. The first call takes 150
    // and the second 50, leaving 200; another 110 samples add 440, of which 600 in total fit and
    // 40 remain for clear() to discard.
    const auto firstLength = resampler.getLatency() + 100;

    Audio output (1, 800);
    resampler.clear();
    ASSERT_EQ (resampler.process (samples, output.getWritePointer (0), firstLength, 150), 150);
    ASSERT_EQ (resampler.process (nullptr, output.getWritePointer (0, 150), 0, 50), 50);
    ASSERT_EQ (resampler.process (samples + firstLength, output.getWritePointer (0, 200), 110, 600), 600);
    EXPECT_EQ (nullDepthDb (output, expected), minusInfinityDb);

    resampler.clear();
    EXPECT_EQ (resampler.process (nullptr, output.getWritePointer (0), 0, 800), 0);

    // Only a limited surplus can be held over for the next call; the whole input with room for 800
    // samples exceeds it and throws.
    EXPECT_THAT ([&] { resampler.process (samples, output.getWritePointer (0), input.getNumSamples(), 800); },
                 testing::ThrowsMessage<std::runtime_error> (testing::StartsWith ("Too many ouput samples")));
}
} // namespace
} // namespace morva::test
