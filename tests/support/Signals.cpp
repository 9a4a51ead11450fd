/*
 * Computes test signals, loads music loops, and cuts, joins, reads and writes audio. The computed
 * signals are built on generate(), which asks a function for each sample in double and rounds it
 * to float at the end. Loops come from disk through readAudioFile(), pass through resample() if
 * the rates differ, and are normalised last. Failed reading or writing ends in an exception.
 */
#include "tests/support/Signals.h"

#include "tests/support/PreciseResampler.h"

#include <sndfile.hh>

#include <stdexcept>

namespace morva::test
{
namespace
{

constexpr auto twoPi = juce::MathConstants<double>::twoPi;
constexpr auto musicFolder = "/usr/share/sonic-pi/samples";

} // namespace

double toGain (double levelDb)
{
    return std::pow (10.0, levelDb / 20.0);
}

Audio generate (Shape shape, const std::function<double (int, int)>& getSample)
{
    Audio audio (shape.numChannels, shape.getNumSamples());

    // The order matters to functions that keep state: whiteNoise() draws all of channel 0 before
    // channel 1.
    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        for (int i = 0; i < audio.getNumSamples(); ++i)
            audio.setSample (channel, i, (float) getSample (channel, i));

    return audio;
}

Audio silence (Shape shape)
{
    return generate (shape, [] (int, int) { return 0.0; });
}

Audio sine (Shape shape, double frequencyHz, double levelDb, double phaseRadians)
{
    const auto gain = toGain (levelDb);
    const auto step = twoPi * frequencyHz / shape.sampleRate;

    // The phase is worked out afresh from the index, so rounding errors don't add up over a long
    // signal.
    return generate (shape, [&] (int, int i) { return gain * std::sin (phaseRadians + step * i); });
}

Audio square (Shape shape, double frequencyHz, double levelDb)
{
    const auto gain = toGain (levelDb);
    const auto cyclesPerSample = frequencyHz / shape.sampleRate;

    // The first half of each cycle is positive. At 7 kHz and 48 kHz a cycle is 6.86 samples long,
    // so the first one has four positive samples and three negative ones.
    return generate (shape, [&] (int, int i) { return std::fmod (cyclesPerSample * i, 1.0) < 0.5 ? gain : -gain; });
}

Audio sweep (Shape shape, double startHz, double endHz, double levelDb)
{
    const auto gain = toGain (levelDb);
    // The frequency at sample i is startHz * exp (growthPerSample * i), and the phase is the
    // integral of that. From 20 Hz to 20 kHz in 4 s at 48 kHz, the growth is ln (1000) / 192000,
    // about 0.000036. In a falling sweep both growth and scale are negative, so the phase still
    // advances. The two frequencies must differ, because the growth is a divisor.
    const auto growthPerSample = std::log (endHz / startHz) / shape.getNumSamples();
    const auto scale = twoPi * startHz / shape.sampleRate / growthPerSample;

    // expm1() keeps its precision for the tiny exponents at the start, where exp() - 1 would lose
    // digits.
    return generate (shape, [&] (int, int i) { return gain * std::sin (scale * std::expm1 (growthPerSample * i)); });
}

Audio whiteNoise (Shape shape, double levelDb, int seed)
{
    const auto gain = toGain (levelDb);
    juce::Random random (seed);

    // Maps 0..1 to -gain..gain. One generator runs on through all the channels, which makes them
    // differ, and the fixed seed makes each call repeat the same noise.
    return generate (shape, [&] (int, int) { return gain * (2.0 * random.nextDouble() - 1.0); });
}

Audio clicks (Shape shape, double intervalSeconds, double levelDb)
{
    // 0.0031 s at 48 kHz is 148.8, so clicks come 149 samples apart, from sample 74 on. The
    // interval must round to at least 1, or the loop below would never advance.
    const auto interval = juce::roundToInt (intervalSeconds * shape.sampleRate);
    auto audio = silence (shape);
    auto value = (float) toGain (levelDb);

    for (int i = interval / 2; i < audio.getNumSamples(); i += interval, value = -value)
        for (int channel = 0; channel < audio.getNumChannels(); ++channel)
            audio.setSample (channel, i, value);

    return audio;
}

juce::StringArray getMusicLoopNames()
{
    juce::StringArray names;

    for (const auto& file : juce::File (musicFolder).findChildFiles (juce::File::findFiles, false, "loop_*.flac"))
        names.add (file.getFileNameWithoutExtension());

    if (names.isEmpty())
        throw std::runtime_error ("The package sonic-pi-samples is not installed");

    // findChildFiles() promises no order, so sorting keeps reports comparable between machines.
    names.sort (false);
    return names;
}

Audio musicLoop (const juce::String& name, double sampleRate)
{
    double fileRate = 0.0;
    auto loop = readAudioFile (juce::File (musicFolder).getChildFile (name + ".flac"), &fileRate);

    // At the file's own rate the samples bypass the converter.
    if (fileRate != sampleRate)
        loop = resample (loop, sampleRate / fileRate);

    // Measured after the conversion, which can move the peak. One gain for all channels keeps
    // their balance.
    const auto gain = 1.0f / loop.getMagnitude (0, loop.getNumSamples());
    Audio stereo (2, loop.getNumSamples());

    // The remainder sends a mono loop to both sides, while a stereo loop keeps its two channels.
    for (int channel = 0; channel < stereo.getNumChannels(); ++channel)
        stereo.copyFrom (channel, 0, loop.getReadPointer (channel % loop.getNumChannels()), loop.getNumSamples(), gain);

    return stereo;
}

std::vector<NamedSignal> allMusicLoops (double sampleRate)
{
    std::vector<NamedSignal> loops;

    for (const auto& name : getMusicLoopNames())
        loops.push_back ({ name, musicLoop (name, sampleRate) });

    return loops;
}

std::vector<NamedSignal> hardTestSignals (double sampleRate)
{
    const Shape brief { sampleRate, 1.0 }, longer { sampleRate, 4.0 };

    return { { "white noise", whiteNoise (longer) },
             { "sparse clicks", clicks (longer, 0.3) },
             { "dense clicks", clicks (brief, 0.0031) },
             { "50 Hz square", square (brief, 50.0) },
             { "997 Hz square", square (brief, 997.0) },
             { "7 kHz square", square (brief, 7000.0) },
             { "rising sweep", sweep (longer, 20.0, 20000.0) },
             { "falling sweep", sweep (brief, 20000.0, 20.0) } };
}

Audio withFades (Audio audio, int fadeSamples)
{
    for (int i = 0; i < fadeSamples; ++i)
    {
        // Rises from 0 at the outermost sample through 0.5 halfway along the fade. The fades
        // should fit into half the signal each, as they multiply where they overlap.
        const auto gain = (float) (0.5 - 0.5 * std::cos (0.5 * twoPi * i / fadeSamples));
        audio.applyGain (i, 1, gain);
        audio.applyGain (audio.getNumSamples() - 1 - i, 1, gain);
    }

    return audio;
}

Audio slice (const Audio& audio, int start, int length)
{
    // `start` must lie within the signal. Comparing the length with what remains, rather than
    // adding it to `start`, keeps the huge default from overflowing.
    Audio result (audio.getNumChannels(), std::min (length, audio.getNumSamples() - start));

    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        result.copyFrom (channel, 0, audio, channel, start, result.getNumSamples());

    return result;
}

Audio join (const Audio& first, const Audio& second)
{
    // The first signal sets the number of channels, so the second needs at least as many.
    Audio result (first.getNumChannels(), first.getNumSamples() + second.getNumSamples());

    for (int channel = 0; channel < result.getNumChannels(); ++channel)
    {
        result.copyFrom (channel, 0, first, channel, 0, first.getNumSamples());
        result.copyFrom (channel, first.getNumSamples(), second, channel, 0, second.getNumSamples());
    }

    return result;
}

Audio readAudioFile (const juce::File& file, double* sampleRate)
{
    SndfileHandle reader (file.getFullPathName().toStdString());
    std::vector<float> frames ((size_t) (reader.frames() * reader.channels()));

    if (reader.error() != SF_ERR_NO_ERROR || reader.readf (frames.data(), reader.frames()) != reader.frames())
        throw std::runtime_error ("Can't read " + file.getFullPathName().toStdString());

    if (sampleRate != nullptr)
        *sampleRate = reader.samplerate();

    const auto numChannels = reader.channels();
    const auto rate = (double) reader.samplerate();

    // The duration is chosen so that Shape rounds back to the frame count. The frames are
    // interleaved: in stereo, sample 3 of channel 1 is at 3 * 2 + 1 = 7.
    return generate ({ rate, (double) reader.frames() / rate, numChannels },
                     [&] (int channel, int i) { return frames[(size_t) (i * numChannels + channel)]; });
}

void writeWavFile (const juce::File& file, const Audio& audio, double sampleRate)
{
    std::vector<float> frames;

    for (int i = 0; i < audio.getNumSamples(); ++i)
        for (int channel = 0; channel < audio.getNumChannels(); ++channel)
            frames.push_back (audio.getSample (channel, i));

    // The handle closes the file as it goes out of scope, so the file can be read back once this
    // returns.
    SndfileHandle writer (file.getFullPathName().toStdString(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_FLOAT,
                          audio.getNumChannels(), (int) sampleRate);

    if (writer.error() != SF_ERR_NO_ERROR
        || writer.writef (frames.data(), audio.getNumSamples()) != audio.getNumSamples())
        throw std::runtime_error ("Can't write " + file.getFullPathName().toStdString());
}

} // namespace morva::test
