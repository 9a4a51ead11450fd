#pragma once

#include "visualisation/HistoryView.h"
#include "visualisation/LimiterSources.h"

namespace morva
{
/** The limiter's history graph: its threshold, the true peak of the limited signal, the gain reduction and the true
    peak of the output, with a red bar wherever the output went over 0 dB.

    Message thread only.
*/
class LimiterHistoryView final : public HistoryView
{
public:
    LimiterHistoryView (std::shared_ptr<ScalingValueConverter>, LimiterProvider);

    /** Applies to the strip as well. */
    void setHighlightMode (HighlightMode);

    void paint (juce::Graphics&) override;

private:
    std::shared_ptr<const void> bindProcessor() override;
    std::optional<HoverReadout> makeReadout (Milliseconds timeMs) const override;

    const LimiterProvider limiterProvider;
    GraphPath thresholdPath { converter }, truePeakPath { converter };
    GraphPath gainReductionPath { converter }, truePeakOutputPath { converter };
    HighlightMode highlightMode = HighlightMode::none;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LimiterHistoryView)
};
} // namespace morva
