#pragma once

#include "visualisation/MeterBar.h"
#include "visualisation/VerticalScale.h"

namespace morva
{
/** The meter of one channel. It follows several levels, each with a peak marker, and shows one of them as a column
    that is cut into bands at the labels of a scale.

    Message thread only.
*/
class MultimeterComponent final : public juce::Component
{
public:
    /** The scale must outlive the meter; the converter may. */
    MultimeterComponent (std::shared_ptr<ScalingValueConverter>, const VerticalScale&, int intervalMs, int barCount);

    /** See getMeterColours() for the schemes. */
    void setBarColours (int scheme, int bar) { getBar (bar).colours = BarColours::fromScheme (scheme); }

    /** Chooses the bar that is shown as a column. */
    void setDisplayedBar (int bar);

    /** Raises one bar to the level, then lets every bar fall by one step. */
    void setLevel (float levelDb, int bar);

    void raiseBar (float proportion, int bar) { getBar (bar).raise (proportion); }
    void applyFall();

    /** Takes effect with updateFallStep(), which runs on every change of the vertical scaling. */
    void setRefreshInterval (int intervalMs) { refreshIntervalMs = intervalMs; }
    void updateFallStep() { fallStepDb = MeterBar::getFallStepDb (refreshIntervalMs); }

    void paint (juce::Graphics&) override;

private:
    MeterBar& getBar (int bar) { return bars.at (static_cast<size_t> (bar)); }

    const std::shared_ptr<ScalingValueConverter> converter;
    const VerticalScale& scale;
    std::vector<MeterBar> bars;
    int displayedBar = 0;
    int refreshIntervalMs;
    float fallStepDb = MeterBar::getFallStepDb (refreshIntervalMs);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MultimeterComponent)
};
} // namespace morva
