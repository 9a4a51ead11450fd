#pragma once

#include "dormant/processing/HistoryDynamicsProcessor.h"
#include "dormant/processing/HistoryTruePeakClipper.h"
#include "dormant/processing/LoudnessMeter.h"
#include "visualisation/HistorySources.h"

/*  What a history graph and its strip pull from each of the other processors, as LimiterSources is for the limiter.
    Without a processor they give an empty history and silence. Any thread but the audio thread. */

namespace morva
{
struct ClipperSources
{
    explicit ClipperSources (const SourceProvider<HistoryTruePeakClipper>&);

    HistorySources history;
    SeriesSource outputPeak, gainReduction, rms;
};

struct DynamicsSources
{
    explicit DynamicsSources (const SourceProvider<HistoryDynamicsProcessor>&);

    HistorySources history;
    SeriesSource level, threshold, gainReduction;
};

struct LoudnessSources
{
    /** Follows the owner's pointer, which must outlive every copy of the sources. */
    explicit LoudnessSources (const std::shared_ptr<LoudnessMeter>& storedPointer);
    LoudnessSources (std::shared_ptr<LoudnessMeter>&&) = delete;

    SourceProvider<LoudnessMeter> provider;
    HistorySources history;
    SeriesSource truePeak, rms, momentary, shortTerm, gainReduction;
};
} // namespace morva
