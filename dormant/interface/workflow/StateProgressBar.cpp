#include "dormant/interface/workflow/StateProgressBar.h"

#include "resources/Palette.h"

namespace morva
{
namespace
{

std::pair<juce::Colour, juce::Colour> getStateColours (int state)
{
    switch (state)
    {
        case StateProgressBar::caution: return { Palette::cautionDark, Palette::caution };
        case StateProgressBar::failed: return { Palette::error, Palette::error.withMultipliedBrightness (2.0f) };
        case StateProgressBar::working: return { Palette::truePeakDark, Palette::truePeak };
        default: return { Palette::good, Palette::good.withMultipliedBrightness (2.0f) };
    }
}

/** A gentle swell with water beneath it, in the unit square. */
juce::Path makeWave()
{
    constexpr auto numHalfCycles = 8;
    constexpr auto step = 1.0f / numHalfCycles, restingLevel = 0.35f;

    juce::Path wave;
    wave.startNewSubPath (0.0f, restingLevel);

    for (int i = 0; i < numHalfCycles; ++i)
        wave.quadraticTo (((float) i + 0.5f) * step, i % 2 == 0 ? 0.0f : 2.0f * restingLevel, (float) (i + 1) * step,
                          restingLevel);

    wave.lineTo (1.0f, 1.0f);
    wave.lineTo (0.0f, 1.0f);
    wave.closeSubPath();
    return wave;
}

} // namespace

StateProgressBar::StateProgressBar()
{
    startTimerHz (25);
}

void StateProgressBar::resized()
{
    // Made anew, because a wave that has once been squeezed to nothing can't be stretched again.
    wave = makeWave();
    wave.applyTransform (juce::AffineTransform::scale ((float) getWidth(), 1.4f * (float) getHeight()));
}

void StateProgressBar::paint (juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();
    const auto [left, right] = getStateColours (state);

    g.setGradientFill (juce::ColourGradient::horizontal (left, right, bounds));
    g.fillRect (bounds);

    g.setColour (juce::Colours::white.withAlpha (0.2f));
    g.fillPath (wave);

    g.setColour (juce::Colours::white);
    g.fillRect (bounds.reduced (0.0f, 2.0f).withTrimmedLeft (progress * bounds.getWidth()));
}

} // namespace morva
