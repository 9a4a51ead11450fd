/*
 * Shows one level as a bar that setLevel() can only raise and a timer lowers. Levels in dB are
 * converted to proportions before they reach the bar, and both paths end in a repaint.
 */
#include "dormant/interface/meters/BasicMeterComponent.h"

#include "resources/Palette.h"

namespace morva
{
BasicMeterComponent::BasicMeterComponent (std::shared_ptr<ScalingValueConverter> sharedConverter)
    : converter (std::move (sharedConverter))
{
    setColours ({ Palette::truePeakDark, Palette::truePeak, Palette::truePeak });
    setOpaque (true);
    startTimer (tickIntervalMs);
}

void BasicMeterComponent::setLevel (float levelDb)
{
    bar.raise (converter->toProportion (levelDb));
    repaint();
}

void BasicMeterComponent::timerCallback()
{
    bar.fall (decayDb, *converter);
    repaint();
}

void BasicMeterComponent::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds().toFloat();

    g.fillAll (Palette::basicMeterBackground);
    bar.drawFlat (g, area, bar.colours.getColourAt (bar.level));
    bar.drawMarker (g, area, *converter);

    // The spacing is rounded down: at a height of 100 the lines are 14 apart, so the eighth lands
    // on 98 and the ninth, at 112, is out of view.
    constexpr int numGridLines = 9, numGridIntervals = 7;
    g.setColour (Palette::grid);

    for (int line = 0; line < numGridLines; ++line)
        g.fillRect (0, line * (getHeight() / numGridIntervals), getWidth(), 1);
}
} // namespace morva
