/*
 * Couples a vertical slider, with one or two thumbs, to text fields that show and accept its
 * values. Slider movements rewrite the fields and notify the listeners; text from a field goes to
 * the slider, whose asynchronous notification then takes the same route. The upper field serves
 * the maximum or the single value, and the lower one is used only with two thumbs.
 */
#include "dormant/interface/sliders/TwoValueSlider.h"

#include "resources/Palette.h"

namespace morva
{
namespace
{
// The ends of the range double as the off positions, so a thumb at its own end reads "OFF".
constexpr auto lowerOffDb = -100.0, upperOffDb = 0.0;
constexpr auto offText = "OFF";
} // namespace

TwoValueSlider::TwoValueSlider (bool hasTwoValues) : twoValue (hasTwoValues)
{
    slider.setSliderStyle (twoValue ? juce::Slider::TwoValueVertical : juce::Slider::LinearVertical);
    slider.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    slider.setRange (lowerOffDb, upperOffDb);
    slider.setColour (juce::Slider::backgroundColourId, Palette::shadow);
    slider.setColour (juce::Slider::trackColourId, Palette::truePeakDark);
    slider.setColour (juce::Slider::thumbColourId, Palette::text);
    slider.addListener (this);
    addAndMakeVisible (slider);
    addField (upperEditor);

    if (twoValue)
    {
        // The thumbs start at both ends, fully off. The slider already has this object as its
        // listener, so the change is kept silent.
        slider.setMinAndMaxValues (lowerOffDb, upperOffDb, juce::dontSendNotification);
        addField (lowerEditor);
    }

    updateTexts (true);
}

void TwoValueSlider::addField (juce::TextEditor& field)
{
    field.setJustification (juce::Justification::centred);
    field.setIndents (0, 0);
    field.setSelectAllWhenFocused (true);
    field.addListener (this);
    addAndMakeVisible (field);
}

void TwoValueSlider::resized()
{
    slider.setBounds (proportionOfWidth (0.05f), 0, proportionOfWidth (0.5f), getHeight());
    upperEditor.setBounds (proportionOfWidth (0.4f), 5, proportionOfWidth (0.4f), 25);
    lowerEditor.setBounds (upperEditor.getBounds().withY (getHeight() - 30));
}

// With the flag false, even an end position is written as a number, such as "-100.0".
void TwoValueSlider::updateTexts (bool shouldShowOff)
{
    const auto format = [=] (double db, bool isOff)
    { return shouldShowOff && isOff ? juce::String (offText) : juce::String (db, 1); };

    const auto upperDb = twoValue ? slider.getMaxValue() : slider.getValue();
    upperEditor.setText (format (upperDb, upperDb >= upperOffDb));

    if (twoValue)
        lowerEditor.setText (format (slider.getMinValue(), slider.getMinValue() <= lowerOffDb));
}

void TwoValueSlider::sliderValueChanged (juce::Slider*)
{
    updateTexts (true);
    // A listener may delete this component; the checker then ends the round before it is touched
    // again.
    listeners.callChecked (BailOutChecker (this), [this] (Listener& l) { l.twoValueSliderChanged (this); });
}

void TwoValueSlider::textEditorReturnKeyPressed (juce::TextEditor& field)
{
    textEditorFocusLost (field);
}

void TwoValueSlider::textEditorEscapeKeyPressed (juce::TextEditor& field)
{
    // Overwrites what was typed with the slider's values, so applyField() reads those and the
    // entry is dropped.
    updateTexts (false);
    applyField (field);
}

void TwoValueSlider::textEditorFocusLost (juce::TextEditor& field)
{
    applyField (field);

    // A number that the slider refuses may change nothing, and would then stay in the field as if it held.
    updateTexts (true);
}

void TwoValueSlider::applyField (const juce::TextEditor& field)
{
    const auto text = field.getText().trim();
    const double db = text.getFloatValue(); // Zero for "OFF", which is right for the upper field only.

    // The final false keeps one thumb from pushing the other: with the upper at -20, typing -10
    // into the lower field stops at -20. The value changes at once, and only the notification is
    // delayed, so the fields can be refreshed straight afterwards.
    if (&field == &lowerEditor)
        slider.setMinValue (text.equalsIgnoreCase (offText) ? lowerOffDb : db, juce::sendNotificationAsync, false);
    else if (twoValue)
        slider.setMaxValue (db, juce::sendNotificationAsync, false);
    else
        slider.setValue (db, juce::sendNotificationAsync);
}

} // namespace morva
