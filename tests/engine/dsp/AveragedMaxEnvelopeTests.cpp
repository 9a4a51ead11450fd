/*
 * Checks the envelope against a plain model of itself: targets raised a little above the level,
 * their maximum over a sliding window, a one-pole smoother and a moving average. Further tests
 * cover the window length, the settled value and what a long loud input leaves behind.
 */
#include "engine/dsp/AveragedMaxEnvelope.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <numeric>

namespace morva::test
{
namespace
{
AveragedMaxEnvelope makeEnvelope (float sampleRate)
{
    return { sampleRate, 9.0f, 1.0001, 4.0f };
}

TEST (AveragedMaxEnvelope, WindowIsTheLookAheadInWholeBlocks)
{
    // The windows come out longer than the bare 9 ms: at 192000 Hz that is 1728 samples and the
    // window has 1800.
    for (const auto& [rate, length] :
         { std::pair (192000.0f, 1800), std::pair (220500.0f, 2200), std::pair (264600.0f, 2600),
           std::pair (352800.0f, 3400), std::pair (64000.0f, 600) })
        EXPECT_EQ (makeEnvelope (rate).getWindowLength(), length) << rate;

    EXPECT_THROW (AveragedMaxEnvelope (192000.0f, 0.9f, 1.0001, 4.0f), std::invalid_argument);
    EXPECT_THROW (AveragedMaxEnvelope (192000.0f, 9.0f, 1.0001, 0.006f), std::invalid_argument);
}

TEST (AveragedMaxEnvelope, MatchesScanningTheWholeWindowForEverySample)
{
    // A large residual, so that the raised targets show in the result.
    constexpr double residual = 0.2;
    constexpr int windowLength = 120, averagingLength = 40;

    AveragedMaxEnvelope envelope (40000.0f, 3.0f, 1.0 / (1.0 - residual), 1.0f);
    ASSERT_EQ (envelope.getWindowLength(), windowLength);

    // With this pole a step still lacks the residual after windowLength + 1 samples. Hence the
    // raised targets: for a level of 1 from silence the target is 1 / 0.8 = 1.25, and 80% of that
    // is exactly 1.
    const auto pole = std::pow (residual, 1.0 / (windowLength + 1));
    juce::Random random (1);

    for (int run = 0; run < 2; ++run, envelope.reset())
    {
        // Starting with a full window of zeros keeps the iterators below in range from the first
        // sample.
        std::vector<double> targets (windowLength), smoothed (averagingLength);
        double expected = 0.0;

        for (int i = 0; i < 5000; ++i)
        {
            const auto level = random.nextFloat() * (random.nextInt (100) == 0 ? 10.0f : 1.0f);
            // Uses the previous output. Once that equals the level, the raised target equals it
            // too, so a steady level is where the envelope comes to rest.
            targets.push_back (std::max<double> (level, (level - residual * expected) / (1.0 - residual)));

            const auto maximum = *std::max_element (targets.end() - windowLength, targets.end());
            smoothed.push_back (pole * smoothed.back() + (1.0 - pole) * maximum);
            expected =
                std::accumulate (smoothed.end() - (averagingLength - 1), smoothed.end(), 0.0) / (averagingLength - 1);

            envelope.process (level);
            ASSERT_NEAR (envelope.getValue(), expected, 1.0e-5) << i;
        }
    }
}

TEST (AveragedMaxEnvelope, SettlesExactlyAtASteadyLevel)
{
    for (const auto rate : { 176400.0f, 192000.0f, 220500.0f })
    {
        auto envelope = makeEnvelope (rate);

        for (int i = 0; i < 10 * envelope.getWindowLength(); ++i)
            envelope.process (0.5f);

        EXPECT_NEAR (envelope.getValue(), 0.5f, 1.0e-6f) << rate;
    }
}

TEST (AveragedMaxEnvelope, QuietPassageIsExactAfterLongLoudOne)
{
    auto fresh = makeEnvelope (192000.0f);
    auto used = makeEnvelope (192000.0f);
    juce::Random random (1);

    // Sparse peaks over two million samples would let rounding errors pile up in a running sum;
    // the quiet stretch afterwards would reveal them.
    for (int i = 0; i < 2000000; ++i)
        used.process (i % 5000 == 0 ? 30.0f * random.nextFloat() : 0.0f);

    for (int i = 0; i < 20000; ++i)
    {
        fresh.process (0.001f);
        used.process (0.001f);
    }

    EXPECT_NEAR (used.getValue(), fresh.getValue(), 1.0e-9);
}
} // namespace
} // namespace morva::test
