/*
 * Binds getters of a clipper, a dynamics processor and a loudness meter to source objects that a
 * graph can pull from. Each constructor turns a provider into one set of history sources and one
 * source per series. The first two are handed a provider, while the loudness sources build theirs
 * from the owner's pointer.
 */
#include "dormant/interface/history/ProcessorSources.h"

namespace morva
{
ClipperSources::ClipperSources (const SourceProvider<HistoryTruePeakClipper>& provider)
    : history (makeHistorySources (provider)),
      outputPeak (makeSeriesSource (provider, &HistoryTruePeakClipper::getRecentOutputPeakMaximum)),
      gainReduction (makeSeriesSource (provider, &HistoryTruePeakClipper::getRecentGainReductionMaximum)),
      rms (makeSeriesSource (provider, &HistoryTruePeakClipper::getRecentRmsMaximum))
{
}

DynamicsSources::DynamicsSources (const SourceProvider<HistoryDynamicsProcessor>& provider)
    : history (makeHistorySources (provider)),
      level (makeSeriesSource (provider, &HistoryDynamicsProcessor::getRecentLevelMaximum)),
      threshold (makeSeriesSource (provider, &HistoryDynamicsProcessor::getThresholdDb)),
      gainReduction (makeSeriesSource (provider, &HistoryDynamicsProcessor::getRecentGainReductionMaximum))
{
}

// `provider` must stay the first member, as the initialisers after it read it. Its lambda looks at
// the owner's pointer on each call, so a replaced meter is picked up, and it returns a copy that
// keeps the meter alive while the caller uses it.
LoudnessSources::LoudnessSources (const std::shared_ptr<LoudnessMeter>& storedPointer)
    : provider ([&storedPointer] { return storedPointer; }),
      history (makeHistorySources (provider, &LoudnessMeter::getInputLengthMs, &LoudnessMeter::getMeteredLengthMs)),
      truePeak (makeSeriesSource (provider, &LoudnessMeter::getRecentTruePeakMaximum)),
      rms (makeSeriesSource (provider, &LoudnessMeter::getRecentRmsMaximum)),
      momentary (makeSeriesSource (provider, &LoudnessMeter::getRecentMomentaryMaximum)),
      shortTerm (makeSeriesSource (provider, &LoudnessMeter::getRecentShortTermMaximum)),
      gainReduction (makeSeriesSource (provider, &LoudnessMeter::getRecentGainReductionMaximum))
{
}
} // namespace morva
