/*
 * Tests what shapes the limiter's recovery: the release envelope, the tracker that estimates the
 * signal's period and the measurement that yields a number of steps. An automatic release lasts
 * reactivity times period times steps, so the latter two feed the first. The envelope tests count
 * samples exactly, while the others compare settled estimates with known signals.
 */
#include "engine/dsp/PeriodTracker.h"
#include "engine/dsp/ReleaseEnvelope.h"
#include "engine/dsp/ReleaseSteps.h"

#include <gmock/gmock.h>

namespace morva::test
{
namespace
{
/** A release from a peak of 2 to a ceiling of 1, so that the envelope less 1 is the curve's gain. */
struct Release : testing::Test
{
    void start (int curve, int64_t span)
    {
        envelope.setAutoRelease (false);
        envelope.setReleaseCurve (curve);
        envelope.setReleaseSpan (span);
        // The quiet samples let the envelope drop first, so that 2 is a new peak. The 1.001 is
        // lower yet still above the ceiling and already counts as the first sample of the release.
        decay (2);
        feed (2.0f);
        feed (1.001f);
    }

    float feed (float level) { return envelope.process (level, 1.0, period, steps); }

    /** Runs on with ever lower levels, which never count as a new peak. */
    float decay (int numSamples)
    {
        float result = 0.0f;

        for (int i = 0; i < numSamples; ++i)
            result = feed (quietLevel *= 0.9999f);

        return result;
    }

