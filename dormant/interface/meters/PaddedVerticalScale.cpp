/*
 * Frames a meter or curve with labels, a dashed grid and a marker line. The base class works out
 * the labels from the usable height given here and hands each one to drawLabel(), while the grid's
 * ticks arrive ready-made through setTicks(). Heights are measured downwards, and the labels and
 * dashes for a horizontal axis are obtained by mirroring the same values from the right.
 */
#include "dormant/interface/meters/PaddedVerticalScale.h"

namespace morva
{
PaddedVerticalScale::PaddedVerticalScale (std::shared_ptr<ScalingValueConverter> sharedConverter)
    : VerticalScale (std::move (sharedConverter))
{
    clearTopLabelHighlight();
    setOptions ({});
}

void PaddedVerticalScale::setOptions (const Options& newOptions)
{
    options = newOptions;
    // The base class has its own label size and colour, which must follow the options. resized()
    // is called by hand because new margins alter the layout though the bounds stay the same.
    fontHeight = options.labelSize;
    labelColour = options.textColour;
    resized();
}

void PaddedVerticalScale::setTicks (std::vector<float> positions, float markerY)
{
    ticks = { std::move (positions), markerY };
    repaint();
}

float PaddedVerticalScale::getUsableHeight() const
{
    // Stops at zero: a height of 10 with margins of 8 would otherwise give -6.
    return static_cast<float> (std::max (0, getHeight() - 2 * options.verticalMargin));
}

int PaddedVerticalScale::getUsableWidth() const
{
    return std::max (0, getWidth() - 2 * options.horizontalMargin);
}

void PaddedVerticalScale::mouseEnter (const juce::MouseEvent&)
{
    highlightTopLabel = true;
    repaint();
}

void PaddedVerticalScale::mouseExit (const juce::MouseEvent&)
{
    highlightTopLabel = false;
    repaint();
}

void PaddedVerticalScale::paint (juce::Graphics& g)
{
    drawLabels (g, [&] (const juce::String& text, float top) { drawLabel (g, text, top); });
    drawHoverLevel (g, options.horizontalMargin, getUsableWidth());
    ticks.fillBands (g, options.lineColour, options.bandWidth);

    g.setColour (options.lineColour);

    // A tick too close to the marker's height is left out, so that the two do not run together.
    // The marker itself is drawn last, over everything else.
    for (const auto y : ticks.positions)
        if (options.dashed && ticks.isClearOfHighlight (y))
            drawDashes (g, y);

    drawMarker (g);
}

void PaddedVerticalScale::drawLabel (juce::Graphics& g, const juce::String& text, float top) const
{
    // Two digits and a sign are a shade wider than their box, so they are squeezed rather than cut short.
    const auto drawIn = [&] (int x, int y, int size)
    { g.drawFittedText (text, x, y, size, size, juce::Justification::centred, 1, 0.5f); };

    const auto size = static_cast<int> (options.labelSize);

    if (options.labelsOnBothSides)
        for (const auto x : { 0, getWidth() - size })
            drawIn (x, static_cast<int> (top - 2.0f), size);

    // Mirrors the height into a horizontal position: with 200 usable pixels, a label at 50 from
    // the top goes to x = 150.
    if (options.labelsAlongBottom)
        drawIn (static_cast<int> (static_cast<float> (getUsableWidth()) - top), getHeight() - size, 15);
}

void PaddedVerticalScale::drawDashes (juce::Graphics& g, float tickY) const
{
    // The horizontal axis runs from the right margin leftwards, as the vertical one does from the top down.
    const auto x = static_cast<int> (static_cast<float> (getWidth() - options.horizontalMargin) - tickY);
    const auto y = static_cast<int> (static_cast<float> (options.verticalMargin) + tickY);
    // Keeps vertical dashes more than one further margin away from the left margin. At a width of
    // 300 with margins of 16, ticks must be below 252, so x stays above 32.
    const auto isClearOfLeftMargin = tickY < static_cast<float> (getUsableWidth() - options.horizontalMargin);

    for (int dash = 0; dash < options.dashCount; ++dash)
    {
        // With the default options the dashes start at 16, 41 and 66. The same starts serve as x
        // for horizontal and as y for vertical dashes.
        const auto start = options.horizontalMargin + dash * (options.dashLength + options.dashGap);

        if (options.horizontalDashes)
            g.fillRect (start, y, options.dashLength, 1);

        if (options.verticalDashes && isClearOfLeftMargin)
            g.fillRect (x, start, 1, options.dashLength);
    }
}

void PaddedVerticalScale::drawMarker (juce::Graphics& g) const
{
    const auto y = static_cast<int> (ticks.highlightY);
    g.setColour (options.markerColour);

    // The solid line needs a height above zero. Otherwise a dashed scale gets a row of dashes
    // counted from the right: with 268 usable pixels and the defaults they start at 253, 228 and
    // 203.
    if (options.solidMarker && ticks.highlightY > 0.0f)
        g.fillRect (0, y, getUsableWidth(), 1);
    else if (options.dashed)
        for (int dash = 0; dash < options.dashCount; ++dash)
            g.fillRect (getUsableWidth() - options.dashLength - dash * (options.dashLength + options.dashGap), y,
                        options.dashLength, 1);
}
} // namespace morva
