/*
 * Paints a heading and the stored error text in a band across the middle of the dimmed parent;
 * setErrorText() supplies the text and the inherited show() opens the window.
 */
#include "editor/overlays/ErrorWindow.h"

#include "resources/Fonts.h"
#include "resources/Palette.h"

namespace morva
{
namespace
{
constexpr int leastWidth = 300;
constexpr int bandHeight = 400;
constexpr int messageIndent = 100;
} // namespace

ErrorWindow::ErrorWindow()
{
    setRequiredSize (leastWidth, bandHeight);
}

void ErrorWindow::setErrorText (const juce::String& text)
{
    // exchange() stores the new text and returns the old one, so the window repaints only if the
    // text has changed.
    if (std::exchange (errorText, text) != text)
        repaint();
}

void ErrorWindow::paint (juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();
    const auto band = bounds.withSizeKeepingCentre (bounds.getWidth(), bandHeight);
    const auto top = static_cast<int> (band.getY());

    paintBlurredBackground (g);
    paintPanel (g, band);

    g.setColour (Palette::error);
    g.setFont (openSansSemibold().withHeight (35.0f));
    g.drawText ("An error occured!", 0, top + 20, getWidth(), 40, juce::Justification::centred, true);

    g.setFont (openSansRegular().withHeight (15.0f));
    // The last argument is the line width: a window 300 wide wraps the text at 200, from the
    // indent to the right edge.
    g.drawMultiLineText (errorText + "\n\nPlease report to Corvel Audio", messageIndent, top + 120,
                         getWidth() - messageIndent);
}

} // namespace morva
