#include "dormant/interface/tour/GuidedTourWindow.h"

namespace morva
{

GuidedTourWindow::GuidedTourWindow (juce::Component& targetToExplain) : target (targetToExplain)
{
    addAndMakeVisible (nextButton);
    addAndMakeVisible (closeButton);
}

void GuidedTourWindow::showStep (juce::Rectangle<int> stepArea, const juce::String& stepText)
{
    areaSnapshot = target.createComponentSnapshot (stepArea, false, 1.0f);
    area = stepArea;
    text = stepText;
    show();
    repaint();
}

void GuidedTourWindow::resized()
{
    nextButton.setBounds (getWidth() - 150, getHeight() - 30, 70, 25);
    closeButton.setBounds (getWidth() - 75, getHeight() - 30, 70, 25);
}

void GuidedTourWindow::paint (juce::Graphics& g)
{
    paintBlurredBackground (g);

    g.setColour (juce::Colours::white);
    g.drawRect (area.expanded (5));
    g.drawImage (areaSnapshot, area.toFloat(), juce::RectanglePlacement::stretchToFit);
    paintText (g);
}

void GuidedTourWindow::paintText (juce::Graphics& g) const
{
    const auto width = std::max (area.getWidth(), 100);
    const auto x = std::max (0, std::min (area.getCentreX() + width / 2, getWidth()) - width);
    const auto isRoomAbove = area.getY() > 30;

    const juce::Rectangle<int> above (x, 0, width, area.getY() - 10);
    const juce::Rectangle<int> below (x, area.getBottom() + 5, width, getHeight() - area.getBottom());
    const auto justification = isRoomAbove ? juce::Justification::centredBottom : juce::Justification::centredTop;

    g.drawFittedText (text, isRoomAbove ? above : below, justification, 4, 0.8f);
}

} // namespace morva
