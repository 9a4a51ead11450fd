/*
 * Paints the outline, then the name of the current state in the room that the knob leaves, then
 * the knob. Painting only reads the colours and texts that the setters store.
 */
#include "editor/controls/ToggleSwitch.h"

namespace morva
{

void ToggleSwitch::setTexts (const juce::String& newOnText, const juce::String& newOffText)
{
    onText = newOnText;
    offText = newOffText;
}

void ToggleSwitch::setColours (juce::Colour normal, juce::Colour hover, juce::Colour alternate)
{
    normalColour = knobColour = normal;
    hoverColour = hover;
    alternateColour = alternate;
    repaint();
}

void ToggleSwitch::paintButton (juce::Graphics& g, bool highlighted, bool)
{
    const auto isOn = getToggleState();
    const auto height = getHeight();

    g.setColour (highlighted ? hoverColour : normalColour);
    g.drawRoundedRectangle (getLocalBounds().toFloat(), (float) (height / 2), 1.0f);

    // A switch less than 4 pixels wider than it is high gets no name.
    if (const auto room = getWidth() - height - 3; room > 0)
    {
        const auto& text = isOn ? onText : offText;
        const auto font = g.getCurrentFont().withHeight ((float) height / 1.2f);
        const auto textWidth = font.getStringWidthFloat (text);

        // Shrinks a long name to the room: at 60 by 24 the room is 33 and the font 20, so a text
        // 44 wide gets a font of 15.
        g.setFont (textWidth > (float) room ? font.withHeight (font.getHeight() * (float) room / textWidth) : font);
        g.drawText (text, isOn ? 2 : height, 0, room, height, juce::Justification::centred, false);
    }

    g.setColour (knobColour);
    g.fillEllipse (juce::Rectangle<int> (isOn ? getWidth() - height : 0, 0, height, height).reduced (2).toFloat());
}

} // namespace morva
