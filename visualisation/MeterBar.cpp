/*
 * Moves a meter bar up and down and draws it as a column and a marker. raise() sets level, peak
 * and hold together; fall() then lowers the level in decibels and wears the hold down, and
 * drawMarker() uses the hold as opacity. The drawing functions leave the state alone.
 */
#include "visualisation/MeterBar.h"

namespace morva
{
namespace
{
constexpr float fallRangeDb = 20.0f;
constexpr float fallDurationMs = 1700.0f;
} // namespace

float MeterBar::getFallStepDb (int intervalMs)
{
    // A 34 ms interval gives 34 * 20 / 1700 = 0.4 dB per step.
    return static_cast<float> (intervalMs) * fallRangeDb / fallDurationMs;
}

void MeterBar::raise (float proportion)
{
    if (proportion > level)
    {
        level = peak = proportion;
        hold = 1.0f;
    }
}

void MeterBar::fall (float stepDb, const ScalingValueConverter& converter)
{
    if (hold <= 0.0f && level <= 0.0f)
        return;

    const auto newLevel = converter.toProportion (converter.toDecibels (level) - stepDb);
    const auto drop = level - newLevel;
    level = newLevel;

    // The hold shrinks by the same share of the height as the level: a drop of 0.1 takes it from 1
    // to 0.9. Once it is used up, the peak is forgotten too.
    if (hold > drop)
        hold -= drop;
    else
        peak = hold = 0.0f;
}

void MeterBar::drawFlat (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour colour) const
{
    g.setColour (colour);
    g.fillRect (area.removeFromBottom (area.getHeight() * level));
}

void MeterBar::drawMarker (juce::Graphics& g, juce::Rectangle<float> area, const ScalingValueConverter& converter) const
{
    if (peak <= 0.0f || hold <= 0.0f)
        return;

    const auto marker = peak >= converter.toProportion (limits.redDb)
                          ? PeakMarker::over()
                          : limits.judgeTarget (peak, colours.marker.withAlpha (std::min (hold, 1.0f)), converter);
    marker.draw (g, area, peak);
}

float drawBandedColumn (juce::Graphics& g, juce::Rectangle<float> area, float level, const BarColours& colours,
                        const std::vector<float>& cuts)
{
    const auto height = area.getHeight();
    auto top = height - height * level;

    if (height <= 0.0f)
        return top;

    const auto fillBand = [&] (float bottom, float colourY)
    {
        g.setColour (colours.getColourAt (1.0f - colourY / height));
        g.fillRect (area.getX(), area.getY() + top, area.getWidth(), std::max (0.0f, bottom - top));
    };

    for (const auto cut : cuts)
    {
        // A cut above the level is skipped. With a height of 200 and a level of 0.25, top starts
        // at 150, so a cut at 160 paints 150 to 160.
        if (cut > top)
        {
            fillBand (cut, cut);
            top = cut;
        }
    }

    fillBand (height, top);
    return top;
}
} // namespace morva
