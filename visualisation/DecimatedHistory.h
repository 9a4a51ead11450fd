#pragma once

#include "engine/history/HistoryVector.h"
#include "visualisation/TimeAxis.h"

#include <optional>

namespace morva
{
/** The entry that stands for a bucket of a history's entries in a graph: the first of the largest. */
struct GraphPoint
{
    Milliseconds timeMs;

    /** Nothing where the bucket was never recorded. */
    std::optional<float> levelDb;
};

/** A stretch of a history, thinned out to one point per bucket of entries.

    A history only changes where the play head passes, so an update reads just those buckets and the ones that have
    newly come into the stretch. Its cost does not depend on the length of the history.

    Message thread only. The history may be written meanwhile.
*/
class DecimatedHistory
{
public:
    /** Call clear() before passing a different history. */
    void update (const HistoryVector&, Milliseconds startMs, Milliseconds endMs, float msPerPoint,
                 Milliseconds playPositionMs);

    /** In the order of time. Only whole buckets count. */
    const std::vector<GraphPoint>& getPoints() const { return points; }

    void clear() { points.clear(); }

private:
    uint64_t getBucketAt (const HistoryVector&, Milliseconds timeMs) const;
    GraphPoint readBucket (const HistoryVector&, uint64_t bucket) const;

    std::vector<GraphPoint> points, previousPoints;
    uint64_t firstBucket = 0;
    uint64_t entriesPerBucket = 1;
    Milliseconds lastPlayPositionMs = 0;
};
} // namespace morva
