#include "dormant/interface/workflow/WorkflowMenuButton.h"

#include "resources/Palette.h"

namespace morva
{

WorkflowMenuButton::WorkflowMenuButton (const juce::String& label, juce::Path iconPath, juce::Colour colour)
    : Button (label),
      icon (std::move (iconPath)),
      iconColour (colour)
{
}

void WorkflowMenuButton::paintButton (juce::Graphics& g, bool highlighted, bool)
{
    const auto height = getHeight();
    g.fillAll (Palette::neutral.withAlpha (highlighted ? 0.4f : 0.1f));

    g.setColour (iconColour);
    g.fillPath (icon, icon.getTransformToScaleToFit (getLocalBounds().withWidth (height).toFloat(), true));

    g.setFont ((float) height);
    g.drawText (getButtonText(), getLocalBounds().withTrimmedLeft (height).translated (10, 0),
                juce::Justification::left, true);
}

} // namespace morva
