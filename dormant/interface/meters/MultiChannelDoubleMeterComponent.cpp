/*
 * Draws one or two channel bars in the same space, with gain reduction hanging over them. The
 * first channel is the narrow inner bar, the last one the wide outer bar. There is no timer: a bar
 * falls only when setLevel() is called for its channel, so the calls themselves set the pace.
 */
#include "dormant/interface/meters/MultiChannelDoubleMeterComponent.h"

#include "resources/Palette.h"

namespace morva
{
// Any count above one gives two channels, and anything else, even zero, gives one.
MultiChannelDoubleMeterComponent::MultiChannelDoubleMeterComponent (
    std::shared_ptr<ScalingValueConverter> sharedConverter, int numChannels, int intervalMs)
    : converter (std::move (sharedConverter)),
      channels (numChannels > 1 ? 2u : 1u)
{
    setColours (Palette::truePeak, Palette::truePeak, Palette::output);
    updateRefreshValue (intervalMs);
    setOpaque (true);
}

// Falling comes first, so that a steady level is reached again on each call; the other way round,
// the bar would rest one step below it. A channel that does not exist makes at() throw.
void MultiChannelDoubleMeterComponent::setLevel (float levelDb, int channel)
{
    auto& bar = getChannel (channel).bar;
    bar.fall (refreshValue, *converter);
    bar.raise (converter->toProportion (levelDb));
    repaint();
}

void MultiChannelDoubleMeterComponent::setGainReduction (float reductionDb, int channel)
{
    // An infinite or undefined reduction is drawn as none.
    getChannel (channel).gainReduction = std::isfinite (reductionDb) ? converter->toDepth (reductionDb) : 0.0f;
    repaint();
}

void MultiChannelDoubleMeterComponent::setColours (juce::Colour innerBar, juce::Colour innerMarker, juce::Colour outer)
{
    // With a single channel, back() and front() are the same object. The outer colour must be set
    // first so that the inner ones replace it.
    channels.back().colour = channels.back().bar.colours.marker = outer;

    // The inner bar is a shade darker than its colour, so that it stands out even from an outer bar of the same.
    channels.front().colour = innerBar.darker (0.2f);
    channels.front().bar.colours.marker = innerMarker;
    repaint();
}

void MultiChannelDoubleMeterComponent::paint (juce::Graphics& g)
{
    const auto outer = getLocalBounds().toFloat();
    const auto inset = 0.15f * outer.getWidth();
    // At a width of 25 the inset is 3.75 and the inner width 17.5, rounded down to 17.
    const auto inner = outer.withX (inset).withWidth (std::floor (outer.getWidth() - 2.0f * inset));

    g.fillAll (Palette::doubleMeterBackground);

    if (channels.size() > 1)
        drawChannel (g, channels.back(), outer);

    drawChannel (g, channels.front(), inner);

    if (channels.front().gainReduction > 0.0f)
    {
        // With a single channel both rectangles take the same depth.
        g.setColour (Palette::outerGainReduction);
        g.fillRect (outer.withHeight (outer.getHeight() * channels.back().gainReduction));
        g.setColour (Palette::innerGainReduction);
        g.fillRect (inner.withHeight (inner.getHeight() * channels.front().gainReduction));
    }
}

void MultiChannelDoubleMeterComponent::drawChannel (juce::Graphics& g, const Channel& channel,
                                                    juce::Rectangle<float> area) const
{
    channel.bar.drawFlat (g, area, channel.colour);
    channel.bar.drawMarker (g, area, *converter);
}
} // namespace morva
