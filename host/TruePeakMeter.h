#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace morva::host
{

/** The highest true peak of a stream, by upsampling 16 times: twice with a steep filter, so that bright material
    reads right, and then eight times with a short one. */
class TruePeakMeter
{
public:
    explicit TruePeakMeter (int numChannels);

    void process (const juce::AudioBuffer<float>& block);

    /** Ends the stream, and returns its peak in dBTP. */
    float finish();

private:
    /** A polyphase windowed-sinc interpolator for one channel. */
    class Upsampler
    {
    public:
        Upsampler (int factor, int tapsPerPhase);

        /** The result is valid until the next call. */
        const std::vector<float>& process (const float* input, size_t numSamples);

    private:
        std::vector<std::vector<float>> phases;
        std::vector<float> history, phaseOutput, output;
    };

    struct Channel
    {
        Upsampler steep, gentle;
    };

    std::vector<Channel> channels;
    float peak = 0.0f;
};

} // namespace morva::host
