#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/*  Test signals. Levels are sample peaks in dBFS, and the same arguments always give the same samples. */

namespace morva::test
{

using Audio = juce::AudioBuffer<float>;

/** The rate, length and width of a signal: `sine ({ 48000.0, 2.0 }, 1000.0, -6.0)` is two seconds of stereo. */
struct Shape
{
    double sampleRate = 48000.0;
    double seconds = 1.0;
    int numChannels = 2;

    int getNumSamples() const { return juce::roundToInt (sampleRate * seconds); }
};

/** A level in dB as a gain, in double and without a floor. */
double toGain (double levelDb);

/** Any signal, from a function of the channel and the sample's index. */
Audio generate (Shape, const std::function<double (int channel, int index)>& getSample);

Audio silence (Shape);
Audio sine (Shape, double frequencyHz, double levelDb = 0.0, double phaseRadians = 0.0);

/** Not band-limited, so its true peak is well above its level. */
Audio square (Shape, double frequencyHz, double levelDb = 0.0);

/** A sine whose frequency rises exponentially. */
Audio sweep (Shape, double startHz, double endHz, double levelDb = 0.0);

/** Uniform, and different in each channel. */
Audio whiteNoise (Shape, double levelDb = 0.0, int seed = 1);

/** Single samples of alternating sign, the first after half an interval. */
Audio clicks (Shape, double intervalSeconds, double levelDb = 0.0);

/** The names of the loops of real music in the package sonic-pi-samples, such as "loop_amen". */
juce::StringArray getMusicLoopNames();

/** One of those loops in stereo at this rate, normalised to a sample peak of 0 dBFS. Throws if it can't be read. */
Audio musicLoop (const juce::String& name, double sampleRate);

/** A signal, and what to call it in a report. */
struct NamedSignal
{
    juce::String name;
    Audio audio;
};

/** Every loop of getMusicLoopNames(), as musicLoop() gives it. */
std::vector<NamedSignal> allMusicLoops (double sampleRate);

/** The signals that are hardest to limit to a true peak, at 0 dBFS: noise, clicks, squares and sweeps. */
std::vector<NamedSignal> hardTestSignals (double sampleRate);

/** The signal with a raised-cosine fade at each end, which keeps a tone free of the clicks of starting and stopping. */
Audio withFades (Audio, int fadeSamples);

/** A copy of the samples from `start` on: `length` of them, or all that remain. */
Audio slice (const Audio&, int start, int length = std::numeric_limits<int>::max());

/** One signal after the other. */
Audio join (const Audio& first, const Audio& second);

/** Any file that libsndfile reads. Throws if it can't. */
Audio readAudioFile (const juce::File&, double* sampleRate = nullptr);

/** Writes a WAV file of 32-bit floats. Throws if it can't. */
void writeWavFile (const juce::File&, const Audio&, double sampleRate);

} // namespace morva::test
