/*
 * Draws a whole history across the component's width and keeps its marker and the preview strip's
 * stretch in step. syncWithStrip() is the regular entry: it refreshes the play position, length
 * and window that painting also uses, then either reads the stretch from the marker or places the
 * marker by the stretch. userMoved decides whether the stretch follows the play head, and
 * needsSync carries a user's move over to the next sync. Times and pixels convert through
 * getMsPerPixel(), so they depend on the current length and width.
 */
#include "visualisation/FullOverview.h"

#include "resources/Palette.h"

namespace morva
{
namespace
{
constexpr Milliseconds minStripSpanMs = 10 * 60 * 1000;
constexpr float lineThickness = 2.0f;
constexpr float minimumBarWidth = 3.0f;
constexpr double pixelsPerActivityChunk = 3.0;

/** A marker dropped this little short of the play head still catches it. */
constexpr int catchingPixels = 5;
} // namespace

FullOverview::FullOverview (HistorySources historySources)
    : sources (std::move (historySources)),
      overBars (Palette::error)
{
    marker.useNarrowBorder();
    addAndMakeVisible (marker);
    setMouseCursor (juce::MouseCursor::CrosshairCursor);
}

void FullOverview::syncWithStrip (Milliseconds& stripStartMs, Milliseconds& stripMaxMs,
                                  juce::Range<Milliseconds> newWindow)
{
    playPositionMs = sources.playPosition();
    totalMs = sources.historyLength();
    window = newWindow;

    // The exchange yields the value from before, so a marker that was held at the last sync is
    // read once more after its release. Otherwise placeMarker() would undo the last bit of the
    // drag.
    if (std::exchange (needsSync, marker.isHeld()) || marker.isHeld())
        readMarker (stripStartMs, stripMaxMs);
    else
        placeMarker (stripStartMs, stripMaxMs);

    overBars.update (0, totalMs, sources.sampleRate(), static_cast<float> (getMsPerPixel()));
}

void FullOverview::placeMarker (Milliseconds& stripStartMs, Milliseconds stripSpanMs)
{
    // Moves on only once the play head is past the end, and then puts the end there: a stretch of
    // 600000 ms from 0 starts at 100000 when the play head is at 700000.
    if (! userMoved && stripStartMs + stripSpanMs < playPositionMs)
        stripStartMs = std::max<Milliseconds> (0, std::min (playPositionMs, totalMs) - stripSpanMs);

    marker.setBounds (static_cast<int> (xForTime (stripStartMs)), 0, static_cast<int> (xForTime (stripSpanMs)),
                      getHeight());
}

void FullOverview::readMarker (Milliseconds& stripStartMs, Milliseconds& stripMaxMs)
{
    // An edge stands for the whole milliseconds that it has reached, rather than for the nearest ones.
    const auto timeAtEdge = [this] (int x)
    { return static_cast<Milliseconds> (std::floor (getMsPerPixel() * static_cast<double> (x))); };
    const auto endMs = timeAtEdge (marker.getRight());

    stripStartMs = timeAtEdge (marker.getX());
    // At 2000 ms per pixel, edges at 100 and 160 give a start of 200000 and a span of 120000,
    // which is raised to 600000.
    stripMaxMs = std::max ({ endMs - stripStartMs, window.getLength(), minStripSpanMs });
    setFollowPlayHead (stripStartMs < playPositionMs && playPositionMs < endMs + timeAtEdge (catchingPixels));
}

double FullOverview::getMsPerPixel() const
{
    // The lower limits keep an empty history or a component without width from causing a division
    // by zero, here and in xForTime().
    return static_cast<double> (std::max<Milliseconds> (1, totalMs)) / std::max (1, getWidth());
}

Milliseconds FullOverview::timeAtX (int x) const
{
    return std::llround (getMsPerPixel() * x);
}

float FullOverview::xForTime (Milliseconds timeMs) const
{
    return static_cast<float> (static_cast<double> (timeMs) / getMsPerPixel());
}

void FullOverview::mouseDown (const juce::MouseEvent& event)
{
    // needsSync makes the next sync read the new place instead of putting the marker back.
    if (marker.jumpTo (event.x))
        userMoved = needsSync = true;
}

float FullOverview::getLineY() const
{
    return (static_cast<float> (getHeight()) - lineThickness) / 2.0f;
}

void FullOverview::paint (juce::Graphics& g)
{
    drawActivityLine (g);
    overBars.draw (
        g, [this] (Milliseconds timeMs) { return xForTime (timeMs); }, getLineY(), lineThickness, minimumBarWidth);

    g.setColour (Palette::muted);
    // At the very end of the history the position falls on the width itself, one pixel outside.
    g.fillRect (std::min (getWidth() - 1, static_cast<int> (xForTime (playPositionMs))), 0, 1, getHeight());

    if (! window.isEmpty() && getHeight() > 2)
        g.drawRect (xForTime (window.getStart()), 1.0f, xForTime (window.getLength()),
                    static_cast<float> (getHeight() - 2));
}

void FullOverview::drawActivityLine (juce::Graphics& g) const
{
    // At least 1 ms, or the loop below would never advance.
    const auto chunkMs =
        std::max<Milliseconds> (1, static_cast<Milliseconds> (getMsPerPixel() * pixelsPerActivityChunk));
    const auto isRecordedAt = [&] (Milliseconds timeMs)
    { return sources.hasHistoryBetween (timeMs, timeMs + chunkMs); };

    for (Milliseconds start = 0, end = 0; start < totalMs; start = end)
    {
        const auto isRecorded = isRecordedAt (start);
        end = start + chunkMs;

        // Joins neighbouring chunks of the same state into one rectangle. The last may reach past
        // totalMs, where the component's bounds clip it.
        while (end < totalMs && isRecordedAt (end) == isRecorded)
            end += chunkMs;

        g.setColour (isRecorded ? Palette::good : Palette::muted);
        g.fillRect (xForTime (start), getLineY(), xForTime (end - start), lineThickness);
    }
}
} // namespace morva
