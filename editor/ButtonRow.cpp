/*
 * Lays out five icon buttons in a row and reports their clicks to one listener. The order in which
 * they are added sets their places, and the format notice keeps its place while hidden. Whether it
 * wears a badge is decided in setFormatNotice() and drawn over the buttons.
 */
#include "editor/ButtonRow.h"

#include "resources/Icons.h"
#include "resources/Palette.h"

namespace morva
{
namespace
{

constexpr int badgeDiameter = 5;

void setIcon (juce::ShapeButton& button, Icon::Id icon)
{
    // The first flag keeps the button's bounds, so a change of icon doesn't resize it.
    button.setShape (getIconPath (icon), false, true, true);
}

} // namespace

ButtonRow::ButtonRow (juce::Button::Listener& listener, const juce::String& formatName)
    : formatNoticeButton ("formatNotificationButton", Palette::muted, Palette::muted, Palette::text),
      bypassButton ("bypass", Palette::muted, Palette::text, Palette::text),
      resetButton ("reset", Palette::muted, Palette::text, Palette::text),
      infoButton ("infoButton", Palette::muted, Palette::text, Palette::text),
      expandButton ("expandButton", Palette::muted, Palette::text, Palette::text)
{
    // The gaps between the buttons let clicks through to what lies behind.
    setInterceptsMouseClicks (false, true);

    const auto add = [&] (juce::ShapeButton& button, Icon::Id icon, const juce::String& tooltip)
    {
        setIcon (button, icon);
        button.setTooltip (tooltip);
        // Counted before the button is added, so the first lands at 0 and the second one pitch to
        // the right.
        button.setBounds (getNumChildComponents() * buttonPitch, 0, buttonSize, buttonSize);
        button.addListener (&listener);
        addAndMakeVisible (button);
    };

    add (formatNoticeButton, Icon::notice, {});
    add (bypassButton, Icon::bypass, "Bypass");
    add (resetButton, Icon::reset, "Reset\nWill clear all history");
    add (infoButton, Icon::information, "Show Plugin Information");
    add (expandButton, Icon::collapse, "Expand/Collapse View");

    formatNoticeButton.setButtonText (formatName);
}

void ButtonRow::setExpanded (bool isExpanded)
{
    setIcon (expandButton, isExpanded ? Icon::collapse : Icon::expand);
}

void ButtonRow::setFormatNotice (bool isNeeded, bool hasBeenRead)
{
    formatNoticeButton.setVisible (isNeeded);
    showsBadge = isNeeded && ! hasBeenRead;
    repaint();
}

juce::Rectangle<int> ButtonRow::getFreeSlot() const
{
    const auto& first = formatNoticeButton.isVisible() ? formatNoticeButton : bypassButton;
    // In the parent's coordinates: one pitch left of the row while the notice is shown, or the
    // notice's own vacant place while it is hidden.
    return first.getBounds().translated (getX() - buttonPitch, getY());
}

void ButtonRow::paintOverChildren (juce::Graphics& g)
{
    if (! showsBadge)
        return;

    g.setColour (Palette::warning);
    // Both calls cut a temporary copy of the bounds down to its top right corner, so the button
    // itself doesn't move.
    g.fillEllipse (
        formatNoticeButton.getBounds().removeFromTop (badgeDiameter).removeFromRight (badgeDiameter).toFloat());
}

} // namespace morva
