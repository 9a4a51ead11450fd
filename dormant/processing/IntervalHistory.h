#pragma once

#include "dormant/processing/ProcessorSettings.h"
#include "engine/history/SectorisedHistoryVector.h"

namespace morva
{

/** The history of a measure that may be taken less often than every step. A value stands for its whole interval,
    so that a graph or a read-out finds no holes between two of them. */
class IntervalHistory : public SectorisedHistoryVector
{
public:
    IntervalHistory (float rate, int intervalMs);

    /** Stores the value of the interval that ends at the point's position, and returns the one that was
        stored for that very position before, or noValue. */
    float storePoint (const MeterPoint& point);

    uint64_t getIntervalSamples() const noexcept;

private:
    const uint64_t stepsPerInterval;
    HistoryVector measured; // Each value at its own step only.
};

} // namespace morva
