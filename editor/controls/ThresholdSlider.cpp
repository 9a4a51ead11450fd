#include "editor/controls/ThresholdSlider.h"

#include "resources/Palette.h"

namespace morva
{

ThresholdSlider::ThresholdSlider (std::shared_ptr<ScalingValueConverter> graphConverter)
    : converter (std::move (graphConverter))
{
    minMaxSlider.setSliderStyle (juce::Slider::LinearVertical);
    minMaxSlider.setTextBoxStyle (juce::Slider::NoTextBox, true, 80, 20);
    minMaxSlider.setRange (0.0, 1.0);
    minMaxSlider.setColour (juce::Slider::thumbColourId, Palette::text);
    minMaxSlider.setColour (juce::Slider::backgroundColourId, Palette::background);
    minMaxSlider.addListener (this);
    addAndMakeVisible (minMaxSlider);

    lufsSlider.setRange (-60.0, 0.0);
    lufsSlider.addListener (this);

    setLookAndFeel (&lookAndFeel);
    setThresholdValue (thresholdDb);

    converter->addCallback (
        [self = SafePointer<ThresholdSlider> (this)]
        {
            if (auto* slider = self.getComponent())
                slider->onScalingChanged();
        });
}

ThresholdSlider::~ThresholdSlider()
{
    // A slider that is destroyed in the middle of a drag still reports the end of it.
    minMaxSlider.removeListener (this);
    lufsSlider.removeListener (this);
    setLookAndFeel (nullptr);
}

void ThresholdSlider::setThresholdValue (float db)
{
    minMaxSlider.setValue (converter->toProportion (db), juce::dontSendNotification);
    lufsSlider.setValue (db, juce::sendNotificationAsync);
    thresholdDb = db;
}

float ThresholdSlider::getThresholdValue() const
{
    return converter->toDecibels ((float) minMaxSlider.getValue());
}

void ThresholdSlider::addListener (Listener* listener)
{
    if (listener != nullptr)
        listeners.add (listener);
}

void ThresholdSlider::resized()
{
    minMaxSlider.setBounds (getLocalBounds().withTrimmedTop (25).withTrimmedBottom (1));
}

void ThresholdSlider::sliderValueChanged (juce::Slider* slider)
{
    if (slider == &lufsSlider)
    {
        setThresholdValue ((float) lufsSlider.getValue());
        listeners.callChecked (BailOutChecker (this), [this] (Listener& l) { l.thresholdSliderValueChanged (this); });
        return;
    }

    // Synchronously, so that the host gets the value before the gesture ends.
    const BailOutChecker checker (this);
    lufsSlider.setValue (getThresholdValue(), juce::sendNotificationSync);

    // Also when the threshold stayed what it was, the handle goes back to a legal height.
    if (! checker.shouldBailOut())
        setThresholdValue ((float) lufsSlider.getValue());
}

void ThresholdSlider::sliderDragStarted (juce::Slider* slider)
{
    // The attachment sees only the hidden slider, and without a gesture a host in touch mode records no automation.
    if (slider == &minMaxSlider)
        gesture.emplace (lufsSlider);
}

void ThresholdSlider::sliderDragEnded (juce::Slider* slider)
{
    if (slider == &minMaxSlider)
        gesture.reset();
}

void ThresholdSlider::onScalingChanged()
{
    setThresholdValue (thresholdDb);
    repaint();
}

} // namespace morva
