/*
 * Thins a stretch of a history to one point per bucket, keeping points from the previous update
 * where the entries can't have changed since. Buckets are numbered from the start of the history,
 * so a point keeps its number while the stretch scrolls.
 */
#include "visualisation/DecimatedHistory.h"

#include <utility>

namespace morva
{
namespace
{
/** How far from the play head entries may still be changing: they arrive by way of a queue and a worker. */
constexpr Milliseconds unsettledMs = 1000;
} // namespace

void DecimatedHistory::update (const HistoryVector& history, Milliseconds startMs, Milliseconds endMs, float msPerPoint,
                               Milliseconds playPositionMs)
{
    // Whole entries, and at least one: 45.7 ms per point at 10 ms per entry would give 45 / 10 =
    // 4.
    const auto bucketLength = std::max<uint64_t> (1, static_cast<uint64_t> (msPerPoint) / HistoryVector::updateRateMs);

    // After a jump back there is no telling where the play head has been.
    if (std::exchange (entriesPerBucket, bucketLength) != bucketLength || playPositionMs < lastPlayPositionMs)
        clear();

    // Counts from the previous position, since everything passed since then may be new. From 5000
    // to 5040 ms, the buckets between 4000 and 6040 ms are read again.
    const auto firstUnsettled = getBucketAt (history, std::min (lastPlayPositionMs, playPositionMs) - unsettledMs);
    const auto lastUnsettled = getBucketAt (history, playPositionMs + unsettledMs);
    const auto endBucket = std::min (getBucketAt (history, endMs), history.getSize() / entriesPerBucket);
    const auto previousFirst =
        std::exchange (firstBucket, getBucketAt (history, startMs - HistoryVector::updateRateMs));

    lastPlayPositionMs = playPositionMs;
    // After clear() this leaves previousPoints empty, so that every bucket is read.
    points.swap (previousPoints);
    points.clear();

    for (auto bucket = firstBucket; bucket < endBucket; ++bucket)
    {
        // The first test keeps the unsigned subtraction from wrapping round.
        const auto isKnown = bucket >= previousFirst && bucket - previousFirst < previousPoints.size();
        const auto isSettled = bucket < firstUnsettled || bucket > lastUnsettled;
        points.push_back (isKnown && isSettled ? previousPoints[bucket - previousFirst] : readBucket (history, bucket));
    }
}

uint64_t DecimatedHistory::getBucketAt (const HistoryVector& history, Milliseconds timeMs) const
{
    return history.getIndexForTime (std::max<Milliseconds> (0, timeMs), 0.0f) / entriesPerBucket;
}

GraphPoint DecimatedHistory::readBucket (const HistoryVector& history, uint64_t bucket) const
{
    const auto end = (bucket + 1) * entriesPerBucket;
    auto largestIndex = bucket * entriesPerBucket;
    std::optional<float> largest;
    std::array<float, 256> run;

    for (auto first = bucket * entriesPerBucket; first < end; first += run.size())
    {
        const auto length = std::min<uint64_t> (run.size(), end - first);
        history.getValues (first, run.data(), length);

        for (uint64_t i = 0; i < length; ++i)
        {
            // Default values count as unrecorded. The strict comparison keeps the first of equal
            // peaks.
            if (run[i] != history.getDefaultValue() && (! largest.has_value() || run[i] > *largest))
            {
                largest = run[i];
                largestIndex = first + i;
            }
        }
    }

    return { history.getTimeForIndex (largestIndex), largest };
}
} // namespace morva
