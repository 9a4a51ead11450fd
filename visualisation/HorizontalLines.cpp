/*
 * Draws a level grid from a list of heights, as faint bands from the left edge and short marks
 * across the meter bars at the right. New ticks cause a repaint; the other setters only store
 * values for the next one.
 */
#include "visualisation/HorizontalLines.h"

namespace morva
{
void LevelTicks::fillBands (juce::Graphics& g, juce::Colour lineColour, int width) const
{
    if (width <= 0)
        return;

    g.setColour (lineColour.withAlpha (0.2f));

    // Ticks at 0, 40, 80, 120 and 160 shade 0 to 40 and 80 to 120; the odd one begins no band.
    for (size_t i = 0; i + 1 < positions.size(); i += 2)
    {
        const auto top = static_cast<int> (positions[i]);
        g.fillRect (0, top, width, static_cast<int> (positions[i + 1]) - top);
    }
}

HorizontalLines::HorizontalLines()
{
    setInterceptsMouseClicks (false, true);
}

void HorizontalLines::setTickPositions (std::vector<float> positions, float highlightY)
{
    ticks = { std::move (positions), highlightY };
    repaint();
}

void HorizontalLines::setBarLayout (int newBarWidth, int newBarCount, int newBarGap)
{
    barWidth = newBarWidth;
    barCount = newBarCount;
    barGap = newBarGap;
}

void HorizontalLines::paint (juce::Graphics& g)
{
    ticks.fillBands (g, lineColour, historyWidth);
    g.setColour (lineColour);

    // With a width of 15 and a gap of 10, the bars begin 15, 40, 65 and 90 pixels from the right
    // edge.
    for (const auto y : ticks.positions)
        if (ticks.isClearOfHighlight (y))
            for (int bar = 0; bar < barCount; ++bar)
                g.fillRect (getWidth() - barWidth - bar * (barWidth + barGap), static_cast<int> (y), barWidth, 1);
}
} // namespace morva
