/*
 * Makes tracks from a buffer or from a file. Either way the track's read function holds its own
 * source, so nothing else has to be kept alive: the buffer is moved into it, and the file's reader
 * is shared by all copies of the track.
 */
#include "host/Track.h"

#include "host/Failure.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace morva::host
{

Track Track::fromAudio (juce::AudioBuffer<float> audio, double sampleRate)
{
    // The channel count and length must be taken here, before the buffer is moved away below.
    Track track { sampleRate, audio.getNumChannels(), audio.getNumSamples(), {} };

    track.read = [source = std::move (audio)] (juce::AudioBuffer<float>& block, juce::int64 position)
    {
        // Past the end this is zero or negative, so nothing is copied and the cleared block stays
        // silent. With 1000 samples, a block of 512 read from 900 gets 100 of them and then 412
        // zeros. The block mustn't have more channels than the source.
        const auto available = std::min<juce::int64> (block.getNumSamples(), source.getNumSamples() - position);
        block.clear();

        for (int channel = 0; available > 0 && channel < block.getNumChannels(); ++channel)
            block.copyFrom (channel, 0, source, channel, (int) position, (int) available);
    };

    return track;
}

Track Track::fromFile (const juce::File& file)
{
    constexpr double lowestRate = 8000.0, highestRate = 384000.0;
    const auto path = file.getFullPathName();

    // Tested first, because a folder would also fail the next check and be reported as missing.
    if (file.isDirectory())
        throw Failure (path + " is a folder, not a file");

    if (! file.existsAsFile())
        throw Failure ("There is no file " + path);

    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    // Shared rather than unique, because a std::function needs a callable that can be copied.
    const std::shared_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (file.createInputStream()));

    if (reader == nullptr)
        throw Failure (path + " can't be read as a WAV or AIFF file");

    if (reader->numChannels > 2)
        throw Failure (path + " has " + juce::String (reader->numChannels) + " channels; it must be mono or stereo");

    if (reader->sampleRate < lowestRate || reader->sampleRate > highestRate)
        throw Failure (path + " has a sample rate outside 8 to 384 kHz");

    if (reader->lengthInSamples <= 0)
        throw Failure (path + " holds no audio");

    // The reader would make up the missing part with silence.
    if (reader->lengthInSamples * reader->numChannels * reader->bitsPerSample / 8 > file.getSize())
        throw Failure (path + " is shorter than its header says");

    return { reader->sampleRate, (int) reader->numChannels, reader->lengthInSamples,
             [reader] (juce::AudioBuffer<float>& block, juce::int64 position)
             { reader->read (&block, 0, block.getNumSamples(), position, true, true); } };
}

} // namespace morva::host
