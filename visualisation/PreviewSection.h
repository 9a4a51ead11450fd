#pragma once

#include "visualisation/FullOverview.h"

namespace morva
{
/** Which of the limiter's two peak series a display brings to the fore. */
enum class HighlightMode
{
    none,
    truePeak,
    output
};

/** The strip above a history graph. It shows a long stretch of the history, and its scope decides which window of
    that the graph shows: dragging the scope scrolls, resizing it zooms.

    The window follows the play head until the user places it, and again once the play position jumps or the scope is
    dropped on the play head. When the history outgrows the strip, an overview of the whole appears above it.

    Message thread only.
*/
class PreviewSection final : public juce::Component, private juce::Timer
{
public:
    PreviewSection (HistorySources, std::shared_ptr<ScalingValueConverter>);

    /** Series are drawn in the order in which they are added. Their paths must live as long as the strip is used. */
    void addSeries (HistorySeries newSeries) { series.push_back (std::move (newSeries)); }

    /** The first series counts as the output: dimmed in one mode, alone with the last series in the other. */
    void setHighlightMode (HighlightMode mode) { highlightMode = mode; }

    void setComplianceRanges (RangeSource source) { complianceBars.setSource (std::move (source)); }
    void setOverRanges (const RangeSource&);

    /** Catches up with the history and the user, and rebuilds the series. To be called on every tick of the graph. */
    void refresh();

    /** Forgets where the user has put things, for the history of another processor. */
    void restart();

    void setPaused (bool shouldBePaused) { paused = shouldBePaused; }

    /** Has no effect while the user is in charge of the scope. */
    void setWindow (Milliseconds startMs, Milliseconds endMs);

    juce::Range<Milliseconds> getWindow() const { return window; }
    juce::Range<Milliseconds> getStretch() const { return { stripStartMs, stripStartMs + stripSpanMs }; }

    float msPerStripPixel() const;
    Milliseconds timeAtX (int x) const
    {
        return stripStartMs + std::llround (static_cast<double> (msPerStripPixel()) * x);
    }
    float xForTime (Milliseconds timeMs) const { return pixelsForDuration (timeMs - stripStartMs); }
    float pixelsForDuration (Milliseconds durationMs) const
    {
        return static_cast<float> (durationMs) / msPerStripPixel();
    }

    const PreviewScope& getScope() const { return scope; }
    const FullOverview& getOverview() const { return overview; }

    /** Called after the user has changed the converter's horizontal scaling. */
    std::function<void()> onZoom;

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    static constexpr Milliseconds defaultStripMaxMs = 30 * 60 * 1000;

    void timerCallback() override;

    void followPlayHead (bool isLongHistory);
    void setAttached (bool shouldBeAttached);
    void updateZoomWindow();
    void zoomToScope();
    void scrollWithScope();
    void finishScroll();
    void placeScope();
    juce::Range<Milliseconds> getTimesUnderScope() const;
    int getOverviewBarHeight() const;

    void drawSeries (juce::Graphics&) const;
    void shadeOutsideScope (juce::Graphics&) const;

    const HistorySources sources;
    const std::shared_ptr<ScalingValueConverter> converter;
    std::vector<HistorySeries> series;
    RangeBars complianceBars, overBars;
    PreviewScope scope;
    FullOverview overview { sources };

    Milliseconds stripStartMs = 0, stripSpanMs = 0, stripMaxMs = defaultStripMaxMs;
    Milliseconds playPositionMs = 0, lastPlayPositionMs = 0, historyLengthMs = 0;
    juce::Range<Milliseconds> window;
    Milliseconds windowDurationMs = 0; // When the scope was last placed: scrolling keeps it.

    HighlightMode highlightMode = HighlightMode::none;
    bool scrollPending = false;
    bool paused = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PreviewSection)
};
} // namespace morva
