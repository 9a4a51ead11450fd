/*
 * Draws a strip of the history, or of a stretch of it when the history is long, with a scope frame
 * over the current time window. refresh() does the work: it reads the play position, lets the
 * strip and the window follow it unless the user holds the scope, matches window and scope, and
 * only then updates the paths and bars, because dragging can move the strip. The window is in
 * milliseconds and the scope in pixels. While the user drags or resizes, the scope sets the
 * window; otherwise the window places the scope.
 */
#include "visualisation/PreviewSection.h"

#include "engine/processor/ViewSettings.h"
#include "resources/Palette.h"

namespace morva
{
namespace
{
constexpr int repaintsPerSecond = 15;
constexpr int overviewBarHeight = 8;

/** A step of the play position longer than this is a jump, as is any step back. */
constexpr Milliseconds longestStepMs = 1000;

constexpr Milliseconds shortestWindowMs = 51;

/** A scope held this close to an edge moves the stretch on by that many pixels per tick. */
constexpr int edgeZonePixels = 3;
constexpr float edgeScrollPixels = 100.0f;

/** A play head this little beyond the scope or short of the strip's end counts as being at that edge. */
constexpr float playHeadMarginPixels = 5.0f;

constexpr float barGapPixels = 3.0f;
constexpr float barHeight = 5.0f;
constexpr float minimumBarWidth = 2.0f;
} // namespace

PreviewSection::PreviewSection (HistorySources historySources, std::shared_ptr<ScalingValueConverter> sharedConverter)
    : sources (std::move (historySources)),
      converter (std::move (sharedConverter)),
      complianceBars (Palette::warning),
      overBars (Palette::error)
{
    scope.setShaded (true);
    addAndMakeVisible (scope);
    addChildComponent (overview);
    setMouseCursor (juce::MouseCursor::CrosshairCursor);
    setOpaque (true);
    startTimer (1000 / repaintsPerSecond);
}

void PreviewSection::setOverRanges (const RangeSource& source)
{
    overBars.setSource (source);
    overview.setOverRanges (source);
}

void PreviewSection::refresh()
{
    playPositionMs = sources.playPosition();
    const auto isLongHistory = stripMaxMs < historyLengthMs;
    overview.setVisible (isLongHistory);

    if (! scope.isHeld())
        followPlayHead (isLongHistory);

    // Stored even while the scope is held, so that a long hold does not look like a jump when it
    // ends.
    lastPlayPositionMs = playPositionMs;
    updateZoomWindow();

    const auto stretch = getStretch();

    for (const auto& each : series)
        each.path->updatePreview (stretch.getStart(), stretch.getEnd(), playPositionMs, each.liveValue(), each.filled);

    for (auto* bars : { &complianceBars, &overBars })
        bars->update (stretch.getStart(), timeAtX (getWidth()), sources.sampleRate(), barGapPixels * msPerStripPixel());

    if (isLongHistory)
        overview.syncWithStrip (stripStartMs, stripMaxMs, window);

    repaint();
}

void PreviewSection::restart()
{
    // Whatever the next play position is, it will count as a jump.
    lastPlayPositionMs = std::numeric_limits<Milliseconds>::max();
    historyLengthMs = sources.historyLength();
    // Zero makes mouseDown() ignore clicks until placeScope() stores a length again.
    windowDurationMs = 0;
    stripMaxMs = defaultStripMaxMs;
    window = {};
    scrollPending = false;
    scope.setSize (0, 0);
}

void PreviewSection::followPlayHead (bool isLongHistory)
{
    // From 5000 ms, a step to 5900 is playback, while 6001 or 4999 is a jump, which also attaches
    // a detached scope again.
    const auto jumped = playPositionMs < lastPlayPositionMs || playPositionMs - lastPlayPositionMs > longestStepMs;
    historyLengthMs = sources.historyLength();
    stripSpanMs = isLongHistory ? stripMaxMs : std::max (historyLengthMs, playPositionMs);

    if (jumped)
        setAttached (true);

    // A jump in a long history centres the play head as far as the ends allow: with a strip of
    // 60000 ms and a history of 200000 ms, a play position of 100000 starts the strip at 70000,
    // and 190000 starts it at 140000.
    if (! isLongHistory)
        stripStartMs = 0;
    else if (jumped)
        stripStartMs =
            std::max<Milliseconds> (0, std::min (playPositionMs - stripMaxMs / 2, historyLengthMs - stripMaxMs));

    // The play head sits in the middle of the window, or nearer its end when the stretch ends sooner.
    const auto visibleMs =
        static_cast<Milliseconds> (static_cast<float> (getWidth()) * converter->getHorizontalScaling());
    // With 8000 ms visible and the play head at 20000, a stretch that ends at 30000 gives 16000 to
    // 24000, and one that ends at 21000 gives 13000 to 21000.
    const auto endMs =
        playPositionMs + std::clamp<Milliseconds> (getStretch().getEnd() - playPositionMs, 0, visibleMs / 2);
    setWindow (std::max<Milliseconds> (0, endMs - visibleMs), endMs);
}

void PreviewSection::setAttached (bool shouldBeAttached)
{
    scope.setDetached (! shouldBeAttached);
    overview.setFollowPlayHead (shouldBeAttached);
}

void PreviewSection::setWindow (Milliseconds startMs, Milliseconds endMs)
{
    if (! scope.isDragging() && ! scope.isDetached())
        window = { startMs, endMs };
}

void PreviewSection::updateZoomWindow()
{
    // For a shorter window the scope stays as it is. The width check also keeps zoomToScope() from
    // dividing by zero.
    if (window.getLength() < shortestWindowMs || getWidth() <= 0)
        return;

    if (scope.isResizing())
        return zoomToScope();

    if (scope.isDragging())
        return scrollWithScope();

    // Runs once, on the first pass after a drag, and before placeScope(), which places the frame
    // by the window that finishScroll() reads from it.
    if (std::exchange (scrollPending, false))
        finishScroll();

    placeScope();
}

void PreviewSection::zoomToScope()
{
    window = getTimesUnderScope();
    // 8000 ms under the scope on a strip 800 pixels wide give 10 ms per pixel, unless the minimum
    // is higher.
    converter->setHorizontalScaling (std::max (
        ViewSettings::minHorizontalScaling, static_cast<float> (window.getLength()) / static_cast<float> (getWidth())));
    juce::NullCheckedInvocation::invoke (onZoom);
}

void PreviewSection::scrollWithScope()
{
    const auto endMs = timeAtX (scope.getRight());
    // The length comes from windowDurationMs, because the frame is rounded to whole pixels and may
    // be wider than its window.
    window = { std::max<Milliseconds> (0, endMs - windowDurationMs), endMs };

    const auto stepMs = static_cast<Milliseconds> (edgeScrollPixels * msPerStripPixel());
    const auto lastStartMs = sources.historyLength() - stripSpanMs;

    // The check against lastStartMs keeps a strip that already reaches the end from being pulled
    // back.
    if (scope.getX() < edgeZonePixels)
        stripStartMs = std::max<Milliseconds> (0, stripStartMs - stepMs);
    else if (scope.getRight() > getWidth() - edgeZonePixels && stripStartMs < lastStartMs)
        stripStartMs = std::min (stripStartMs + stepMs, lastStartMs);

    scrollPending = true;
    overview.setFollowPlayHead (false);
}

void PreviewSection::finishScroll()
{
    const auto playX = xForTime (playPositionMs);

    // A play head at 183 still counts as under a scope from 100 to 180, since 183 - 5 is less than
    // 180.
    if (static_cast<float> (scope.getX()) < playX
        && playX - playHeadMarginPixels < static_cast<float> (scope.getRight()))
        setAttached (true);

    window = getTimesUnderScope();
}

void PreviewSection::placeScope()
{
    const auto x = static_cast<int> (xForTime (window.getStart()));
    const auto width = std::max (scope.getMinimumWidth(), static_cast<int> (pixelsForDuration (window.getLength())));
    const auto top = getOverviewBarHeight();

    scope.setFixedTop (top);
    scope.setBounds (x, top, std::min (width, getWidth() - x), getHeight() - top);
    windowDurationMs = window.getLength();
}

juce::Range<Milliseconds> PreviewSection::getTimesUnderScope() const
{
    return { timeAtX (scope.getX()), timeAtX (scope.getRight()) };
}

float PreviewSection::msPerStripPixel() const
{
    // A span of 600000 ms on 800 pixels gives 750 ms per pixel; a short one is never spread wider
    // than the horizontal scaling.
    return std::max (converter->getHorizontalScaling(),
                     static_cast<float> (stripSpanMs) / static_cast<float> (std::max (1, getWidth())));
}

int PreviewSection::getOverviewBarHeight() const
{
    return overview.isVisible() ? overviewBarHeight : 0;
}

void PreviewSection::mouseDown (const juce::MouseEvent& event)
{
    // Before there is any history there is no scope, and a detached one could never be picked up again.
    if (windowDurationMs == 0 || ! scope.jumpTo (event.x))
        return;

    setAttached (false);
    window = juce::Range<Milliseconds>::withStartAndLength (timeAtX (scope.getX()), windowDurationMs);

    // Moves the strip on when the window would end beyond it: with a span of 60000 ms starting at
    // 0, an end at 62000 moves the start to 2000.
    if (overview.isVisible())
        stripStartMs = std::max (stripStartMs, window.getEnd() - stripSpanMs);
}

void PreviewSection::paint (juce::Graphics& g)
{
    const juce::Graphics::ScopedSaveState savedState (g);
    g.setOrigin (0, getOverviewBarHeight());
    g.fillAll (Palette::shadow);
    drawSeries (g);

    for (const auto* bars : { &complianceBars, &overBars })
        bars->draw (
            g, [this] (Milliseconds timeMs) { return xForTime (timeMs); }, 0.0f, barHeight, minimumBarWidth);

    if (const auto playX = xForTime (playPositionMs);
        playX >= 0.0f && playX + playHeadMarginPixels < static_cast<float> (getWidth()))
    {
        g.setColour (Palette::playHead);
        g.fillRect (static_cast<int> (playX), 0, 1, getHeight());
    }

    shadeOutsideScope (g);
}

void PreviewSection::drawSeries (juce::Graphics& g) const
{
    for (const auto& each : series)
    {
        // The order of the series matters: the first is the one that a highlight fades or
        // flattens, and the last is the only other one still drawn under HighlightMode::output.
        const auto isOutput = &each == &series.front();
        auto fill = juce::ColourGradient::vertical (each.colourTop, each.colourBottom, getLocalBounds());

        if (isOutput && highlightMode == HighlightMode::truePeak)
            fill.multiplyOpacity (0.2f);
        else if (isOutput && highlightMode == HighlightMode::output)
            fill.setColour (0, each.colourBottom);
        else if (highlightMode == HighlightMode::output && &each != &series.back())
            continue;

        g.setGradientFill (fill);
        each.path->drawPreview (g);
    }
}

void PreviewSection::shadeOutsideScope (juce::Graphics& g) const
{
    g.setColour (juce::Colours::black.withAlpha (scope.isDragging() ? 0.4f : 0.1f));
    g.fillRect (getLocalBounds().withRight (juce::jlimit (0, getWidth(), scope.getX())));
    g.fillRect (getLocalBounds().withLeft (juce::jlimit (0, getWidth(), scope.getRight())));
}

void PreviewSection::resized()
{
    overview.setBounds (0, 0, getWidth(), overviewBarHeight);
}

void PreviewSection::timerCallback()
{
    // Only repaints; the play position and the window move on in refresh().
    if (getWidth() > 0 && isVisible() && ! paused)
        repaint();
}
} // namespace morva
