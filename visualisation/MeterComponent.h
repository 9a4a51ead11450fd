#pragma once

#include "visualisation/MeterBar.h"
#include "visualisation/VerticalScale.h"

namespace morva
{
/** The main meter: gain reduction hanging from the top, over a level column with a trail, a peak line and a held
    marker. Everything rises at once and falls by a fixed share of the height per call, so feed it on every tick.

    Message thread only.
*/
class MeterComponent final : public juce::Component
{
public:
    /** The scale, whose labels cut the column into bands, must outlive the meter. */
    MeterComponent (std::shared_ptr<ScalingValueConverter>, const VerticalScale&);

    /** The sign does not matter. A value that is not finite only lets the bar shrink. */
    void setGainReduction (float reductionDb);

    /** The trail follows the level plus the offset. */
    void setLevel (float levelDb, float offsetDb);

    void setLevelProportion (float proportion);
    void updateTrail (float proportion);

    /** See getMeterColours() for the schemes. */
    void setColourScheme (int scheme) { colours = BarColours::fromScheme (scheme); }

    void setRedThreshold (float levelDb) { limits.redDb = levelDb; }
    void setYellowAndLowThresholds (float yellowDb, float lowDb);

    void paint (juce::Graphics&) override;

private:
    void drawTrail (juce::Graphics&) const;
    void drawMarker (juce::Graphics&) const;
    float toY (float proportion) const;

    const std::shared_ptr<ScalingValueConverter> converter;
    const VerticalScale& scale;
    BarColours colours;
    MarkerLimits limits;

    // Proportions of the height.
    float gainReduction = 0.0f, level = 0.0f, marker = 0.0f, trail = 0.0f, peak = 0.0f;

    float markerHold = 1.0f;
    float lastBandTop = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MeterComponent)
};
} // namespace morva
