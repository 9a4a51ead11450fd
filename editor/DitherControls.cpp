#include "editor/DitherControls.h"

#include "analytics/UsageEvents.h"
#include "engine/processor/MorvaLimiterAudioProcessor.h"
#include "resources/Palette.h"

namespace morva
{
namespace
{
constexpr int numNoiseShapes = 3;
} // namespace

DitherControls::DitherControls (MorvaLimiterAudioProcessor& owner)
    : panel (owner.getDitherNoiseShape()),
      iconButton ("Dither", Palette::muted, Palette::text, Palette::good),
      processor (owner)
{
    panel.setColours (Palette::muted, Palette::background);
    panel.addButtonListener (this);
    // Showing the stored settings is no click: it logs nothing, and leaves a stored shape that no node stands for.
    panel.getDitherSwitch()->setToggleState (processor.isDitherActive(), juce::dontSendNotification);
    panel.getNodeButton (processor.getDitherNoiseShape())->setToggleState (true, juce::dontSendNotification);

    iconButton.setTooltip ("Dither");
    iconButton.addListener (this);
    iconButton.setToggleState (processor.isDitherActive(), juce::dontSendNotification);
}

void DitherControls::buttonClicked (juce::Button* button)
{
    logAnalyticsEvent ({}, AnalyticsEventCategory::user);

    const auto dither = processor.getDither();

    for (int shape = 0; shape < numNoiseShapes; ++shape)
    {
        // The radio button that goes off reports a click as well.
        if (button != panel.getNodeButton (shape) || ! button->getToggleState())
            continue;

        processor.setDitherNoiseShape (shape);

        if (dither != nullptr)
            dither->setNoiseShape (shape);
    }

    if (button == panel.getDitherSwitch() && dither != nullptr)
        processor.setDitherActive (button->getToggleState());
}

} // namespace morva
