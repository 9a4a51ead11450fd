#include "dormant/interface/workflow/WorkflowListEntry.h"

#include "resources/Fonts.h"

namespace morva
{

WorkflowListEntry::WorkflowListEntry (const juce::String& titleText, const juce::String& bodyText,
                                      const juce::String& sideText)
    : Button (titleText)
{
    addLabel (title, titleText, 15.0f, Palette::text);
    addLabel (body, bodyText, 13.0f, Palette::textDim);
    addLabel (sideColumn, sideText, 13.0f, Palette::text);
    title.setBorderSize ({ 2, 8, 0, 16 });
    body.setBorderSize ({ 0, 4, 0, 0 });
    sideColumn.setBorderSize ({ 0, 0, 8, 6 });
    sideColumn.setJustificationType (juce::Justification::centredRight);
    addChildComponent (marker);
}

void WorkflowListEntry::addLabel (juce::Label& label, const juce::String& labelText, float fontHeight,
                                  juce::Colour colour)
{
    label.setText (labelText, juce::dontSendNotification);
    label.setFont (openSansRegular().withHeight (fontHeight));
    label.setColour (juce::Label::textColourId, colour);
    label.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (label);
}

void WorkflowListEntry::setBarColours (juce::Colour top, juce::Colour bottom)
{
    barTopColour = top;
    barBottomColour = bottom;
    repaint();
}

void WorkflowListEntry::setSelected (bool shouldBeSelected)
{
    selected = shouldBeSelected;
    repaint();
}

void WorkflowListEntry::resized()
{
    const auto width = getWidth(), height = getHeight();

    title.setBounds (4, 1, width - 3, 15);
    marker.setBounds (width - 15, 6, 7, 7);
    body.setBounds (8, 14, width - 38, height - 15);
    sideColumn.setBounds (width - 35, 18, 35, height - 15);
}

void WorkflowListEntry::paintButton (juce::Graphics& g, bool highlighted, bool)
{
    g.setColour (Palette::neutral.withAlpha (highlighted ? 0.4f : (selected ? 0.2f : 0.1f)));
    g.fillRect (getLocalBounds().withTrimmedTop (2));

    const auto bar = getLocalBounds().withWidth (3).reduced (0, 5);
    g.setGradientFill (juce::ColourGradient::vertical (barTopColour, barBottomColour, bar));
    g.fillRect (bar);
}

} // namespace morva
