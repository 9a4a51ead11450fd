#pragma once

#include "visualisation/GraphBackground.h"
#include "visualisation/HoverReadout.h"
#include "visualisation/PreviewSection.h"

namespace morva
{
/** A scrolling graph of a processor's histories, with a preview strip, a time axis, range bars, a play head and a
    hover read-out. It pulls everything on a timer of its own; a subclass says which series there are and how they look.

    Message thread only.
*/
class HistoryView : public juce::Component, private juce::Timer
{
public:
    /** The strip and the time labels lie above this height, the graph below. */
    static constexpr int graphTop = 100;

    /** While paused, the last drawing stays. */
    void pauseUpdates();
    void resumeUpdates();

    /** Whether lines pass through their live values at the play head. */
    void setShowLiveValues (bool shouldShow) { showLiveValues = shouldShow; }

    /** What the timer does, every 40 ms. */
    void refresh();

    /** Makes the next tick read the histories anew. */
    void clearPointCaches();

    /** The read-out for a pointer at this x. There is none before the history's start or after its end. */
    std::optional<HoverReadout> getReadoutAt (int x) const;

    /** What the graph has shown since the last tick. */
    const TimeWindow& getWindow() const { return window; }

    PreviewSection& getPreview() { return preview; }

    void paintOverChildren (juce::Graphics&) override;
    void resized() override;

protected:
    HistoryView (std::shared_ptr<ScalingValueConverter>, HistorySources);

    /** Begins a tick: points the paths at the processor's histories and returns the processor, which is then held
        until the tick ends. Null while there is none. */
    virtual std::shared_ptr<const void> bindProcessor() = 0;

    virtual std::optional<HoverReadout> makeReadout (Milliseconds timeMs) const = 0;

    /** Has a path rebuilt on every tick. The strip shows it too unless it has no colour there. */
    void addSeries (const HistorySeries&);

    void setComplianceRanges (const RangeSource&);
    void setOverRanges (const RangeSource&);

    /** Draws the yellow bars and over them the red ones, standing on the given height. */
    void drawRangeBars (juce::Graphics&, float bottom) const;

    /** Draws a path with a gradient down the graph. The origin must be at the graph's top. */
    void drawPath (juce::Graphics&, const GraphPath&, juce::Colour top, juce::Colour bottom,
                   float opacity = 1.0f) const;

    void drawGainReduction (juce::Graphics&, const GraphPath&, float opacity) const;

    const std::shared_ptr<ScalingValueConverter> converter;

private:
    void timerCallback() override { refresh(); }
    void drawTimeMarker (juce::Graphics&, int x, juce::Colour) const;

    const HistorySources sources;
    std::vector<HistorySeries> series;
    GraphBackground background { converter };
    PreviewSection preview { sources, converter };
    RangeBars complianceBars, overBars;

    std::weak_ptr<const void> lastProcessor;
    TimeWindow window;
    Milliseconds playPositionMs = 0;
    bool paused = false;
    bool showLiveValues = true;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HistoryView)
};
} // namespace morva
