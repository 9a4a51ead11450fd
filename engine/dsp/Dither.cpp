#include "engine/dsp/Dither.h"

namespace morva
{

Dither::Dither (int channels, double rate) : numChannels (std::max (1, channels)), sampleRate (rate)
{
    setNoiseShape (noiseShape);
}

void Dither::setNoiseShape (int shape)
{
    const auto lowShelf = [this] (double frequencyHz, double q, float gain)
    { return juce::IIRCoefficients::makeLowShelf (sampleRate, frequencyHz, q, gain); };

    // Below 28 kHz the top shelf would lie beyond the Nyquist frequency, where the design formula is unstable.
    const auto highShelf = [this] (double frequencyHz, double q, float gain)
    { return juce::IIRCoefficients::makeHighShelf (sampleRate, std::min (frequencyHz, sampleRate / 2), q, gain); };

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
