#pragma once

#include "dormant/processing/LoudnessMeter.h"
#include "visualisation/HistoryView.h"

namespace morva
{
/** The history graph of a loudness meter: momentary and short-term loudness as lines, true peak, RMS level and gain
    reduction as areas. A yellow bar marks where a measure left its band, a red one where it went over its threshold.

    With a reference offset in the converter, the read-out gives loudness in relative units.

    Message thread only.
*/
class LoudnessHistoryView final : public HistoryView
{
public:
    enum class Measure
    {
        rms,
        truePeak,
        momentary,
        shortTerm
    };

    /** Follows the owner's pointer, which may be null and must outlive the view. */
    LoudnessHistoryView (std::shared_ptr<ScalingValueConverter>, const std::shared_ptr<LoudnessMeter>& storedPointer);
    LoudnessHistoryView (std::shared_ptr<ScalingValueConverter>, std::shared_ptr<LoudnessMeter>&&) = delete;

    /** All are shown at first. The gain reduction comes and goes with the true peak. */
    void setShown (Measure measure, bool shouldBeShown) { getTrace (measure).isShown = shouldBeShown; }

    /** Emphasises one measure, which is then drawn even if it is not shown, and dims the others. */
    void setDisplayMode (std::optional<Measure> measureToEmphasise) { emphasised = measureToEmphasise; }

    void paint (juce::Graphics&) override;

private:
    struct Trace
    {
        Measure measure;
        GraphPath path;
        bool isShown = true;
    };

    std::shared_ptr<const void> bindProcessor() override;
    std::optional<HoverReadout> makeReadout (Milliseconds timeMs) const override;

    Trace& getTrace (Measure measure) { return traces[static_cast<size_t> (measure)]; }
    GraphPath& getPath (Measure measure) { return getTrace (measure).path; }
    void drawMeasure (juce::Graphics&, Measure, juce::Colour top, juce::Colour bottom);

    const std::shared_ptr<LoudnessMeter>& meter;

    std::array<Trace, 4> traces { { { Measure::rms, GraphPath (converter) },
                                    { Measure::truePeak, GraphPath (converter) },
                                    { Measure::momentary, GraphPath (converter) },
                                    { Measure::shortTerm, GraphPath (converter) } } };
    GraphPath gainReductionPath { converter };
    std::vector<PositionRange> complianceRanges, overRanges;
    std::optional<Measure> emphasised;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LoudnessHistoryView)
};
} // namespace morva
