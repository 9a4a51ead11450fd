#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace morva::host
{

/** Audio to play through a plug-in, from memory or from a file of any length. Read it on one thread at a time. */
struct Track
{
    static Track fromAudio (juce::AudioBuffer<float> audio, double sampleRate);

    /** Throws a Failure unless the file holds mono or stereo audio at a usable rate. */
    static Track fromFile (const juce::File&);

    double sampleRate = 0.0;
    int numChannels = 0;
    juce::int64 length = 0;

    /** Fills the block from that position on, with silence past the end. */
    std::function<void (juce::AudioBuffer<float>& block, juce::int64 position)> read;
};

} // namespace morva::host
