#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <atomic>

namespace morva::host
{

/** The play head that the plug-in sees. It starts stopped, at zero. Any thread may call anything. */
class Transport final : public juce::AudioPlayHead
{
public:
    void setSampleRate (double newRate) { sampleRate = newRate; }

    void play() { playing = true; }
    void stop() { playing = false; }
    void moveTo (juce::int64 sample) { position = sample; }

    /** Moves on by one block, unless stopped. */
    void advance (int numSamples) { position += playing ? numSamples : 0; }

    juce::Optional<PositionInfo> getPosition() const override
    {
        const auto sample = position.load();

        PositionInfo info;
        info.setIsPlaying (playing);
        info.setTimeInSamples (sample);
        info.setTimeInSeconds ((double) sample / sampleRate);
        return info;
    }

private:
    std::atomic<double> sampleRate { 48000.0 };
    std::atomic<bool> playing { false };
    std::atomic<juce::int64> position { 0 };
};

} // namespace morva::host
