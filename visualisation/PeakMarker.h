#pragma once

#include "visualisation/ScalingValueConverter.h"

#include <juce_graphics/juce_graphics.h>

#include <limits>

namespace morva
{
/** How a peak marker looks: a thin line in its bar's colour, or a thick one that warns. */
struct PeakMarker
{
    static PeakMarker over();
    static PeakMarker offTarget();
    static PeakMarker normal (juce::Colour);

    /** Draws it across a meter's area, with its upper edge at a proportion of the height. */
    void draw (juce::Graphics&, juce::Rectangle<float> area, float proportion) const;

    juce::Colour colour;
    float thickness;
};

/** The levels at which a peak marker warns. */
struct MarkerLimits
{
    /** Yellow for a peak outside the target range, else the given colour. */
    PeakMarker judgeTarget (float peak, juce::Colour normalColour, const ScalingValueConverter&) const;

    float redDb = 0.0f;
    float upperDb = 0.0f;
    float lowerDb = -std::numeric_limits<float>::infinity();
};
} // namespace morva
