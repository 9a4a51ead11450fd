/*
 * Shows four histories of a limiter and bars for its over ranges. The constructor registers the
 * paths and their live sources with the base view, whose tick calls bindProcessor and then
 * rebuilds the paths; paint lays them over one another in an order set by the highlight mode. No
 * member holds a limiter itself: it is asked of the provider when needed, and may be null.
 */
#include "visualisation/LimiterHistoryView.h"

#include "resources/Palette.h"

namespace morva
{
// The base is built first and takes its copies of the provider, so the member can then be moved
// from the same parameter.
LimiterHistoryView::LimiterHistoryView (std::shared_ptr<ScalingValueConverter> sharedConverter,
                                        LimiterProvider provider)
    : HistoryView (std::move (sharedConverter), makeHistorySources (provider)),
      limiterProvider (std::move (provider))
{
    // The parameter has been moved from by now, so only the member may be used here.
    const LimiterSources live (limiterProvider);
    const auto faintReduction = Palette::gainReduction.withAlpha (0.3f);

    addSeries ({ &truePeakOutputPath, live.truePeakOutput, true, Palette::output, Palette::outputDark });
    addSeries ({ &truePeakPath, live.truePeak, true, Palette::truePeakDark, Palette::truePeakDark });
    addSeries ({ &thresholdPath, live.threshold, false, Palette::previewThreshold, Palette::previewThreshold });
    addSeries ({ &gainReductionPath, live.gainReduction, true, faintReduction, faintReduction });
    gainReductionPath.setInverted (true);

    // makeSource puts the limiter before the caller's arguments. Without a limiter the list of
    // ranges is empty.
    const auto getOvers = [] (const HistoryTruePeakBrickWallLimiter& limiter, PositionRange stretch, uint64_t gap)
    { return limiter.overRanges.getJoinedRanges (stretch, gap); };

    setOverRanges (makeSource (limiterProvider, getOvers, std::vector<PositionRange>()));
}

void LimiterHistoryView::setHighlightMode (HighlightMode mode)
{
    // The change shows at the next repaint, which a completed tick asks for.
    highlightMode = mode;
    getPreview().setHighlightMode (mode);
}

std::shared_ptr<const void> LimiterHistoryView::bindProcessor()
{
    const auto limiter = limiterProvider();

    if (limiter != nullptr)
    {
        // These pointers lead to a history but share ownership of the limiter, so a path's weak
        // pointer expires when the limiter goes. The same limiter gives equal pointers on every
        // tick, and the paths then keep their points.
        thresholdPath.setSource ({ limiter, &limiter->thresholdHistory });
        truePeakPath.setSource ({ limiter, &limiter->truePeakHistory });
        gainReductionPath.setSource ({ limiter, &limiter->gainReductionHistory });
        truePeakOutputPath.setSource ({ limiter, &limiter->truePeakOutputHistory });
    }

    return limiter;
}

std::optional<HoverReadout> LimiterHistoryView::makeReadout (Milliseconds timeMs) const
{
    // Holding the limiter keeps its histories alive while the rows are made from them.
    const auto limiter = limiterProvider();

    if (limiter == nullptr)
        return {};

    const auto makeRow = [timeMs] (const HistoryVector& history, const char* unit, juce::Colour colour) {
        return HoverReadout::Row { HoverReadout::formatValue (history, timeMs, unit), colour };
    };

    // The mark comes from the recorded ranges and not from the value shown, so that it agrees with
    // the bars.
    const auto isOver =
        limiter->overRanges.contains (HoverReadout::getRangePosition (timeMs, limiter->getSampleRate()));

    HoverReadout readout;
    // The rows begin at 8, 22, 36 and 50, and the last ends at 65. The box runs from 5 to 67, so
    // one more row would need 14 more.
    readout.firstRowY = 8;
    readout.boxHeight = 62;
    readout.rows = { HoverReadout::makeTimeRow (timeMs),
                     makeRow (limiter->truePeakOutputHistory, "dbTP", Palette::output).markedAsOver (isOver),
                     makeRow (limiter->truePeakHistory, "dbTP", Palette::truePeak),
                     makeRow (limiter->gainReductionHistory, "db", Palette::gainReduction) };
    return readout;
}

void LimiterHistoryView::paint (juce::Graphics& g)
{
    const juce::Graphics::ScopedSaveState savedState (g);
    g.setOrigin (0, graphTop);
    // Zero is the graph's top edge here, so the bars stand just above it, from -5 to 0.
    drawRangeBars (g, 0.0f);

    // Later paths cover earlier ones. For the output, its own area lies at the back in a solid
    // colour, with the reduction at half strength and a faint true peak over it; the threshold is
    // left out.
    if (highlightMode == HighlightMode::output)
    {
        g.setColour (Palette::outputDark);
        truePeakOutputPath.draw (g);
        drawGainReduction (g, gainReductionPath, 0.5f);

        const auto faintPeak = Palette::truePeak.withAlpha (0.4f);
        g.setGradientFill (juce::ColourGradient::vertical (faintPeak.withAlpha (0.0f), faintPeak, getLocalBounds()));
        truePeakPath.draw (g);
    }
    else
    {
        g.setColour (Palette::threshold.withAlpha (0.5f));
        thresholdPath.draw (g);
        drawPath (g, truePeakPath, Palette::truePeakAreaTop, Palette::truePeakAreaBottom);
        // At an opacity of 0.2 the true peak area beneath still shows through.
        drawPath (g, truePeakOutputPath, Palette::output, Palette::outputDark, 0.2f);
        drawGainReduction (g, gainReductionPath, 1.0f);
    }
}
} // namespace morva
