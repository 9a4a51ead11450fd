/*
 * Draws a left-hand column of step buttons, which JUCE requests through createTabButton() as tabs
 * are added, and passes each change of selection to the listeners together with the index selected
 * before it.
 */
#include "dormant/interface/workflow/WorkflowTabbedComponent.h"

#include "dormant/interface/workflow/WorkflowTabButton.h"

namespace morva
{

WorkflowTabbedComponent::WorkflowTabbedComponent() : TabbedComponent (juce::TabbedButtonBar::TabsAtLeft)
{
    lookAndFeel.setColour (juce::TabbedButtonBar::tabOutlineColourId, juce::Colours::transparentBlack);
    setLookAndFeel (&lookAndFeel);
    setTabBarDepth (140); // Room for "COMPLY TO PRESET".
    setOutline (0);
}

WorkflowTabbedComponent::~WorkflowTabbedComponent()
{
    // The lookAndFeel member is destroyed before the base class, so the component must let go of
    // it first.
    setLookAndFeel (nullptr);
}

void WorkflowTabbedComponent::setBackgroundColour (juce::Colour colour)
{
    backgroundColour = colour;
    repaint();
}

void WorkflowTabbedComponent::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);

    // Shows only between the tabs and along their right edge, as a line.
    g.setColour (Palette::muted);
    g.fillRect (getLocalBounds().withWidth (getTabbedButtonBar().getWidth()).withTrimmedRight (16));
}

void WorkflowTabbedComponent::currentTabChanged (int newTabIndex, const juce::String&)
{
    // Stored before the listeners run, so that a listener that switches tabs itself causes the
    // right previous index to be reported. The checker ends the calls if a listener deletes this
    // component.
    const auto previous = std::exchange (previousTabIndex, newTabIndex);
    listeners.callChecked (BailOutChecker (this), [=] (Listener& l) { l.workflowTabChanged (newTabIndex, previous); });
}

juce::TabBarButton* WorkflowTabbedComponent::createTabButton (const juce::String& tabName, int)
{
    return new WorkflowTabButton (tabName, getTabbedButtonBar());
}

} // namespace morva
