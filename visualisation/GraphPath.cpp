/*
 * Turns a weakly held history into paths, by way of a cache of decimated points for each
 * rendering. Size, source and enabled state are set beforehand; an update then fixes a time
 * window, refreshes the points and builds the path from nothing, and drawing only paints the path
 * last built. The fill style is one flag for both renderings, so both updates must be given the
 * same one.
 */
#include "visualisation/GraphPath.h"

namespace morva
{
namespace
{
// At 20 ms per pixel, points are asked for 50 ms apart.
constexpr float pixelsPerPoint = 2.5f;

/** A point this close to the play head is as good as the live value. */
constexpr Milliseconds liveToleranceMs = 50;
} // namespace

GraphPath::GraphPath (std::shared_ptr<ScalingValueConverter> sharedConverter) : converter (std::move (sharedConverter))
{
}

void GraphPath::setSize (int width, int height, int previewWidth)
{
    main.width = width;
    // A view lower than its graph's top edge gives a negative height, which would turn the level
    // scale over. Widths need no clamp, as nothing is rebuilt for a width below 1.
    main.height = std::max (0, height);
    preview.width = previewWidth;
}

void GraphPath::setSource (const std::shared_ptr<const HistoryVector>& history)
{
    // A history that has gone locks to null, so a successor at the same address is not taken for it.
    if (history != nullptr && history == source.lock())
        return;

    // A null history gets here too, and so empties both paths.
    source = history;
    main.path.clear();
    preview.path.clear();
    clearPointCache();
}

void GraphPath::setEnabled (bool shouldBeEnabled)
{
    // The points miss every update while the path is disabled, so they are dropped on a change,
    // but kept when the state stays the same.
    if (std::exchange (enabled, shouldBeEnabled) != shouldBeEnabled)
        clearPointCache();
}

void GraphPath::clearPointCache()
{
    main.points.clear();
    preview.points.clear();
}

void GraphPath::update (Milliseconds windowEndMs, Milliseconds playPositionMs, float liveDb, bool isFilled,
                        bool showLiveValue)
{
    filled = isFilled;
    showsLiveValue = showLiveValue;
    rebuildPath (main, { windowEndMs, converter->getHorizontalScaling(), main.width }, { playPositionMs, liveDb });
}

void GraphPath::updatePreview (Milliseconds startMs, Milliseconds endMs, Milliseconds playPositionMs, float liveDb,
                               bool isFilled)
{
    filled = isFilled;

    if (preview.width <= 0)
        return;

    const auto width = static_cast<float> (preview.width);
    TimeWindow window { endMs, static_cast<float> (endMs - startMs) / width, preview.width };

    // With 400 pixels for 0 to 2000 ms, the stretch alone would give 5 ms per pixel. At a zoom of
    // 20 the window ends at 8000 ms instead, and the stretch takes up the first 100 pixels. This
    // also covers an empty stretch, which would give 0 ms per pixel.
    if (const auto zoom = converter->getHorizontalScaling(); zoom > window.msPerPixel)
        window = { startMs + static_cast<Milliseconds> (width * zoom), zoom, preview.width };

    rebuildPath (preview, window, { playPositionMs, liveDb });
}

void GraphPath::rebuildPath (Rendering& rendering, const TimeWindow& window, PlayHead playHead)
{
    // Held until the path is built, so that the history cannot go between the checks and the
    // reading.
    const auto history = source.lock();

    if (history == nullptr || history->getLastIndex() < 1 || ! enabled || window.width <= 0)
        return;

    rendering.points.update (*history, window.getStartMs(), window.endMs, window.msPerPixel * pixelsPerPoint,
                             playHead.timeMs);
    rendering.path.clear();

    if (filled)
        buildAreaPath (rendering, window);
    else
        buildLinePath (rendering, window, playHead);
}

void GraphPath::buildLinePath (Rendering& rendering, const TimeWindow& window, PlayHead playHead) const
{
    auto& path = rendering.path;
    const auto width = static_cast<float> (window.width);
    const juce::Point<float> live { window.getX (playHead.timeMs), valueToY (playHead.levelDb, rendering) };

    // Where the line has got to. It may begin left of the window; a gap in the history breaks it.
    juce::Point<float> pen;
    auto isPenDown = false;

    for (const auto& point : rendering.points.getPoints())
    {
        const auto x = window.getX (point.timeMs);

        // Tested before the gap is, so that a play head between the last value and a gap still
        // gets its piece of line. With the pen at 100 and the next point at 105, a play head at
        // 102 adds a corner there.
        if (showsLiveValue && isPenDown && pen.x < live.x && live.x < x)
            path.lineTo (live);

        if (! point.levelDb.has_value())
        {
            isPenDown = false;
            continue;
        }

        const juce::Point<float> next { x, valueToY (*point.levelDb, rendering) };

        // Left of the window each point only moves the start. Points at -6, -1 and 4 give one line
        // from -1 to 4, which enters the window at the right slope.
        if (isPenDown && x >= 0.0f)
            path.lineTo (next);
        else
            path.startNewSubPath (next);

        pen = next;
        isPenDown = true;
    }

    // Beyond this the last point exists and has a value, which the call of back() below relies on.
    if (! isPenDown)
        return;

    // The last bucket is still filling, so without this the end of the line would flicker.
    if (pen.x < width && pen.x > width - static_cast<float> (window.width / 100))
    {
        // In a window 400 pixels wide, this is reached when the line ends between 396 and 400. It
        // is then drawn level to the edge, or to the live value if the last point is less than 50
        // ms from the play head.
        const auto isLive = std::abs (rendering.points.getPoints().back().timeMs - playHead.timeMs) < liveToleranceMs;
        path.lineTo (width, showsLiveValue && isLive ? live.y : pen.y);
    }
    else if (showsLiveValue && std::max (0.0f, pen.x) < live.x && live.x < width)
    {
        path.lineTo (live);
    }
}

void GraphPath::buildAreaPath (Rendering& rendering, const TimeWindow& window) const
{
    auto& path = rendering.path;
    const auto baseline = inverted ? 0.0f : static_cast<float> (rendering.height);
    // The right end of the area now open, or empty between two areas.
    std::optional<float> runEndX;

    const auto closeRun = [&]
    {
        if (const auto x = std::exchange (runEndX, std::nullopt))
        {
            path.lineTo (*x, baseline);
            path.closeSubPath();
        }
    };

    for (const auto& point : rendering.points.getPoints())
    {
        if (! point.levelDb.has_value())
        {
            closeRun();
            continue;
        }

        // Points left of the window are moved onto its edge, where they enclose no area.
        const auto x = std::max (0.0f, window.getX (point.timeMs));

        if (! runEndX.has_value())
            path.startNewSubPath (x, baseline);

        path.lineTo (x, valueToY (*point.levelDb, rendering));
        runEndX = x;
    }

    // The last area has no gap after it to close it.
    closeRun();
}

float GraphPath::valueToY (float levelDb, const Rendering& rendering) const
{
    const auto height = static_cast<float> (rendering.height);

    // Infinite levels and NaN go to the baseline, so that no such number gets into a path.
    if (! std::isfinite (levelDb))
        return inverted ? 0.0f : height;

    // As y grows downwards, a proportion of 0.75 in a height of 400 lies at 100, and so does a
    // depth of 0.25.
    return height * (inverted ? converter->toDepth (levelDb) : 1.0f - converter->toProportion (levelDb));
}

void GraphPath::drawRendering (juce::Graphics& g, const Rendering& rendering, float lineThickness) const
{
    if (! enabled)
        return;

    if (filled)
        g.fillPath (rendering.path);
    else
        g.strokePath (rendering.path, juce::PathStrokeType (lineThickness));
}
} // namespace morva
