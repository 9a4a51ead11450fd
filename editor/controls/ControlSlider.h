#pragma once

#include "editor/lookandfeel/LookAndFeelOstrel.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace morva
{

/** A large bar for one parameter, which the control panel lays over itself while that parameter's knob is held.
    Message thread only.
*/
class ControlSlider final : public juce::Component
{
public:
    ControlSlider (juce::AudioProcessorValueTreeState&, const juce::String& parameterID);

    /** Replaces the parameter's own range. */
    void setRange (juce::NormalisableRange<double>);

    /** Skews the range so that this value lies in the middle of the bar. */
    void setSkewMidPoint (float midPoint);

    void setSuffix (const juce::String&);

    /** Sets one of the bar's juce::Slider colours, and gives the value text the same. */
    void setColours (int colourId, juce::Colour);

    void setVerticalMode (bool shouldBeVertical);

    /** Shows a value without touching the parameter. */
    void showValue (double value);

    juce::String formatValueText (double value) const;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void updateTexts();

    LookAndFeelOstrel lookAndFeel;
    juce::Slider slider { juce::Slider::LinearBar, juce::Slider::TextBoxBelow };
    juce::Label valueLabel;
    juce::String suffix;
    bool verticalMode = false;
    juce::AudioProcessorValueTreeState::SliderAttachment attachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ControlSlider)
};

} // namespace morva
