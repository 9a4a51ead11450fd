#include "dormant/interface/workflow/WorkflowHeader.h"

#include "resources/Fonts.h"
#include "resources/Icons.h"

namespace morva
{

WorkflowHeader::WorkflowHeader (const juce::String& titleText) : title ({}, titleText)
{
    title.setFont (openSansLight().withHeight (28.0f));
    title.setColour (juce::Label::textColourId, Palette::text);
    addAndMakeVisible (title);

    actionButton.setShape (getIconPath (Icon::menu), false, true, false);
    updateToggleIcon();

    for (auto* button : { &actionButton, &iconToggle })
    {
        button->addListener (this);
        addAndMakeVisible (button);
    }

    addChildComponent (badge);
}

void WorkflowHeader::resized()
{
    title.setBounds (0, 0, 200, 45);
    actionButton.setBounds (getWidth() - 54, 15, 20, 20);
    badge.setBounds (actionButton.getRight() - 5, actionButton.getY(), 5, 5);
    iconToggle.setBounds (getWidth() - 30, 16, 18, 18);
}

void WorkflowHeader::buttonClicked (juce::Button* button)
{
    const BailOutChecker checker (this);

    if (button == &actionButton)
    {
        listeners.callChecked (checker, [] (Listener& l) { l.headerButtonPressed(); });
        return;
    }

    isToggledOn = ! isToggledOn;
    updateToggleIcon();
    listeners.callChecked (checker, [isOn = isToggledOn] (Listener& l) { l.headerToggleChanged (isOn); });
}

void WorkflowHeader::updateToggleIcon()
{
    iconToggle.setShape (getIconPath (isToggledOn ? Icon::collapse : Icon::expand), false, true, false);
}

} // namespace morva
