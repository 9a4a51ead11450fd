/*
 * Draws a single-value vertical slider as a 2 pixel rail with a handle at the value, and passes
 * other styles to the base class, whose drawRail() and getRailX() keep rail and handle aligned.
 */
#include "editor/lookandfeel/ThresholdSliderLookAndFeel.h"

namespace morva
{

void ThresholdSliderLookAndFeel::drawTrack (juce::Graphics& g, const Track& track, juce::Slider& slider)
{
    if (track.style != juce::Slider::LinearVertical)
    {
        LookAndFeelOstrel::drawTrack (g, track, slider);
        return;
    }

    constexpr auto railWidth = 2.0f, handleSize = 10.0f;
    constexpr auto pointingLeft = 3;
    const auto area = track.area.toFloat();

    g.setColour (slider.findColour (juce::Slider::backgroundColourId));
    drawRail (g, track, area.getBottom(), area.getY(), railWidth);

    const auto lift = std::min (0.4f * area.getWidth(), railWidth);
    // A position of 50 with a lift of 2 puts the handle at 46; near the top it stops at 2.
    const auto handleTop = std::max (2, (int) (track.position - lift) - 2);
    drawPointer (g, getRailX (track) - 6.0f, (float) handleTop, handleSize,
                 slider.findColour (juce::Slider::thumbColourId), pointingLeft);
}

} // namespace morva
