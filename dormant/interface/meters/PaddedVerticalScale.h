#pragma once

#include "resources/Palette.h"
#include "visualisation/HorizontalLines.h"
#include "visualisation/VerticalScale.h"

namespace morva
{
/** A VerticalScale that frames a meter or a curve: it has margins, labels along its sides or its bottom, and a grid
    with a marker.

    Message thread only.
*/
class PaddedVerticalScale final : public VerticalScale
{
public:
    struct Options
    {
        int horizontalMargin = 16, verticalMargin = 0;

        float labelSize = 12.0f;
        bool labelsOnBothSides = true, labelsAlongBottom = false;

        /** How far the shaded bands reach from the left edge; 0 for none. */
        int bandWidth = 0;

        /** Each tick is drawn as a row of dashes. Vertical ones belong with labels along the bottom. */
        bool dashed = true, horizontalDashes = true, verticalDashes = false;
        int dashLength = 15, dashCount = 3, dashGap = 10;

        bool solidMarker = true;

        juce::Colour textColour = Palette::scaleLabel, lineColour = Palette::grid, markerColour = Palette::threshold;
    };

    explicit PaddedVerticalScale (std::shared_ptr<ScalingValueConverter>);

    void setOptions (const Options&);

    std::vector<float> getLabelPositions() const { return getTickPositions(); }

    /** Takes the heights of the grid's ticks, and that of the marker or LevelTicks::noHighlight. */
    void setTicks (std::vector<float> positions, float markerY);

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

private:
    float getUsableHeight() const override;
    int getUsableWidth() const;
    void drawLabel (juce::Graphics&, const juce::String& text, float top) const;
    void drawDashes (juce::Graphics&, float tickY) const;
    void drawMarker (juce::Graphics&) const;

    Options options;
    LevelTicks ticks;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PaddedVerticalScale)
};
} // namespace morva
