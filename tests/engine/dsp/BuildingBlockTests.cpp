/*
 * Covers the small parts that the engine's signal path is built from, each on its own: a queue,
 * block adapter, value ramp, crossfade, delay and dither. Most tests use short signals whose
 * results can be worked out by hand, and look at the edges: empty blocks, wraps, exact fits and
 * lengths that do not match.
 */
#include "engine/dsp/Crossfade.h"
#include "engine/dsp/Dither.h"
#include "engine/dsp/FixedBlockCallbackAdapter.h"
#include "engine/dsp/RampedValue.h"
#include "engine/dsp/SignalDelayBuffer.h"

#include <gmock/gmock.h>

#include <numeric>

namespace morva::test
{

using testing::ElementsAre;

namespace
{
// Each sample holds its own position, so a lost, repeated or misplaced one shows up in a
// comparison.
std::vector<float> countFrom (int first, int length)
{
    std::vector<float> samples (static_cast<size_t> (length));
    std::iota (samples.begin(), samples.end(), static_cast<float> (first));
    return samples;
}
} // namespace

TEST (RingQueue, KeepsItsOrderAcrossTheWrapAndRefusesToOverrun)
{
    using testing::StrEq;
    using testing::ThrowsMessage;

    RingQueue<float> queue (3);
    EXPECT_THAT ([&] { queue.pop(); },
                 ThrowsMessage<std::underflow_error> (StrEq ("Trying to pop from an empty queue")));
    EXPECT_THAT ([&] { queue.max(); },
                 ThrowsMessage<std::underflow_error> (StrEq ("Trying to read from an empty queue")));

    for (const auto value : { 9.0f, 2.0f, 5.0f })
        queue.push (value);

    EXPECT_THAT ([&] { queue.push (0.0f); },
                 ThrowsMessage<std::overflow_error> (StrEq ("No more memory left in queue")));
    EXPECT_EQ (queue.pop(), 9.0f);
    // Goes into the slot that the pop has freed, past the wrap. The queue now holds 2, 5, 3, with
    // its maximum at neither end.
    queue.push (3.0f);

    EXPECT_THAT ((std::array { queue.front(), queue.max(), queue.back() }), ElementsAre (2.0f, 5.0f, 3.0f));
}

TEST (FixedBlockCallbackAdapter, DeliversEverySampleAfterTheSkipOnceAndInOrder)
{
    FixedBlockCallbackAdapter adapter (96, 1);
    std::vector<float> delivered;
    adapter.addCallback ([&] (int length, const float* const* block)
                         { delivered.insert (delivered.end(), block[0], block[0] + length); });

    int position = 0;

    const auto feed = [&] (int length)
    {
        // The exchange hands over the old position and moves on, so the numbering continues from
        // call to call.
        const auto samples = countFrom (std::exchange (position, position + length), length);
        const auto* channel = samples.data();
        adapter.process (length, &channel);
    };

    feed (10);
    // Drops the 10 samples already collected as well as the next 100, so delivery starts at sample
    // 110.
    adapter.setSkip (100);

    for (const auto length : { 60, 0, 41, 95, 384, 0, 1, 300, 7 })
        feed (length);

    // Integer division keeps whole blocks only: 898 samples are fed, 788 of them after the skip,
    // which makes 8 blocks or 768 samples. The last 20 stay in the adapter.
    EXPECT_EQ (delivered, countFrom (110, (position - 110) / 96 * 96));
}

TEST (FixedBlockCallbackAdapter, DeliversInTheCallThatCompletesABlockExceptOneCollectedWholeAtItsEnd)
{
    struct Case
    {
        std::vector<int> callLengths, deliveriesPerCall;
    };

    // In the first case a block begun earlier is delivered as soon as it fills, even exactly at
    // the end of a call: 15 x 512 = 8 x 960. In the second, 3840 samples hold four blocks, but the
    // last was collected whole at the end of the call, so it waits for the next call that brings
    // samples.
    for (const auto& c : { Case { std::vector (15, 512), { 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1 } },
                           Case { { 3840, 0, 1 }, { 3, 0, 1 } } })
    {
        FixedBlockCallbackAdapter adapter (960, 1);
        int numDelivered = 0;
        adapter.addCallback ([&] (int, const float* const*) { ++numDelivered; });

        std::vector<int> deliveriesPerCall;
        const std::vector<float> samples (4000);
        const auto* channel = samples.data();

        for (const auto length : c.callLengths)
        {
            adapter.process (length, &channel);
            deliveriesPerCall.push_back (std::exchange (numDelivered, 0));
        }

        EXPECT_EQ (deliveriesPerCall, c.deliveriesPerCall);
    }
}

TEST (RampedValue, ChangeTakesOneBlockAndSurvivesAnEmptyOne)
{
    RampedValue value (1.0f);
    value.setTarget (0.5f);
    value.endBlock (value.beginBlock (0));

    auto ramp = value.beginBlock (4);
    // A target set during a block must not bend the ramp under way; it stays pending for the next
    // one. The step here is (0.5 - 1) / 4 = -0.125, and the braces guarantee that the calls run in
    // order.
    value.setTarget (2.0f);
    EXPECT_THAT ((std::array { ramp.next(), ramp.next(), ramp.next(), ramp.next() }),
                 ElementsAre (1, 0.875, 0.75, 0.625));
    value.endBlock (ramp);

    EXPECT_EQ (value.get(), 0.5f);
    EXPECT_TRUE (value.isPending());
}

TEST (RampedValue, LineFromAStartOfItsOwnEndsAtTheTargetAndAnEmptyBlockLeavesTheChangePending)
{
    RampedValue value (0.5f);
    value.setTarget (0.0f);

    // The line starts at the given 1.0 instead of the current 0.5. With no samples the step must
    // be 0, not a division by zero.
    const auto empty = value.beginBlockFrom (1.0, 0);
    EXPECT_EQ (empty.step, 0.0);
    value.endBlock (empty);
    EXPECT_TRUE (value.isPending());

    auto ramp = value.beginBlockFrom (1.0, 4);
    EXPECT_THAT ((std::array { ramp.next(), ramp.next(), ramp.next(), ramp.next() }), ElementsAre (1, 0.75, 0.5, 0.25));
    value.endBlock (ramp);

    EXPECT_EQ (value.get(), 0.0f);
    EXPECT_FALSE (value.isPending());
}

TEST (Crossfade, LinesTheTwoSignalsUpByTheirEnds)
{
    const auto fade = [] (std::vector<float> destination, std::vector<float> source, int fadeLength)
    {
        auto* to = destination.data();
        const auto* from = source.data();
        crossfadeInto (&to, &from, 1, (int) destination.size(), (int) source.size(), fadeLength);
        return destination;
    };

    // The source covers the last three places: the first 8 is untouched, then it enters with
    // weights 1/2 and 1, giving 4, 0 and 1. In the next case only 4 and 6 overlap and the fade
    // shrinks to 2 samples: (8 + 4) / 2 = 6, then 6. Without a fade the source simply replaces the
    // destination.
    EXPECT_THAT (fade ({ 8, 8, 8, 8 }, { 0, 0, 1 }, 2), ElementsAre (8, 4, 0, 1));
    EXPECT_THAT (fade ({ 8, 8 }, { 1, 2, 4, 6 }, 10), ElementsAre (6, 6));
    EXPECT_THAT (fade ({ 8, 8 }, { 1, 2 }, 0), ElementsAre (1, 2));
}

TEST (SignalDelayBuffer, HoldsBackOneSampleLessThanItsLength)
{
    const auto feed = [] (SignalDelayBuffer& delay, int first)
    {
        auto samples = countFrom (first, 64);
        auto* channel = samples.data();
        samples.resize ((size_t) delay.process (64, &channel));
        return samples;
    };

    SignalDelayBuffer delay (1, 100.0f), none (1, 0.0f);
    EXPECT_EQ (feed (none, 0), countFrom (0, 64));

    EXPECT_EQ (feed (delay, 0), countFrom (0, 0));
    // A length of 100 holds back 99 samples: 128 have gone in, so 29 come out. From then on each
    // call returns as many as it gets, until a reset empties the delay.
    EXPECT_EQ (feed (delay, 64), countFrom (0, 29));
    EXPECT_EQ (feed (delay, 128), countFrom (29, 64));

    delay.reset();
    EXPECT_EQ (feed (delay, 192), countFrom (0, 0));
}

TEST (Dither, EachShapeRetunesOnlyItsOwnFilters)
{
    const auto getTuning = [] (const Dither& dither)
    {
        // The first coefficient of each shelf serves as its fingerprint: if it changes, the filter
        // was retuned.
        return std::array { dither.shelfA.getCoefficients().coefficients[0],
                            dither.shelfB.getCoefficients().coefficients[0],
                            dither.shelfC.getCoefficients().coefficients[0] };
    };

    Dither dither (2, 48000.0);
    const auto initial = getTuning (dither);

    dither.setNoiseShape (3);
    EXPECT_EQ (dither.getNoiseShape(), 3);
    EXPECT_EQ (getTuning (dither), initial);

    dither.setNoiseShape (2);
    EXPECT_THAT (getTuning (dither), ElementsAre (testing::Ne (initial[0]), testing::Ne (initial[1]), initial[2]));
}

TEST (Dither, EveryShapeKeepsItsShelvesWithinTheBandAtAnyRate)
{
    // At a rate of 1000 Hz the band ends at 500 Hz, which tests the limit on the shelf
    // frequencies. A coefficient that is not finite would spoil all later output of its filter.
    for (const auto rate : { 1000.0, 1500.0, 22050.0, 192000.0 })
    {
        for (const auto shape : { 0, 1, 2 })
        {
            Dither dither (1, rate);
            dither.setNoiseShape (shape);

            for (const auto* shelf : { &dither.shelfA, &dither.shelfB, &dither.shelfC })
                for (const auto coefficient : shelf->getCoefficients().coefficients)
                    EXPECT_TRUE (std::isfinite (coefficient)) << rate << " Hz, shape " << shape;
        }
    }
}

} // namespace morva::test
