#pragma once

#include "engine/history/HistoryDrain.h"

#include <chrono>

namespace morva
{

/** The pause between two passes of the recorders', gain stages' and dynamics processors' workers. */
constexpr std::chrono::milliseconds peakMeterPause { 50 };

} // namespace morva
