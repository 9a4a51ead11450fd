#pragma once

#include "editor/lookandfeel/ThresholdSliderLookAndFeel.h"
#include "visualisation/ScalingValueConverter.h"

namespace morva
{

/** The tall slider beside the history graph, whose handle sits at the height of the threshold line.

    It is two sliders: a visible one that holds the handle's height as a proportion, and a hidden one that holds the
    threshold in dB and is attached to the parameter. The graph's converter translates between them.

    Message thread only.
*/
class ThresholdSlider final : public juce::Component, private juce::Slider::Listener
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;

        /** The threshold has changed, by the user's hand or the host's. */
        virtual void thresholdSliderValueChanged (ThresholdSlider*) = 0;
    };

    explicit ThresholdSlider (std::shared_ptr<ScalingValueConverter>);
    ~ThresholdSlider() override;

    /** Moves the handle at once. If the threshold is a new one, the listeners hear of it asynchronously. */
    void setThresholdValue (float db);

    /** The threshold that the handle's position stands for, in dB. */
    float getThresholdValue() const;

    /** The hidden slider in dB, to attach to the parameter. */
    juce::Slider* getLufsSlider() { return &lufsSlider; }

    /** The visible slider. */
    juce::Slider* getMinMaxSlider() { return &minMaxSlider; }

    /** The listener must live as long as the threshold can change. */
    void addListener (Listener*);

    void resized() override;

private:
    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;
    void onScalingChanged();

    std::shared_ptr<ScalingValueConverter> converter;
    float thresholdDb = 0.0f;

    ThresholdSliderLookAndFeel lookAndFeel;
    juce::Slider minMaxSlider { "minMaxSlider" };
    juce::Slider lufsSlider { "lufsSlider" };
    std::optional<juce::Slider::ScopedDragNotification> gesture;
    juce::ListenerList<Listener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ThresholdSlider)
};

} // namespace morva
