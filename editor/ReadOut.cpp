/*
 * Shows one level through three labels. Each tick's level passes through the hold in show(), and
 * what comes out is formatted for the value label, so the number follows the held level and not
 * the latest one. Caption and colours are set separately and leave the hold alone.
 */
#include "editor/ReadOut.h"

#include "resources/Fonts.h"

#include <utility>

namespace morva
{
namespace
{

constexpr float captionFontHeight = 12.0f;
constexpr int unitThickness = 12;

juce::String formatLevel (float levelDb)
{
    // Spelled out, because the C libraries disagree on how to print an infinity.
    return levelDb == minusInfinityDb ? "-inf" : juce::String (levelDb, 1);
}

} // namespace

// The hold is declared before the value label, so its starting level can be formatted here and the
// number begins as "-inf".
ReadOut::ReadOut (juce::Component& panel, const juce::String& name, const juce::String& unitText, const Style& style)
    : captionAlpha (style.captionAlpha),
      unitAlpha (style.unitAlpha),
      value (name + "Value", formatLevel (hold.heldLevel)),
      caption (name + "Caption"),
      unit (name + "Unit", unitText)
{
    value.setFont (openSansLight().withHeight (style.valueFontHeight));
    value.setJustificationType (juce::Justification::left);
    value.setBounds (style.valueBounds);

    caption.setFont (openSansRegular().withHeight (captionFontHeight));
    caption.setJustificationType (juce::Justification::topLeft);
    caption.setBounds (style.captionBounds);

    // A quarter turn takes (x, y) to (y, -x).
    const auto unitCorner = style.valueBounds.getBottomRight() + style.unitOffset;
    unit.setFont (style.unitFont);
    unit.setJustificationType (juce::Justification::left);
    unit.setTransform (juce::AffineTransform::rotation (-juce::MathConstants<float>::halfPi));
    // A corner at (100, 50) and a length of 30 give x from -50 to -20 and y from 100 to 112. After
    // the turn that is a strip from x 100 to 112 that reads from y 50 up to 20.
    unit.setBounds (-unitCorner.y, unitCorner.x, style.unitLength, unitThickness);

    for (auto* label : { &value, &caption, &unit })
    {
        label->setInterceptsMouseClicks (false, false);
        panel.addAndMakeVisible (label);
    }
}

void ReadOut::setCaption (const juce::String& text, juce::Colour colour)
{
    caption.setText (text, juce::dontSendNotification);

    value.setColour (juce::Label::textColourId, colour);
    caption.setColour (juce::Label::textColourId, colour.withAlpha (captionAlpha));
    unit.setColour (juce::Label::textColourId, colour.withAlpha (unitAlpha));
}

void ReadOut::show (float levelDb)
{
    value.setText (formatLevel (hold.process (levelDb)), juce::sendNotification);
}

void ReadOut::swapHeldLevel (ReadOut& other)
{
    // The counters go along, so that a peak keeps its age; holdTicks stays with its read-out. Both
    // numbers are rewritten at once rather than at the next tick.
    std::swap (hold.heldLevel, other.hold.heldLevel);
    std::swap (hold.counter, other.hold.counter);

    for (auto* readOut : { this, &other })
        readOut->value.setText (formatLevel (readOut->hold.heldLevel), juce::sendNotification);
}

} // namespace morva
