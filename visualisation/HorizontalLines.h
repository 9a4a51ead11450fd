#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace morva
{
/** The heights at which a grid marks levels, from the top down. */
struct LevelTicks
{
    /** Shades every other interval between two ticks from the left edge, in a faint form of the line colour. */
    void fillBands (juce::Graphics&, juce::Colour lineColour, int width) const;

    /** False for a tick so close to the highlighted level that a mark there would crowd it. */
    bool isClearOfHighlight (float y) const { return std::abs (y - highlightY) > 10.0f; }

    static constexpr float noHighlight = -1.0f;

    std::vector<float> positions;
    float highlightY = noHighlight;
};

/** The level grid, laid over the history and the meters: shaded bands across the one, tick marks across the others.
    Clicks go through it.

    Message thread only.
*/
class HorizontalLines final : public juce::Component
{
public:
    HorizontalLines();

    void setTickPositions (std::vector<float> positions, float highlightY);

    /** The meter bars are counted from the right edge. */
    void setBarLayout (int newBarWidth, int newBarCount, int newBarGap);

    /** The bands reach this far from the left edge. */
    void setHistoryWidth (int width) { historyWidth = width; }

    void setLineColour (juce::Colour colour) { lineColour = colour; }

    void paint (juce::Graphics&) override;

private:
    LevelTicks ticks;
    juce::Colour lineColour;
    int historyWidth = 0;
    int barWidth = 15, barCount = 4, barGap = 10;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HorizontalLines)
};
} // namespace morva
