#pragma once

#include "editor/lookandfeel/LookAndFeelOstrel.h"

namespace morva
{

/** Draws a vertical slider as a thin line with a handle that points left, at the graph. Message thread only. */
class ThresholdSliderLookAndFeel final : public LookAndFeelOstrel
{
private:
    void drawTrack (juce::Graphics&, const Track&, juce::Slider&) override;
};

} // namespace morva
