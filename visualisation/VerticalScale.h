#pragma once

#include "visualisation/ScalingValueConverter.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace morva
{
/** A level as a scale shows it: whole where it is nearly whole or huge, else with one decimal; "+" when positive. */
juce::String formatDbLabel (float levelDb);

/** A narrow strip of dB labels, each at the height at which the graph and the meters draw its level. Dragging it
    changes the vertical scaling of everything that shares the converter.

    It registers no callback with the converter: its owner calls updateLabels() when the scaling has changed.

    Message thread only.
*/
class VerticalScale : public juce::Component
{
public:
    struct Label
    {
        float y;
        juce::String text;
    };

    explicit VerticalScale (std::shared_ptr<ScalingValueConverter>);

    /** Places whole-dB labels outwards from a reference level, as densely as they can be read. */
    void updateLabels (float newReferenceDb);

    /** The reference comes first, then the labels below it, then those above. */
    const std::vector<Label>& getLabels() const { return labels; }

    /** The heights of the labels, from the top down. */
    std::vector<float> getTickPositions() const;

    /** How far a drag can take the vertical scaling. Both limits must be positive. */
    void setScalingRange (float minimum, float maximum) { scalingRange = { minimum, maximum }; }

    void clearTopLabelHighlight() { highlightTopLabel = false; }

    /** While on, the level at the pointer's height is shown. Call it again to follow a pointer that is elsewhere. */
    void setShowHoverLevel (bool shouldShow);

    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

protected:
    /** The pixels between 0 dB and silence. */
    virtual float getUsableHeight() const { return static_cast<float> (getHeight()); }

    /** Sets the font and the colour for each label and hands it over, with the height at which its box begins. */
    void drawLabels (juce::Graphics&, const std::function<void (const juce::String& text, float top)>& draw) const;

    /** Draws the level at the pointer's height, if it is to be shown, centred in the given columns. */
    void drawHoverLevel (juce::Graphics&, int x, int width) const;

    float fontHeight = 12.0f;
    juce::Colour labelColour;
    bool highlightTopLabel = true;

private:
    float levelToY (float levelDb) const;
    float yToLevel (float y) const;
    float getLabelSpacing() const;
    void addLabel (float levelDb);

    const std::shared_ptr<ScalingValueConverter> converter;
    std::vector<Label> labels;
    juce::Range<float> scalingRange { 20.0f, 300.0f };
    float referenceDb = 0.0f;
    float grabbedDb = 0.0f;
    bool showHoverLevel = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VerticalScale)
};
} // namespace morva
