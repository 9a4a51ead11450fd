#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <atomic>

namespace morva
{

/** The settings of a noise-shaped dither: its shape, and the filters and error feedback that belong to it.

    The processor stores them and the dither panel edits them, but no audio runs through them: the output is not
    dithered. The shape may be set from any thread but the audio thread.
*/
class Dither
{
public:
    Dither (int channels, double rate);

    /** Shapes 0 to 2 retune the filters; any other value is only stored. */
    void setNoiseShape (int shape);
    int getNoiseShape() const noexcept { return noiseShape; }

    static constexpr std::array<float, 5> errorFeedback { 2.033f, -2.165f, 1.959f, -1.59f, 0.6149f };

    const int numChannels;
    const double sampleRate;
    juce::IIRFilter shelfA, shelfB, shelfC;

    struct
    {
        std::array<float, 8> errors {};
        std::array<int, 2> positions {};
    } errorState;

private:
    std::atomic<int> noiseShape { 1 };
};

} // namespace morva
