#pragma once

#include "editor/controls/ToggleNodeButton.h"
#include "editor/controls/ToggleSwitch.h"

#include <array>

namespace morva
{

/** A panel with the dither switch and the three levels of noise shaping. It decides nothing itself: its owner listens
    to the buttons. Message thread only.
*/
class DitherComponent final : public juce::Component
{
public:
    /** @param noiseShape  0, 1 or 2 for low, medium or high; any other value selects none */
    explicit DitherComponent (int noiseShape);

    /** The medium node for a shape that doesn't exist. */
    juce::Button* getNodeButton (int shape);
    juce::Button* getDitherSwitch() { return &ditherSwitch; }

    /** Listens to the switch and to the three nodes. */
    void addButtonListener (juce::Button::Listener*);

    void setColours (juce::Colour outline, juce::Colour background);
    void setNodesEnabled (bool shouldBeEnabled);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    struct Level
    {
        ToggleNodeButton node;
        juce::Label caption;
    };

    void addCaption (juce::Label&, const juce::String& text);

    std::array<Level, 3> levels;
    juce::Label ditherCaption, noiseShapingCaption;
    ToggleSwitch ditherSwitch;
    juce::Colour outlineColour, backgroundColour;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DitherComponent)
};

} // namespace morva
