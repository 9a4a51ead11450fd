#pragma once

#include "visualisation/MeterBar.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace morva
{
/** Two channels in the room of one meter: the second as a wide bar behind the first. Each has a peak marker that warns
    outside a target range, and a gain-reduction bar that hangs from the top.

    Message thread only, apart from getRefreshValue().
*/
class MultiChannelDoubleMeterComponent final : public juce::Component
{
public:
    /** For one or two channels, whose levels will be set once per interval. */
    MultiChannelDoubleMeterComponent (std::shared_ptr<ScalingValueConverter>, int numChannels, int intervalMs);

    /** Lets the channel's bar fall by one step, and raises it to the level if that is higher. */
    void setLevel (float levelDb, int channel);

    void setGainReduction (float reductionDb, int channel);
    void setLimits (const MarkerLimits& limits, int channel) { getChannel (channel).bar.limits = limits; }
    void setColours (juce::Colour innerBar, juce::Colour innerMarker, juce::Colour outer);

    /** Suits the fall of the bars to a new interval. */
    void updateRefreshValue (int intervalMs) { refreshValue = MeterBar::getFallStepDb (intervalMs); }

    /** The step by which a bar falls, in dB. */
    float getRefreshValue() const { return refreshValue; }

    void paint (juce::Graphics&) override;

private:
    struct Channel
    {
        MeterBar bar;
        juce::Colour colour;
        float gainReduction = 0.0f; // A proportion of the height.
    };

    Channel& getChannel (int channel) { return channels.at (static_cast<size_t> (channel)); }
    void drawChannel (juce::Graphics&, const Channel&, juce::Rectangle<float> area) const;

    const std::shared_ptr<ScalingValueConverter> converter;
    std::vector<Channel> channels;
    std::atomic<float> refreshValue { 0.0f };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MultiChannelDoubleMeterComponent)
};
} // namespace morva
