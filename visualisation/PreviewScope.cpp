/*
 * Runs the draggable frame: its grips, its placing after a click and its looks. Pressing the mouse
 * marks the frame as detached, even without a movement, and starts a drag whose moves pass through
 * the frame's own bounds constrainer. The frame knows only pixels and flags, so its parent has to
 * turn its position into times.
 */
#include "visualisation/PreviewScope.h"

#include "resources/Palette.h"

namespace morva
{
PreviewScope::PreviewScope()
{
    // Demanding more on screen than there is of the frame keeps all of it inside its parent.
    constexpr int everything = 0xffffff;
    setMinimumOnscreenAmounts (everything, everything, everything, everything);

    setBorderWidth (5);
    addAndMakeVisible (border);
    setMouseCursor (juce::MouseCursor::DraggingHandCursor);
}

void PreviewScope::setBorderWidth (int width)
{
    borderWidth = width;
    border.setBorderThickness ({ 0, width, 0, width });
    // Each grip is a bar plus tips of the same width, so two grips need four widths: 20 pixels for
    // a width of 5.
    setMinimumWidth (4 * width);
    repaint();
}

bool PreviewScope::jumpTo (int x)
{
    if (x >= getX() && x <= getRight())
        return false;

    // Centres the frame on the click: with a width of 40, x = 100 gives a left edge of 80, and x =
    // 10 gives 0.
    setTopLeftPosition (std::max (0, x - getWidth() / 2), getY());
    return true;
}

void PreviewScope::mouseDown (const juce::MouseEvent& event)
{
    detached = dragging = true;
    dragger.startDraggingComponent (this, event);
}

void PreviewScope::mouseDrag (const juce::MouseEvent& event)
{
    dragger.dragComponent (this, event, this);
}

void PreviewScope::mouseUp (const juce::MouseEvent&)
{
    dragging = false;
}

juce::Colour PreviewScope::getOutlineColour() const
{
    if (isResizing())
        return juce::Colours::white;

    return detached ? Palette::scopeDetached : Palette::neutral;
}

void PreviewScope::paint (juce::Graphics& g)
{
    g.setColour (getOutlineColour());
    g.drawRect (getLocalBounds());

    if (shaded)
    {
        g.setGradientFill (juce::ColourGradient::vertical (juce::Colours::white.withAlpha (0.2f),
                                                           juce::Colours::transparentWhite, getLocalBounds()));
        g.fillAll();
    }

    g.setColour (Palette::scopeDetached.withAlpha (0.5f));

    const auto drawGrip = [&] (int barX, int tipsX)
    {
        g.fillRect (barX, 0, borderWidth, getHeight());
        g.fillRect (tipsX, 0, borderWidth, borderWidth);
        g.fillRect (tipsX, getHeight() - borderWidth, borderWidth, borderWidth);
    };

    drawGrip (0, borderWidth);
    // In a frame 200 wide with a border of 5, the bar starts at 195 and its tips at 190.
    drawGrip (getWidth() - borderWidth, getWidth() - 2 * borderWidth);
}

void PreviewScope::resized()
{
    border.setBounds (getLocalBounds());
}
} // namespace morva
