#include "engine/dsp/Dither.h"

namespace morva
{

Dither::Dither (int channels, double rate) : numChannels (std::max (1, channels)), sampleRate (rate)
{
    setNoiseShape (noiseShape);
}

void Dither::setNoiseShape (int shape)
{
    // At low rates a shelf would lie beyond the Nyquist frequency, where the design formula is unstable: below 28 kHz
    // the top one, and below 2 kHz the others.
    const auto withinBand = [this] (double frequencyHz) { return std::min (frequencyHz, sampleRate / 2); };

    const auto lowShelf = [&] (double frequencyHz, double q, float gain)
    { return juce::IIRCoefficients::makeLowShelf (sampleRate, withinBand (frequencyHz), q, gain); };

    const auto highShelf = [&] (double frequencyHz, double q, float gain)
    { return juce::IIRCoefficients::makeHighShelf (sampleRate, withinBand (frequencyHz), q, gain); };

    if (shape == 0)
    {
        shelfC.setCoefficients (lowShelf (1000.0, 0.75, 3.5f));
        shelfA.setCoefficients (highShelf (1000.0, 0.5, 0.35f));
        shelfB.setCoefficients (highShelf (14000.0, 2.5, 3.0f));
    }
    else if (shape == 1)
    {
        shelfC.setCoefficients (lowShelf (1000.0, 0.5, 5.0f));
        shelfA.setCoefficients (highShelf (1000.0, 0.5, 0.03f));
        shelfB.setCoefficients (highShelf (14000.0, 2.5, 10.0f));
    }
    else if (shape == 2)
    {
        shelfA.setCoefficients (highShelf (14000.0, 1.0, 31.6f));
        shelfB.setCoefficients (highShelf (400.0, 1.0, 0.25f));
    }

    noiseShape = shape;
}

} // namespace morva
