#pragma once

#include "engine/limiter/HistoryTruePeakBrickWallLimiter.h"
#include "visualisation/HistorySources.h"

namespace morva
{
using LimiterProvider = SourceProvider<HistoryTruePeakBrickWallLimiter>;

/** Everything that a history graph and its strip pull from a limiter. */
struct LimiterSources
{
    explicit LimiterSources (const LimiterProvider&);

    HistorySources history;
    SeriesSource truePeak, threshold, gainReduction, truePeakOutput;
};
} // namespace morva
