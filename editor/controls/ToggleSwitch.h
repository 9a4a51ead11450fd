#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace morva
{

/** A pill-shaped switch: the knob sits left when off and right when on, with the name of the state beside it.
    Message thread only.
*/
class ToggleSwitch final : public juce::ToggleButton
{
public:
    ToggleSwitch() = default;

    void setTexts (const juce::String& newOnText, const juce::String& newOffText);

    /** The knob takes the normal colour. */
    void setColours (juce::Colour normal, juce::Colour hover, juce::Colour alternate);

    juce::Colour normalColour;    // Of the outline and the text.
    juce::Colour hoverColour;     // Of the same while the pointer is over the switch.
    juce::Colour alternateColour; // Kept for the owner; not drawn.
    juce::Colour knobColour;

private:
    void paintButton (juce::Graphics&, bool highlighted, bool down) override;

    juce::String onText, offText;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ToggleSwitch)
};

} // namespace morva
