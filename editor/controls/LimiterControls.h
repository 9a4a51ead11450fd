#pragma once

#include "editor/controls/ControlSlider.h"
#include "editor/controls/ToggleSwitch.h"
#include "editor/lookandfeel/LookAndFeelLimiter.h"

#include <array>

namespace morva
{

class MorvaLimiterAudioProcessor;

/** The panel of limiter settings. Every control is attached to a parameter; the panel holds no values of its own.

    Two places hold two knobs each. With automatic release, the user turns the reactivity while the release knob lies
    over it and shows the time in effect. With the maximizer, the max target and the post gain do the same.

    Message thread only.
*/
class LimiterControls final : public juce::Component, private juce::Timer
{
public:
    explicit LimiterControls (MorvaLimiterAudioProcessor&);

    /** Chooses one column over one row, from the next layout on. */
    void setNarrowLayout (bool shouldBeNarrow) { narrowLayout = shouldBeNarrow; }

    /** These two show what the limiter has chosen by itself. They leave the parameters alone. */
    void showReleaseTime (float milliseconds);
    void showPostGain (float db);

    /** Turns the pre-gain knob. The parameter follows asynchronously. */
    void offsetPreGain (float deltaDb);

    /** Whether this is the pre-gain or the threshold knob. */
    bool isInputKnob (const juce::Component*) const;

    /** Whether this is the post-gain or the max-target knob. */
    bool isOutputKnob (const juce::Component*) const;

    juce::ComboBox& getCurveBox() { return curveBox; }

    static juce::String formatReleaseTimeText (double milliseconds);
    static juce::String formatReactivityText (double reactivity);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    using State = juce::AudioProcessorValueTreeState;

    /** A parameter's knob, and the bar that shows it large while the knob is held. Both bear the parameter's ID as
        their name. */
    struct Control
    {
        Control (State&, const juce::String& parameterID, juce::Colour);

        void setPopOutScale (juce::NormalisableRange<double>, const juce::String& unit,
                             std::optional<float> midPoint = {});
        void setPopOutColour (juce::Colour);

        /** A knob that isn't in the user's hands has no text, and lets clicks through to the one behind it. */
        void setHandOperated (bool);

        void show (double value);
        void showParameterValue();

        juce::RangedAudioParameter& parameter;
        juce::Slider knob { juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox };
        ControlSlider popOut;
        State::SliderAttachment attachment;
    };

    std::array<Control*, 6> getControls();

    void setUpGainControls();
    void setUpReleaseControls();
    void setUpSwitches();
    void setUpCaptions();

    void layOutRow();
    void layOutColumn();

    void timerCallback() override;
    void applyReleaseMode (bool isAutomatic);
    void applyPostGainMode (bool isMaximizing);

    LookAndFeelLimiter lookAndFeel;

    Control preGain, threshold, postGain, maxTarget, release, reactivity;
    juce::ComboBox curveBox;
    ToggleSwitch releaseModeSwitch, postGainModeSwitch;
    juce::Label preGainCaption, thresholdCaption, releaseCaption, curveCaption, releaseModeCaption;
    juce::Label postGainCaption, maxTargetCaption, postGainModeCaption;

    State::ButtonAttachment releaseModeAttachment, postGainModeAttachment;
    std::optional<State::ComboBoxAttachment> curveAttachment; // Needs the box to be filled first.

    bool lastReleaseAuto = false, lastMaximizerOn = false;
    bool narrowLayout = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LimiterControls)
};

} // namespace morva
