/*
 * Finds the peak between the samples by interpolating each channel in two stages and keeping the
 * largest magnitude. Each stage carries the tail of its input over to the next call, so the
 * division into blocks doesn't change the result. The peak isn't reset, so a meter serves one
 * stream, and finish has to be the last call.
 */
#include "host/TruePeakMeter.h"

namespace morva::host
{
namespace
{

constexpr int steepTaps = 256, gentleTaps = 16;

/** A sinc under a Blackman window that ends `radius` samples from its centre. */
float windowedSinc (double distance, double radius)
{
    const auto x = juce::MathConstants<double>::pi * distance;
    const auto window = 0.42 + 0.5 * std::cos (x / radius) + 0.08 * std::cos (2.0 * x / radius);

    // At the centre the quotient would be 0/0, so its limit of 1 is used.
    return (float) (distance == 0.0 ? 1.0 : window * std::sin (x) / x);
}

} // namespace

// The history starts with one zero fewer than there are taps, 255 for the steep filter, so that
// even the first sample has a full window behind it.
TruePeakMeter::Upsampler::Upsampler (int factor, int tapsPerPhase)
    : phases ((size_t) factor),
      history ((size_t) tapsPerPhase - 1)
{
    const auto radius = tapsPerPhase / 2.0;

    // Each phase is the same filter shifted by a fraction of a sample. With a factor of 2, phase 0
    // gives back the input samples and phase 1 the points halfway between them.
    for (int phase = 0; phase < factor; ++phase)
        for (int tap = 0; tap < tapsPerPhase; ++tap)
            phases[(size_t) phase].push_back (windowedSinc (tap + 1 - radius - (double) phase / factor, radius));
}

const std::vector<float>& TruePeakMeter::Upsampler::process (const float* input, size_t numSamples)
{
    history.insert (history.end(), input, input + numSamples);
    output.resize (numSamples * phases.size());

    for (size_t phase = 0; phase < phases.size(); ++phase)
    {
        phaseOutput.assign (numSamples, 0.0f);

        // Each tap adds the whole stretch of history, shifted by the tap and scaled by its
        // coefficient, which amounts to filtering sample by sample.
        for (size_t tap = 0; tap < phases[phase].size(); ++tap)
            juce::FloatVectorOperations::addWithMultiply (phaseOutput.data(), history.data() + tap, phases[phase][tap],
                                                          numSamples);

        for (size_t i = 0; i < numSamples; ++i)
            output[i * phases.size() + phase] = phaseOutput[i];
    }

    // Leaves the newest samples, one fewer than the taps, for the next call.
    history.erase (history.begin(), history.begin() + (std::ptrdiff_t) numSamples);
    return output;
}

TruePeakMeter::TruePeakMeter (int numChannels)
    : channels ((size_t) numChannels, Channel { { 2, steepTaps }, { 8, gentleTaps } })
{
}

void TruePeakMeter::process (const juce::AudioBuffer<float>& block)
{
    const juce::ScopedNoDenormals noDenormals;

    for (size_t index = 0; index < channels.size(); ++index)
    {
        auto& [steep, gentle] = channels[index];
        const auto& twice = steep.process (block.getReadPointer ((int) index), (size_t) block.getNumSamples());
        const auto& fine = gentle.process (twice.data(), twice.size());
        const auto range = juce::FloatVectorOperations::findMinAndMax (fine.data(), fine.size());

        peak = std::max ({ peak, -range.getStart(), range.getEnd() });
    }
}

float TruePeakMeter::finish()
{
    // Enough silence to push the last real samples through both filters.
    juce::AudioBuffer<float> silence ((int) channels.size(), steepTaps + gentleTaps);
    silence.clear();
    process (silence);

    // A stream of pure silence gives minus infinity.
    return 20.0f * std::log10 (peak);
}

} // namespace morva::host
