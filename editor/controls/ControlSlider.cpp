/*
 * Wraps a slider that is bound to a parameter, and shows its value as text with a suffix. A drag
 * goes through the attachment to the parameter, and a change of the parameter comes back the same
 * way. Either ends in updateTexts, which refreshes the bar's own text and a separate label. The
 * label is seen only in vertical mode, where the bar has no text box.
 */
#include "editor/controls/ControlSlider.h"

#include "resources/Palette.h"

namespace morva
{

ControlSlider::ControlSlider (juce::AudioProcessorValueTreeState& state, const juce::String& parameterID)
    : attachment (state, parameterID, slider)
{
    // The look-and-feel is declared before the slider, so it outlives it.
    slider.setLookAndFeel (&lookAndFeel);
    slider.setColour (juce::Slider::textBoxOutlineColourId, juce::Colours::transparentWhite);
    slider.setSliderSnapsToMousePosition (false);
    // Has to come after the attachment is built, because that installs a text function of its own.
    slider.textFromValueFunction = [this] (double value) { return formatValueText (value); };
    slider.onValueChange = [this] { updateTexts(); };
    addAndMakeVisible (slider);

    valueLabel.setJustificationType (juce::Justification::centred);
    addChildComponent (valueLabel);

    setVerticalMode (false);
    updateTexts();
}

void ControlSlider::setRange (juce::NormalisableRange<double> range)
{
    // This replaces the skew as well, so a mid point has to be set after the range.
    slider.setNormalisableRange (std::move (range));
    updateTexts();
}

void ControlSlider::setSkewMidPoint (float midPoint)
{
    slider.setSkewFactorFromMidPoint (midPoint);
}

void ControlSlider::setSuffix (const juce::String& newSuffix)
{
    suffix = newSuffix;
    updateTexts();
}

void ControlSlider::setColours (int colourId, juce::Colour colour)
{
    slider.setColour (colourId, colour);
    slider.setColour (juce::Slider::textBoxTextColourId, colour);
    valueLabel.setColour (juce::Label::textColourId, colour);
}

void ControlSlider::setVerticalMode (bool shouldBeVertical)
{
    verticalMode = shouldBeVertical;
    slider.setSliderStyle (verticalMode ? juce::Slider::LinearBarVertical : juce::Slider::LinearBar);
    slider.setTextBoxStyle (verticalMode ? juce::Slider::NoTextBox : juce::Slider::TextBoxBelow, false, 0, 0);
    valueLabel.setVisible (verticalMode);
    // The mode can change while the size stays the same, and then nothing else would lay out the
    // children again.
    resized();
}

void ControlSlider::showValue (double value)
{
    slider.setValue (value, juce::dontSendNotification);
    // A silent setValue doesn't reach onValueChange, so the label has to be updated here.
    updateTexts();
}

juce::String ControlSlider::formatValueText (double value) const
{
    return juce::String (value) + suffix;
}

void ControlSlider::paint (juce::Graphics& g)
{
    g.setColour (Palette::muted.withAlpha ((juce::uint8) 0xe6));
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 10.0f);
}

void ControlSlider::resized()
{
    const auto centre = getLocalBounds().getCentre();

    if (verticalMode)
    {
        // At a height of 300 the bar is 260 long, from y = 22 to 282, and the label takes the 15
        // pixels below it.
        const auto length = getHeight() - 40;
        slider.setBounds (centre.x - 17, centre.y - length / 2 + 2, 35, length);

        const auto labelWidth = slider.getWidth() * 1.5;
        valueLabel.setBounds ((int) (centre.x - labelWidth / 2.0), slider.getBottom(), (int) labelWidth, 15);
    }
    else
    {
        const auto length = getWidth() - 60;
        slider.setBounds (centre.x - length / 2, centre.y - 22, length, 50);
    }
}

void ControlSlider::updateTexts()
{
    slider.updateText();
    valueLabel.setText (formatValueText (slider.getValue()), juce::dontSendNotification);
}

} // namespace morva
