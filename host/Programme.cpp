/*
 * Synthesises a stereo piece sample by sample. The time of each sample gives its bar, the bar
 * picks a root note and a level from two tables, and the drums, bass and chord are computed from
 * the time and summed. The end is then faded and the whole scaled to its peak. The random
 * generator has a fixed seed, so repeated calls with one length give the same audio.
 */
#include "host/Programme.h"

namespace morva::host
{
namespace
{

constexpr double sampleRate = 48000.0;
constexpr double beatSeconds = 0.5;
constexpr double barSeconds = 4 * beatSeconds;

constexpr double rootOfBarHz[] = { 55.0, 43.65, 65.41, 49.0 };
// Eleven levels run against four roots, so a pairing of the two comes back only after 44 bars, or
// 88 seconds.
constexpr double levelOfBar[] = { 0.7, 0.8, 0.9, 1.0, 0.35, 0.45, 0.6, 0.95, 1.0, 0.85, 0.5 };

double tone (double frequencyHz, double time)
{
    return std::sin (juce::MathConstants<double>::twoPi * frequencyHz * time);
}

/** A note's envelope: a millisecond's attack, and an exponential decay. */
double pluck (double time, double decaySeconds)
{
    return std::min (1.0, time / 0.001) * std::exp (-time / decaySeconds);
}

/** The same for a note that is still sounding when the next begins, and has to be damped before that. */
double dampedPluck (double time, double decaySeconds, double lengthSeconds)
{
    // The gain falls to zero over the last 5 ms and would turn negative after that, so the time
    // must stay below the note's length, as the fmod in the caller ensures.
    return pluck (time, decaySeconds) * std::min (1.0, (lengthSeconds - time) / 0.005);
}

double drums (double time, double noise)
{
    const auto sinceKick = std::fmod (time, beatSeconds);
    // The shift by one beat puts the snare at 0.5 s, 1.5 s and so on, the second and fourth beats
    // of a bar.
    const auto sinceSnare = std::fmod (time + beatSeconds, 2 * beatSeconds);
    const auto sinceHat = std::fmod (time, beatSeconds / 4);

    // The frequency given to the kick's tone drops from 140 Hz towards 50 Hz as the note goes on.
    return 0.6 * pluck (sinceKick, 0.09) * tone (50.0 + 90.0 * std::exp (-sinceKick / 0.03), sinceKick)
         + 0.4 * pluck (sinceSnare, 0.07) * (noise + 0.6 * tone (190.0, sinceSnare))
         + 0.12 * pluck (sinceHat, 0.015) * noise;
}

double bassAndChord (double time, double rootHz, double detuning)
{
    const auto sinceBass = std::fmod (time, beatSeconds / 2);
    const auto sinceChord = std::fmod (time, barSeconds);
    auto chord = 0.0;

    // Multiples of the root form the chord: over 55 Hz they are 220, 330, 440 and 495 Hz.
    for (const auto harmonic : { 4.0, 6.0, 8.0, 9.0 })
        chord += tone (rootHz * harmonic * detuning, sinceChord);

    return 0.5 * dampedPluck (sinceBass, 0.6, beatSeconds / 2)
             * (tone (rootHz, sinceBass) + 0.4 * tone (2 * rootHz, sinceBass))
         + 0.22 * dampedPluck (sinceChord, 6.0, barSeconds) * chord;
}

} // namespace

Track generateProgramme (double seconds)
{
    juce::AudioBuffer<float> audio (2, juce::roundToInt (seconds * sampleRate));
    juce::Random random (1);

    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
    {
        auto noise = 0.0;

        for (int i = 0; i < audio.getNumSamples(); ++i)
        {
            const auto time = i / sampleRate;
            const auto bar = (size_t) (time / barSeconds);
            // A one-pole low-pass: the noise moves 60% of the way to a fresh value between -1 and
            // 1, and so stays in that range itself.
            noise += 0.6 * (2.0 * random.nextDouble() - 1.0 - noise);

            const auto rootHz = rootOfBarHz[bar % std::size (rootOfBarHz)];
            // The second channel's chord is 0.3% sharp. Its noise differs too, since the random
            // sequence runs on from the first channel.
            const auto mix = drums (time, noise) + bassAndChord (time, rootHz, 1.0 + 0.003 * channel);
            audio.setSample (channel, i, (float) (levelOfBar[bar % std::size (levelOfBar)] * mix));
        }
    }

    // The fade takes 2400 samples, so the piece must last at least 50 ms.
    const auto fadeLength = juce::roundToInt (0.05 * sampleRate);
    audio.applyGainRamp (audio.getNumSamples() - fadeLength, fadeLength, 1.0f, 0.0f);
    audio.applyGain (1.0f / audio.getMagnitude (0, audio.getNumSamples()));

    return Track::fromAudio (std::move (audio), sampleRate);
}

} // namespace morva::host
