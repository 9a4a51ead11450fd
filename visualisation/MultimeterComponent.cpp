/*
 * Feeds levels in decibels to a set of bars. paint() shows one of them as a banded column and puts
 * the markers of all bars on top. Every bar falls by the same step, which depends on the refresh
 * interval.
 */
#include "visualisation/MultimeterComponent.h"

#include "resources/Palette.h"

namespace morva
{
MultimeterComponent::MultimeterComponent (std::shared_ptr<ScalingValueConverter> sharedConverter,
                                          const VerticalScale& scaleForBands, int intervalMs, int barCount)
    : converter (std::move (sharedConverter)),
      scale (scaleForBands),
      bars (static_cast<size_t> (barCount)),
      refreshIntervalMs (intervalMs)
{
    setOpaque (true);

    // The converter may outlive this meter and keep the callback, so the pointer is checked on
    // each call.
    converter->addCallback (
        [meter = SafePointer<MultimeterComponent> (this)]
        {
            if (meter != nullptr)
                meter->updateFallStep();
        });
}

void MultimeterComponent::setDisplayedBar (int bar)
{
    displayedBar = bar;
    repaint();
}

void MultimeterComponent::setLevel (float levelDb, int bar)
{
    raiseBar (converter->toProportion (levelDb), bar);
    // Each call lowers all bars. To feed several per tick, use raiseBar() for each and applyFall()
    // once.
    applyFall();
}

void MultimeterComponent::applyFall()
{
    for (auto& bar : bars)
        bar.fall (fallStepDb, *converter);

    repaint();
}

void MultimeterComponent::paint (juce::Graphics& g)
{
    g.fillAll (Palette::background);

    const auto area = getLocalBounds().toFloat();
    const auto& column = getBar (displayedBar);
    drawBandedColumn (g, area, column.level, column.colours, scale.getTickPositions());

    for (const auto& bar : bars)
        bar.drawMarker (g, area, *converter);
}
} // namespace morva
