/*
 * Paints a disc, a ring and a dot whose opacity is the fade. A click resets the fade to zero and
 * starts the timer, whose ticks raise it, repaint, and stop the timer at full opacity.
 */
#include "editor/controls/ToggleNodeButton.h"

namespace morva
{
namespace
{
constexpr auto fadeIntervalMs = 33;
constexpr auto fadeStep = 0.2;
} // namespace

ToggleNodeButton::ToggleNodeButton()
{
    // Without this first fade the dot would stay transparent until a click.
    startTimer (fadeIntervalMs);
}

void ToggleNodeButton::setColours (juce::Colour on, juce::Colour off)
{
    onColour = on;
    offColour = off;
    repaint();
}

void ToggleNodeButton::paintButton (juce::Graphics& g, bool, bool)
{
    const auto disc = getLocalBounds().reduced (2).toFloat();
    const auto dot = getLocalBounds().reduced (5).toFloat();

    g.setColour (offColour);
    g.fillEllipse (disc);
    g.setColour (onColour);
    g.drawEllipse (disc, 1.0f);
    g.setColour (onColour.withAlpha (fade));

    if (getToggleState())
        g.fillEllipse (dot);
    else
        g.drawEllipse (dot, 1.0f);
}

void ToggleNodeButton::clicked()
{
    fade = 0.0f;
    startTimer (fadeIntervalMs);
}

void ToggleNodeButton::timerCallback()
{
    // Five ticks, about 165 ms, lead from 0 to 1.
    fade = (float) std::min (1.0, fade + fadeStep);
    repaint();

    if (fade >= 1.0f)
        stopTimer();
}

} // namespace morva