    ReleaseEnvelope envelope;
    float quietLevel = 0.5f, period = 100.0f;
    int steps = 5;
};

TEST_F (Release, FollowsEachCurveDownToTheCeilingAndThenTheInput)
{
    struct Case
    {
        int curve;
        double gainAtQuarter, gainAtThreeQuarters;
        int length;
    };

    // Natural is the square of the linear gain (0.75 squared is 0.5625), and pumping is 1 minus
    // the squared progress (1 - 0.0625 = 0.9375). Transparent runs on past the nominal span, to
    // 2031 samples.
    for (const auto& c :
         { Case { ReleaseCurve::linear, 0.75, 0.25, 1000 }, Case { ReleaseCurve::natural, 0.5625, 0.0625, 1000 },
           Case { ReleaseCurve::transparent, 0.43394, 0.08103, 2031 },
           Case { ReleaseCurve::smooth, 0.33938, 0.14541, 1000 },
           Case { ReleaseCurve::pumping, 0.9375, 0.4375, 1000 } })
    {
        SCOPED_TRACE (c.curve);
        start (c.curve, 1000);

        // With the one sample from start(), 249 more make 250, a quarter of the span. Another 500
        // reach 750, the next call stops one short of the end, and the last sample falls to the
        // input.
        EXPECT_NEAR (decay (249), 1.0 + c.gainAtQuarter, 1.0e-4);
        EXPECT_NEAR (decay (500), 1.0 + c.gainAtThreeQuarters, 1.0e-4);
        EXPECT_NEAR (decay (c.length - 751), 1.0, 0.003);
        EXPECT_LT (decay (1), 0.5f);
    }
}

TEST_F (Release, NewSpanKeepsTheProportionOfProgress)
{
    start (ReleaseCurve::linear, 1000);
    decay (498);
    // At this point 499 of 1000 samples have passed. The progress carries over to the shorter
    // span, so the next sample is the 250th of 500 and gives 1.5; 125 more give 1.25, and another
    // 125 end the release.
    envelope.setReleaseSpan (500);

    EXPECT_FLOAT_EQ (decay (1), 1.5f);
    EXPECT_FLOAT_EQ (decay (125), 1.25f);
    EXPECT_LT (decay (125), 0.5f);

    envelope.setReleaseSpan (100000);
    EXPECT_LT (decay (1), 0.5f) << "a finished release stays finished";
}

TEST_F (Release, AutomaticSpanIsReactivityTimesPeriodTimesSteps)
{
    envelope.setReactivity (2.0f);
    envelope.setReleaseCurve (ReleaseCurve::linear);
    decay (2);
    feed (2.0f);
    feed (1.001f);

    EXPECT_FLOAT_EQ (decay (499), 1.5f);
    // 2 x 100 x 5 = 1000. With a period of 0.01 the product is only 0.1, and the span is held at 1
    // sample.
    EXPECT_EQ (envelope.getReleaseSpan(), 1000);

    period = 0.01f;
    decay (1);
    EXPECT_EQ (envelope.getReleaseSpan(), 1);
}

TEST_F (Release, EndsOnANewPeakOrOnRequest)
{
    start (ReleaseCurve::transparent, 1000);
    decay (100);
    EXPECT_EQ (feed (3.0f), 3.0f);
    // The old release is gone: a new one has just begun from 3, so the envelope has hardly moved.
    EXPECT_NEAR (feed (2.9f), 3.0f, 0.01f);

    envelope.setReleaseSpan (10);
    envelope.finishRelease();
    EXPECT_EQ (feed (0.4f), 0.4f);
}

TEST_F (Release, UnknownCurveThrowsForEveryLevelBelowTheEnvelope)
{
    const auto throwsUnknownCurve =
        testing::ThrowsMessage<std::invalid_argument> (testing::StrEq ("curve type could not be found"));

    // The setter accepts an unknown curve; the error comes only when a sample needs the curve.
    envelope.setReleaseCurve (5);
    EXPECT_EQ (feed (0.5f), 0.5f) << "a new peak asks for no curve";
    EXPECT_THAT ([this] { feed (0.4f); }, throwsUnknownCurve) << "a lower one does, with no release under way";

    start (ReleaseCurve::linear, 1000);
    decay (10);
    envelope.setReleaseCurve (-1);
    EXPECT_THAT ([this] { decay (1); }, throwsUnknownCurve);
}

TEST (PeriodTracker, SettlesOnTheFundamentalUnderItsHarmonics)
{
    for (const auto period : { 192.5, 1920.0, 4800.0 })
    {
        PeriodTracker tracker (192000.0f);
        float estimate = 0.0f;

        for (int i = 0; i < 192000; ++i)
        {
            const auto phase = 6.283185307179586 * i / period;
            // The offset and the strong fifth harmonic must not draw the estimate away from the
            // fundamental.
            estimate = tracker.process ((float) (0.3 + std::sin (phase) + 0.4 * std::sin (5.0 * phase)));
        }

        EXPECT_NEAR (estimate, period, 1.0);

        tracker.reset();
        EXPECT_EQ (tracker.process (0.0f), 1.0f);
    }
}

TEST (ReleaseSteps, ShortenTheReleaseForPeaksThatStandOutFromTheRms)
{
    struct Case
    {
        float rms, level;
        int steps;
    };

    ReleaseSteps releaseSteps (1000.0f);

    // The count is 50 x ln(level) / ln(rms), rounded down and held between 1 and 50. For 0.095
    // against 0.01 that is 50 x 0.511, so 25. The rows with an RMS of 1 or 0, where this formula
    // breaks down, pin the results chosen there.
    for (const auto& c :
         { Case { 0.01f, 0.0f, 50 }, Case { 0.01f, 0.009f, 50 }, Case { 0.01f, 0.095f, 25 }, Case { 0.01f, 0.8f, 2 },
           Case { 0.01f, 0.99f, 1 }, Case { 0.01f, 4.0f, 1 }, Case { 4.0f, 0.5f, 1 }, Case { 4.0f, 2.02f, 25 },
           Case { 4.0f, 5.0f, 50 }, Case { 1.0f, 1.0f, 1 }, Case { 1.0f, 1.1f, 50 }, Case { 0.0f, 0.0f, 1 },
           Case { 0.0f, 0.5f, 1 } })
    {
        // Negative samples show that the sign does not affect the RMS.
        const std::vector<float> sideChain (590, -c.rms);

        releaseSteps.reset();
        releaseSteps.measure (590, sideChain.data());
        // After 590 samples the measurement is not complete and the count is a fixed 20; the next
        // 20 samples complete it.
        EXPECT_EQ (releaseSteps.getStepsFor (c.level), 20);

        releaseSteps.measure (20, sideChain.data());
        EXPECT_EQ (releaseSteps.getStepsFor (c.level), c.steps) << c.level << " against " << c.rms;
    }
}

TEST (ReleaseSteps, FollowTheRatioOfDecibelsAtEveryLevel)
{
    ReleaseSteps releaseSteps (1000.0f);

    // One of these is so close to full scale that several stairs share a band.
    for (const auto rms : { 1.0f / 4096, 0.5f, 0.984375f, 8.0f })
    {
        const std::vector<float> sideChain (1200, rms);
        // There is no reset between the levels, so this must be long enough to displace the
        // previous one entirely.
        releaseSteps.measure (1200, sideChain.data());

        for (auto level = 1.0e-4f; level < 10.0f; level *= 1.0002f)
        {
            const auto ratio = std::log ((double) level) / std::log ((double) rms);
            const auto steps = std::clamp (50.0 * ratio, 1.0, 50.0);

            // Rounded down, but for the rounding of floats right at a stair's edge.
            ASSERT_NEAR (releaseSteps.getStepsFor (level) + 0.5, steps, 0.501) << level << " against " << rms;
        }
    }
}
} // namespace
} // namespace morva::test
