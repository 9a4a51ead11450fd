/*
 * Puts one centred button on the dimmed picture of the parent; the button and the area around it
 * both lead to hide(), which also notifies the listeners.
 */
#include "editor/overlays/BypassOverlay.h"

#include "resources/Icons.h"
#include "resources/Palette.h"

namespace morva
{

BypassOverlay::BypassOverlay() : resumeButton ("bypass", Palette::error, Palette::muted, Palette::text)
{
    resumeButton.setTooltip ("Resume");
    resumeButton.setShape (getIconPath (Icon::resume), false, true, true);
    resumeButton.onClick = [this] { hide(); };
    addAndMakeVisible (resumeButton);
}

void BypassOverlay::paint (juce::Graphics& g)
{
    paintBlurredBackground (g);
}

void BypassOverlay::resized()
{
    resumeButton.setBounds (getLocalBounds().withSizeKeepingCentre (getWidth() * 3 / 10, getHeight() * 3 / 10));
}

// The button receives its own clicks, so this handles those beside it.
void BypassOverlay::mouseDown (const juce::MouseEvent&)
{
    hide();
}

} // namespace morva
