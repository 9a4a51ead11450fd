/*
 * Paints the logo as a drawing of its own fixed size, through a transform worked out from the
 * bounds at each paint, so that it follows resizing.
 */
#include "editor/controls/Title.h"

#include "resources/Logo.h"

namespace morva
{

Title::Title()
{
    setSize (516, 102);
}

void Title::paint (juce::Graphics& g)
{
    const juce::RectanglePlacement placement (juce::RectanglePlacement::fillDestination
                                              | juce::RectanglePlacement::xLeft);
    const juce::Rectangle<int> logo (logoWidth, logoHeight);

    g.addTransform (placement.getTransformToFit (logo.toFloat(), getLocalBounds().toFloat()));
    drawLogo (g);
}

} // namespace morva
