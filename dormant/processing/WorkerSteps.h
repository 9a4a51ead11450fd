#pragma once

#include "engine/history/MeterSeries.h"
#include "engine/history/SectorisedHistoryVector.h"

#include <chrono>

namespace morva
{

/** The pause between two passes of the recorders', gain stages' and dynamics processors' workers. */
constexpr std::chrono::milliseconds peakMeterPause { 50 };

inline void drainToMeters (MeterSeries& series)
{
    series.drain ([] (const MeterPoint&) {});
}

inline void drainToHistory (MeterSeries& series, SectorisedHistoryVector& history)
{
    series.drain ([&] (const MeterPoint& point) { history.setValueAtPosition (point.position, point.value); });
}

} // namespace morva
