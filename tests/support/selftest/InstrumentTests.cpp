/*
 * Tries the measuring tools and signal helpers on inputs whose right answer is known beforehand.
 * The tests build their own inputs and can run in any order.
 */
#include "tests/support/AllocationCounter.h"
#include "tests/support/Measurements.h"
#include "tests/support/ScratchHome.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

// Other tests are only as good as the instruments they measure with.

namespace morva::test
{
namespace
{

/** Keeps the compiler from optimising an allocation away. */
std::atomic<const void*> escaped;

TEST (AllocationCounter, CatchesNewAndMallocOnItsOwnThreadOnly)
{
    std::atomic<bool> started { false };
    // Starting a thread may allocate here, so it happens before the counter exists. The other
    // thread then waits, so that its own allocation falls within the counted time.
    std::thread other (
        [&]
        {
            while (! started)
                std::this_thread::yield();

            escaped = std::vector<float> (100).data();
        });

    const AllocationCounter counter;
    started = true;
    other.join();
    EXPECT_EQ (counter.getCount(), 0u);

    const std::vector<float> byNew (100);
    escaped = byNew.data();
    EXPECT_EQ (counter.getCount(), 1u);

    const Audio byMalloc (2, 100);
    escaped = byMalloc.getReadPointer (0);
    // The stereo buffer adds one to the count, not one for each channel.
    EXPECT_EQ (counter.getCount(), 2u);
}

TEST (TruePeakMeter, FindsThePeakBetweenSamples)
{
    // At 12 kHz there are four samples to a cycle. The phase of 45 degrees puts them all at 0.707
    // of the peak, so they read 3.01 dB less than the true -1 dB.
    const auto tone = withFades (sine ({ 48000.0, 0.5 }, 12000.0, -1.0, juce::MathConstants<double>::pi / 4), 4800);

    EXPECT_NEAR (peakDb (tone), -4.01, 0.001);
    EXPECT_NEAR (truePeakDb (tone), -1.0, 0.001);
    EXPECT_NEAR (truePeakDb (sine ({ 44100.0, 0.5 }, 21500.0, -1.0), { 2000, 20000 }), -1.0, 0.001);

    // Would expose a meter that ignores the second channel or stops before the end.
    auto lastSampleOnly = silence ({});
    lastSampleOnly.setSample (1, lastSampleOnly.getNumSamples() - 1, 1.0f);
    EXPECT_NEAR (truePeakDb (lastSampleOnly), 0.0, 0.1);
}

TEST (NullDepth, SeesOneSampleOfDelayAndOneBadSample)
{
    const auto input = sine ({}, 100.0);
    auto output = join (slice (silence ({}), 0, 10), input);

    EXPECT_LT (nullDepthDb (output, input, 10), -300.0);
    // One sample is 0.013 radians of a 100 Hz tone, so an offset wrong by one leaves a difference
    // near -37.7 dB.
    EXPECT_GT (nullDepthDb (output, input, 9), -40.0);

    // Comparisons with NaN are false, so a plain search for the maximum could miss it.
    output.setSample (1, 500, std::numeric_limits<float>::quiet_NaN());
    EXPECT_GT (nullDepthDb (output, input, 10), 0.0);
}

TEST (MusicLoops, AreNormalisedAndKeepTheirDurationAtAnyRate)
{
    const auto original = musicLoop ("loop_amen", 44100.0);
    const auto converted = musicLoop ("loop_amen", 48000.0);

    EXPECT_NEAR (peakDb (converted), 0.0, 0.001);
    // The tolerance is about five samples, enough for rounding to a whole number of them.
    EXPECT_NEAR (converted.getNumSamples() / 48000.0, original.getNumSamples() / 44100.0, 0.0001);
}

TEST (ScratchHome, HoldsTheApplicationData)
{
    const auto folder = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);
    EXPECT_TRUE (folder.isAChildOf (ScratchHome::getFolder()));
}

} // namespace
} // namespace morva::test
