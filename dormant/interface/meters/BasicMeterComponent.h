#pragma once

#include "visualisation/MeterBar.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace morva
{
/** A single level bar with a fading peak marker, under a grid. It falls on a timer of its own, so it can be fed at
    any rate.

    Message thread only.
*/
class BasicMeterComponent final : public juce::Component, public juce::Timer
{
public:
    explicit BasicMeterComponent (std::shared_ptr<ScalingValueConverter>);

    /** Raises the bar, unless it stands higher already. */
    void setLevel (float levelDb);

    void setColours (const BarColours& colours) { bar.colours = colours; }

    /** From this level upwards the marker is red. */
    void setPeakThreshold (float levelDb) { bar.limits.redDb = levelDb; }

    void setDecay (float dbPerTick) { decayDb = dbPerTick; }

    void timerCallback() override;
    void paint (juce::Graphics&) override;

private:
    static constexpr int tickIntervalMs = 40;

    const std::shared_ptr<ScalingValueConverter> converter;
    MeterBar bar;
    float decayDb = MeterBar::getFallStepDb (tickIntervalMs);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BasicMeterComponent)
};
} // namespace morva
