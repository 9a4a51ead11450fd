#include "dormant/interface/workflow/HelpButton.h"

#include "resources/Palette.h"

namespace morva
{

HelpButton::HelpButton() : Button ("help")
{
    setSize (14, 14);
}

void HelpButton::paintButton (juce::Graphics& g, bool highlighted, bool)
{
    g.setColour (highlighted ? Palette::helpButton.withMultipliedBrightness (1.5f) : Palette::helpButton);
    g.fillEllipse (getLocalBounds().withHeight (getWidth()).toFloat());

    g.setColour (juce::Colours::white);
    g.setFont (11.0f);
    g.drawText ("?", getLocalBounds(), juce::Justification::centred);
}

} // namespace morva
