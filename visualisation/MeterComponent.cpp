/*
 * Keeps the state of the main meter as shares of its height and paints it. setLevel() feeds the
 * column and its marker first and the trail second, because the trail's peak line is cleared
 * through the marker's hold. There is no clock in here: values change per call, so the rate of
 * calls sets the speed. paint() layers background, trail, column, marker and gain reduction.
 */
#include "visualisation/MeterComponent.h"

#include "resources/Palette.h"

namespace morva
{
namespace
{
// Shares of the height per call.
constexpr float gainReductionFall = 0.07f;
constexpr float levelFall = 0.01f;

// The marker's hold counts down from 1: first the marker is hidden, later it is forgotten.
constexpr float holdStep = 0.01f;
constexpr float holdWhenHidden = 0.3f;
constexpr float holdWhenForgotten = 0.1f;

constexpr float trailAlpha = 0.6f;
constexpr float peakLineThickness = 2.0f;
} // namespace

MeterComponent::MeterComponent (std::shared_ptr<ScalingValueConverter> sharedConverter,
                                const VerticalScale& scaleForBands)
    : converter (std::move (sharedConverter)),
      scale (scaleForBands),
      colours { Palette::momentary, juce::Colours::black, Palette::momentary }
{
    setOpaque (true);
}

void MeterComponent::setGainReduction (float reductionDb)
{
    const auto depth = converter->toDepth (reductionDb);

    // A deeper or equal value is taken at once; otherwise the bar shrinks by a step, from 0.5 to
    // 0.43. The last step may end just below 0, which paint() treats as nothing to draw.
    if (std::isfinite (reductionDb) && depth >= gainReduction)
        gainReduction = depth;
    else if (gainReduction > 0.0f)
        gainReduction -= gainReductionFall;

    repaint();
}

void MeterComponent::setLevel (float levelDb, float offsetDb)
{
    setLevelProportion (converter->toProportion (levelDb));
    updateTrail (converter->toProportion (levelDb + offsetDb));
    repaint();
}

void MeterComponent::setLevelProportion (float proportion)
{
    if (proportion > level)
    {
        marker = proportion;
        markerHold = 1.0f;
    }

    // Counting down by 0.01 per call, the marker disappears after about 70 calls without a new
    // rise and is forgotten after about 90.
    if (markerHold > holdWhenForgotten)
        markerHold -= holdStep;
    else
        marker = markerHold = 0.0f;

    // Changes under 0.01 leave the level alone. A fall from 0.5 to 0.2 goes to 0.49 first, while a
    // rise is taken whole, up to 1.
    if (std::abs (proportion - level) >= levelFall)
        level = std::clamp (proportion > level ? proportion : level - levelFall, 0.0f, 1.0f);
}

void MeterComponent::updateTrail (float proportion)
{
    if (proportion > trail)
        peak = proportion;

    if (markerHold <= 0.0f)
        peak = 0.0f;

    if (std::abs (proportion - trail) < levelFall)
        return;

    if (proportion > trail)
        trail = proportion;
    else if (level > proportion)
        trail -= levelFall;
}

void MeterComponent::setYellowAndLowThresholds (float yellowDb, float lowDb)
{
    limits.upperDb = yellowDb;
    limits.lowerDb = lowDb;
}

void MeterComponent::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds().toFloat();

    g.fillAll (Palette::background);
    // Drawn before the column, so the trail ends at the lastBandTop that the previous paint
    // stored.
    drawTrail (g);
    lastBandTop = drawBandedColumn (g, area, level, colours, scale.getTickPositions());
    drawMarker (g);

    if (gainReduction > 0.0f)
    {
        g.setColour (Palette::gainReduction.withAlpha (0.4f));
        g.fillRect (area.withHeight (area.getHeight() * gainReduction));
    }
}

void MeterComponent::drawTrail (juce::Graphics& g) const
{
    const auto area = getLocalBounds().toFloat();
    const auto colour = juce::Colours::white.withAlpha (trailAlpha);

    if (trail > level)
    {
        const auto top = toY (trail);
        g.setGradientFill (juce::ColourGradient::vertical (colour, top, colour.withAlpha (0.0f), toY (marker)));
        g.fillRect (area.withY (top).withHeight (std::clamp (lastBandTop - top, 0.0f, area.getHeight())));
    }

    // A peak of 0 puts the line at the bottom edge, just outside the area, so it does not show.
    g.setColour (colour);
    g.fillRect (area.withY (toY (peak)).withHeight (peakLineThickness));
}

void MeterComponent::drawMarker (juce::Graphics& g) const
{
    if (marker <= 0.0f || markerHold <= holdWhenHidden)
        return;

    const auto look = marker > converter->toProportion (limits.redDb)
                        ? PeakMarker::over()
                        : limits.judgeTarget (marker, colours.marker, *converter);
    look.draw (g, getLocalBounds().toFloat(), marker);
}

float MeterComponent::toY (float proportion) const
{
    const auto height = static_cast<float> (getHeight());
    return height - height * proportion;
}
} // namespace morva
