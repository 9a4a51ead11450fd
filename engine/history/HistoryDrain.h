#pragma once

#include "engine/history/BackgroundWorker.h"
#include "engine/history/MeterSeries.h"
#include "engine/history/SectorisedHistoryVector.h"

namespace morva
{

/** For a worker's pass: moves a series' queued values on to its meters and drops them there. */
inline void drainToMeters (MeterSeries& series)
{
    series.drain ([] (const MeterPoint&) {});
}

/** For a worker's pass: moves a series' queued values on to its meters and stores those recorded in a history.
    A value that can't be stored throws out of the drain. */
inline void drainToHistory (MeterSeries& series, SectorisedHistoryVector& history)
{
    series.drain ([&] (const MeterPoint& point) { history.setValueAtPosition (point.position, point.value); });
}

/** As above, but a value that can't be stored is a failure that the worker keeps, and the drain goes on. */
inline void drainToHistory (MeterSeries& series, SectorisedHistoryVector& history, BackgroundWorker& worker)
{
    series.drain ([&] (const MeterPoint& point)
                  { worker.attempt ([&] { history.setValueAtPosition (point.position, point.value); }); });
}

} // namespace morva
