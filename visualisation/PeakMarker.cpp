/*
 * Defines the looks a peak marker can have, draws it as a filled bar, and picks between the
 * warning and the normal look by comparing proportions.
 */
#include "visualisation/PeakMarker.h"

#include "resources/Palette.h"

namespace morva
{
namespace
{
constexpr float warningThickness = 4.0f;
constexpr float normalThickness = 1.5f;
} // namespace

PeakMarker PeakMarker::over()
{
    return { Palette::error, warningThickness };
}

PeakMarker PeakMarker::offTarget()
{
    return { Palette::warning, warningThickness };
}

PeakMarker PeakMarker::normal (juce::Colour colour)
{
    return { colour, normalThickness };
}

void PeakMarker::draw (juce::Graphics& g, juce::Rectangle<float> area, float proportion) const
{
    g.setColour (colour);
    // A proportion of 0.75 in an area 200 high puts the upper edge 50 below the top; the thickness
    // grows downwards.
    g.fillRect (area.withY (area.getBottom() - area.getHeight() * proportion).withHeight (thickness));
}

PeakMarker MarkerLimits::judgeTarget (float peak, juce::Colour normalColour,
                                      const ScalingValueConverter& converter) const
{
    // A peak exactly at either limit still counts as on target.
    const auto isOffTarget = peak > converter.toProportion (upperDb) || peak < converter.toProportion (lowerDb);
    return isOffTarget ? PeakMarker::offTarget() : PeakMarker::normal (normalColour);
}
} // namespace morva
