#pragma once

#include "visualisation/MeterColours.h"
#include "visualisation/PeakMarker.h"
#include "visualisation/ScalingValueConverter.h"

namespace morva
{
/** One bar of a meter: a level that rises at once and falls in steps, and a marker at its last peak that fades by as
    much as the level drops. Levels are proportions of the meter's height.
*/
struct MeterBar
{
    /** The step that lets a bar fall 20 dB in 1.7 seconds when it is taken once per interval. */
    static float getFallStepDb (int intervalMs);

    void raise (float proportion);
    void fall (float stepDb, const ScalingValueConverter&);

    /** Fills the area up to the level, in one colour. */
    void drawFlat (juce::Graphics&, juce::Rectangle<float> area, juce::Colour) const;

    /** Red from the red limit upwards, yellow outside the target range. Nothing once it has faded. */
    void drawMarker (juce::Graphics&, juce::Rectangle<float> area, const ScalingValueConverter&) const;

    float level = 0.0f;
    float peak = 0.0f;
    float hold = 1.0f; // The marker's opacity.
    BarColours colours;
    MarkerLimits limits;
};

/** Fills an area up to a level, in bands of one colour each that are cut at the given heights (from the top down).
    Returns the upper edge of the lowest band. */
float drawBandedColumn (juce::Graphics&, juce::Rectangle<float> area, float level, const BarColours&,
                        const std::vector<float>& cuts);
} // namespace morva
