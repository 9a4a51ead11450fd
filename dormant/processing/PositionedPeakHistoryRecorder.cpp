/*
 * Moves measured peaks from a meter's queues into a history by position, in a worker pass that
 * does nothing while paused. storePoint() writes the history first, so a position that it refuses
 * never reaches the meter.
 */
#include "dormant/processing/PositionedPeakHistoryRecorder.h"

#include "dormant/processing/WorkerSteps.h"

namespace morva
{

PositionedPeakHistoryRecorder::PositionedPeakHistoryRecorder (const Settings& settings)
    : history (HistoryVector::noValue, settings.sampleRate),
      meter (settings),
      worker (peakMeterPause, [this] { collect(); })
{
}

void PositionedPeakHistoryRecorder::storePoint (const MeterPoint& point)
{
    history.setValueAtPosition (point.position, point.value);
    meter.pushPeak (point.value);
}

void PositionedPeakHistoryRecorder::collect()
{
    if (! paused)
        drainToHistory (meter, history);
}

} // namespace morva
