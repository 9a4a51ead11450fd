/*
 * Drives a history graph from a 40 ms timer. A tick has the subclass bind its paths to the
 * processor, refreshes the preview, and rebuilds axis, series and range bars for a window that
 * ends where the preview's does. That window and the play position are kept, and painting and the
 * hover read-out use them to turn times into pixels and back. While updates are paused or there is
 * no processor, a tick ends before it gets that far.
 */
#include "visualisation/HistoryView.h"

#include "resources/Palette.h"

namespace morva
{
namespace
{
constexpr int tickIntervalMs = 40;
constexpr int stripHeight = GraphPath::previewHeight;
constexpr float barHeight = 5.0f;
constexpr float minimumBarWidth = 2.0f;

/** Range lists go by the ends of steps, and a bar begins where its first step does. */
constexpr Milliseconds rangeLagMs = HistoryVector::updateRateMs;
} // namespace

HistoryView::HistoryView (std::shared_ptr<ScalingValueConverter> sharedConverter, HistorySources historySources)
    : converter (std::move (sharedConverter)),
      sources (std::move (historySources)),
      complianceBars (Palette::warning),
      overBars (Palette::error)
{
    addAndMakeVisible (background);
    addAndMakeVisible (preview);
    background.updateTimeLine (0);
    startTimer (tickIntervalMs);
}

void HistoryView::addSeries (const HistorySeries& newSeries)
{
    // The entry holds a plain pointer, so the path must last for as long as the view ticks.
    series.push_back (newSeries);

    if (! newSeries.colourTop.isTransparent())
        preview.addSeries (newSeries);
}

void HistoryView::setComplianceRanges (const RangeSource& source)
{
    complianceBars.setSource (source);
    preview.setComplianceRanges (source);
}

void HistoryView::setOverRanges (const RangeSource& source)
{
    overBars.setSource (source);
    preview.setOverRanges (source);
}

void HistoryView::pauseUpdates()
{
    paused = true;
    preview.setPaused (true);

    // Any passage may be played again before the next tick.
    clearPointCaches();
}

void HistoryView::resumeUpdates()
{
    // The points were dropped on pausing, so the next tick reads whole windows without being told
    // to.
    paused = false;
    preview.setPaused (false);
}

void HistoryView::clearPointCaches()
{
    for (const auto& each : series)
        each.path->clearPointCache();
}

void HistoryView::refresh()
{
    if (paused || getWidth() < 1)
        return;

    const auto processor = bindProcessor();

    if (processor == nullptr)
        return;

    // This stores the new processor and compares it with the old one. One that has gone locks to
    // null and so counts as different, even if its successor has the same address. The first tick
    // restarts the preview as well.
    if (std::exchange (lastProcessor, processor).lock() != processor)
        preview.restart();

    // This has to come first, since the graph's window is taken from the preview's.
    preview.refresh();
    window = { preview.getWindow().getEnd(), converter->getHorizontalScaling(), getWidth() };
    playPositionMs = sources.playPosition();
    background.updateTimeLine (window.endMs);

    for (const auto& each : series)
        each.path->update (window.endMs, playPositionMs, each.liveValue(), each.filled, showLiveValues);

    // The lag moves the request to the ends of steps, and drawRangeBars takes it off again, so the
    // two must change together.
    for (auto* bars : { &complianceBars, &overBars })
        bars->update (window.getStartMs() + rangeLagMs, window.endMs + rangeLagMs, sources.sampleRate());

    repaint();
}

void HistoryView::resized()
{
    preview.setBounds (0, 0, getWidth(), stripHeight);
    background.setBounds (0, stripHeight, getWidth(), getHeight() - stripHeight);

    // Only series added by now get a size, so they must be added before the view is laid out. At a
    // height of 400 the paths are 300 high, while the background, which begins below the strip,
    // gets 350.
    for (const auto& each : series)
        each.path->setSize (getWidth(), getHeight() - graphTop, getWidth());
}

void HistoryView::drawRangeBars (juce::Graphics& g, float bottom) const
{
    const auto xForTime = [this] (Milliseconds timeMs) { return window.getX (timeMs - rangeLagMs); };

    for (const auto* bars : { &complianceBars, &overBars })
        bars->draw (g, xForTime, bottom - barHeight, barHeight, minimumBarWidth);
}

void HistoryView::drawPath (juce::Graphics& g, const GraphPath& path, juce::Colour top, juce::Colour bottom,
                            float opacity) const
{
    g.setGradientFill (
        juce::ColourGradient::vertical (top, float { graphTop }, bottom, static_cast<float> (getHeight())));
    // A new fill brings its own opacity, so this must follow the gradient.
    g.setOpacity (opacity);
    path.draw (g);
}

void HistoryView::drawGainReduction (juce::Graphics& g, const GraphPath& path, float opacity) const
{
    // The opacity goes into the colours, so drawPath keeps its default. At 0.5 the gradient runs
    // from 0.15 to 0.5.
    drawPath (g, path, Palette::gainReduction.withAlpha (0.3f * opacity), Palette::gainReduction.withAlpha (opacity));
}

std::optional<HoverReadout> HistoryView::getReadoutAt (int x) const
{
    const auto pointerX = static_cast<float> (x);
    const auto timeMs = window.getTime (pointerX);

    // Time zero lies inside the graph while the history is shorter than the window. With 400
    // pixels at 20 ms and an end at 3000 ms, it is at x = 250, and there is nothing to read left
    // of that.
    if (x >= window.width || pointerX < window.getX (0) || timeMs > sources.historyLength())
        return {};

    return makeReadout (timeMs);
}

void HistoryView::paintOverChildren (juce::Graphics& g)
{
    g.setOrigin (0, graphTop);

    // The pointer is relative to the component, not to the moved origin, so its y is compared with
    // the strip's height directly. The children cover the view, so the mouse being over them has
    // to count.
    if (const auto pointer = getMouseXYRelative(); isMouseOver (true) && pointer.y > stripHeight)
    {
        if (const auto readout = getReadoutAt (pointer.x))
        {
            readout->draw (g, pointer.x);
            drawTimeMarker (g, pointer.x, Palette::hoverLine);
        }
    }

    if (const auto playX = window.getX (playPositionMs); playX >= 1.0f && playX < static_cast<float> (window.width))
        drawTimeMarker (g, static_cast<int> (playX), Palette::playHead);
}

void HistoryView::drawTimeMarker (juce::Graphics& g, int x, juce::Colour colour) const
{
    g.setColour (colour);
    // With the origin at the graph's top, this begins at -50, the strip's lower edge, so the
    // marker crosses the time labels too. What is too long at the bottom falls outside the view.
    g.fillRect (x, stripHeight - graphTop, 1, getHeight());
}
} // namespace morva
