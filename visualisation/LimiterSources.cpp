/*
 * Binds the limiter's level, threshold and gain reduction getters to the series that a graph
 * pulls, making each source from the one provider that the caller passes in.
 */
#include "visualisation/LimiterSources.h"

namespace morva
{
LimiterSources::LimiterSources (const LimiterProvider& provider)
    : history (makeHistorySources (provider)),
      truePeak (makeSeriesSource (provider, &HistoryTruePeakBrickWallLimiter::getTruePeakLevel)),
      threshold (makeSeriesSource (provider, &HistoryTruePeakBrickWallLimiter::getThresholdDb)),
      gainReduction (makeSeriesSource (provider, &HistoryTruePeakBrickWallLimiter::getGainReduction)),
      truePeakOutput (makeSeriesSource (provider, &HistoryTruePeakBrickWallLimiter::getTruePeakOutputLevel))
{
}
} // namespace morva
