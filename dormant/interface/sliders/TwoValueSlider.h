#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace morva
{

/** A fader from -100 to 0 dB with a text field for each of its values: a range, or a single level.

    An upper value of 0 dB and a lower one of -100 dB limit nothing, and read "OFF". Message thread only.
*/
class TwoValueSlider final : public juce::Component, private juce::Slider::Listener, private juce::TextEditor::Listener
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;

        virtual void twoValueSliderChanged (TwoValueSlider* source) = 0;
    };

    /** Starts with everything off. */
    explicit TwoValueSlider (bool hasTwoValues);

    /** Holds the values. Set them with a notification, or the fields won't follow. */
    juce::Slider& getSlider() { return slider; }

    void addListener (Listener* listener) { listeners.add (listener); }
    void removeListener (Listener* listener) { listeners.remove (listener); }

    void resized() override;

private:
    void sliderValueChanged (juce::Slider*) override;
    void textEditorReturnKeyPressed (juce::TextEditor&) override;
    void textEditorEscapeKeyPressed (juce::TextEditor&) override;
    void textEditorFocusLost (juce::TextEditor&) override;

    void addField (juce::TextEditor&);
    void applyField (const juce::TextEditor&);
    void updateTexts (bool shouldShowOff);

    const bool twoValue;
    juce::Slider slider;
    juce::TextEditor upperEditor { "upperEditor" }, lowerEditor { "lowerEditor" };
    juce::ListenerList<Listener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwoValueSlider)
};

} // namespace morva
