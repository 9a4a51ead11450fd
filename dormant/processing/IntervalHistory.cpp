/*
 * Stores each value at its own step, and spreads it back over the interval it stands for.
 */
#include "dormant/processing/IntervalHistory.h"

namespace morva
{

IntervalHistory::IntervalHistory (float rate, int intervalMs)
    : SectorisedHistoryVector (noValue, rate),
      stepsPerInterval (static_cast<uint64_t> (millisecondsToSteps (intervalMs))),
      measured (noValue, rate)
{
}

float IntervalHistory::storePoint (const MeterPoint& point)
{
    const auto last = getIndexForSamplePosition (point.position);
    const auto replaced = measured.getValueAt (last);
    measured.setValue (last, point.value);
    setValue (last, point.value);

    // With five steps to an interval, a point at step 9 also fills 8 down to 5, but stops at a
    // step that was itself measured. The check against last keeps the unsigned index from wrapping
    // below 0.
    for (uint64_t back = 1; back < stepsPerInterval && back <= last && measured.getValueAt (last - back) == noValue;
         ++back)
        setValue (last - back, point.value);

    return replaced;
}

uint64_t IntervalHistory::getIntervalSamples() const noexcept
{
    return stepsPerInterval * static_cast<uint64_t> (getStepLength (getSampleRate()));
}

} // namespace morva
