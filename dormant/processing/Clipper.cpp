/*
 * Turns a block of input into a clipped signal, a gain signal and a mixed output. The block passes
 * through the input gain, the clip stage, the dry/wet mix and the output gain, with the dry copy
 * taken on either side of the input gain. A new mode or knee type waits in an atomic until a block
 * picks it up, renders old and new side by side and crossfades them. Each rendering needs its own
 * ClipperState, since the anti-aliased modes read earlier inputs.
 */
#include "dormant/processing/Clipper.h"

#include "dormant/processing/ClipCurves.h"
#include "dormant/processing/SignalMath.h"
#include "engine/dsp/Crossfade.h"
#include "engine/dsp/Decibels.h"

#include <utility>

namespace morva
{

namespace
{
// clipCurveKnee() throws for an unknown type, so requests are pulled into range: -2 becomes 0 and
// 9 becomes 6.
int limitKneeType (int kneeType) noexcept
{
    return std::clamp (kneeType, 0, numKneeTypes - 1);
}
} // namespace

void copyClipperState (const ClipperState& source, ClipperState& target) noexcept
{
    std::copy (source.channels.begin(), source.channels.end(), target.channels.begin());
}

void clearClipperState (ClipperState& state) noexcept
{
    std::fill (state.channels.begin(), state.channels.end(), ClipperState::Channel {});
}

Clipper::Clipper (const Settings& initialSettings)
    : settings (initialSettings),
      inputGain (settings),
      outputGain (settings),
      thresholdDb (settings.thresholdDb),
      mix (settings.numChannels, settings.mix),
      mode (settings.mode),
      kneeType (limitKneeType (settings.kneeType)),
      pendingMode (mode),
      pendingKneeType (kneeType),
      dryBuffers (settings.numChannels, settings.maxBlockSize),
      modeFadeBuffers (settings.numChannels, settings.maxBlockSize),
      kneeFadeBuffers (settings.numChannels, settings.maxBlockSize),
      runningState (settings.numChannels),
      modeFadeState (settings.numChannels),
      kneeFadeState (settings.numChannels)
{
}

int Clipper::process (int numSamples, float* const* channels, float* const* gainOut, float* const* output)
{
    requireBlockFits (numSamples, settings.maxBlockSize);

    // There is nothing to blend a change across.
    if (numSamples == 0)
        return 0;

    if (settings.dryBeforeInputGain)
        copyChannels (dryBuffers.get(), channels, getNumChannels(), numSamples);

    inputGain.process (numSamples, channels);

    if (! settings.dryBeforeInputGain)
        copyChannels (dryBuffers.get(), channels, getNumChannels(), numSamples);

    // The modes divide by the ceiling, so it must not fall to zero.
    const auto toCeiling = [this] (float db)
    { return std::max<double> (settings.minimumCeiling, thresholdToCeiling (db)); };
    const auto ceiling = thresholdDb.beginBlock (numSamples, toCeiling);
    clip (numSamples, channels, gainOut, ceiling);
    thresholdDb.endBlock (ceiling);

    copyChannels (output, channels, getNumChannels(), numSamples);
    applyMix (numSamples, dryBuffers.get(), output);
    return outputGain.process (numSamples, output);
}

int Clipper::processInPlace (int numSamples, float* const* channels, float* const* gainOut)
{
    return process (numSamples, channels, gainOut, channels);
}

// kneeFadeState needs no clearing here, because runCurrentMode() overwrites it from runningState
// before each use.
void Clipper::reset()
{
    clearClipperState (runningState);
    clearClipperState (modeFadeState);
}

void Clipper::setKneeType (int newKneeType) noexcept
{
    pendingKneeType = limitKneeType (newKneeType);
}

// The floor on both sides makes silence read as 1 instead of 0 / 0, while an input of 2 clipped to
// 1 reads 0.5.
float Clipper::gainRatio (double output, double input) const noexcept
{
    return static_cast<float> (std::max (settings.gainFloor, std::abs (output))
                               / std::max (settings.gainFloor, std::abs (input)));
}

void Clipper::clip (int numSamples, float* const* channels, float* const* gainOut, const RampedValue::Ramp& ceiling)
{
    const ClipMode newMode = pendingMode;

    if (newMode == mode)
    {
        runCurrentMode (numSamples, channels, gainOut, ceiling);
        return;
    }

    // The new mode runs first, so that the gain signal that remains is the running mode's.
    copyChannels (modeFadeBuffers.get(), channels, getNumChannels(), numSamples);
    // What modeFadeState still holds stems from an earlier change, so the new mode starts as if
    // from silence.
    clearClipperState (modeFadeState);
    runClipMode (newMode, numSamples, modeFadeBuffers.get(), gainOut, ceiling.value, ceiling.step, modeFadeState);
    runCurrentMode (numSamples, channels, gainOut, ceiling);

    crossfadeInto (channels, modeFadeBuffers.get(), getNumChannels(), numSamples, numSamples, numSamples);
    // Lets the next block continue the new mode from its own memory. The mode changes last because
    // runCurrentMode() above still has to read the old one.
    copyClipperState (modeFadeState, runningState);
    mode = newMode;
}

void Clipper::runCurrentMode (int numSamples, float* const* channels, float* const* gainOut,
                              const RampedValue::Ramp& ceiling)
{
    // A new type is taken up only while the knee mode is running. If a switch to that mode comes
    // with a change from type 3 to 5, this block fades in type 3 and the next one fades from 3 to
    // 5.
    const int newKneeType = pendingKneeType;

    if (mode != ClipMode::kneeAntiAliased || newKneeType == kneeType)
    {
        runClipMode (mode, numSamples, channels, gainOut, ceiling.value, ceiling.step, runningState);
        return;
    }

    copyChannels (kneeFadeBuffers.get(), channels, getNumChannels(), numSamples);
    copyClipperState (runningState, kneeFadeState);

    // runClipMode() reads the type from the member, so the new one is swapped in for this run and
    // the old one put back for the next, whose gain signal is the one that stays in gainOut.
    const auto oldKneeType = std::exchange (kneeType, newKneeType);
    runClipMode (mode, numSamples, kneeFadeBuffers.get(), gainOut, ceiling.value, ceiling.step, kneeFadeState);
    kneeType = oldKneeType;
    runClipMode (mode, numSamples, channels, gainOut, ceiling.value, ceiling.step, runningState);

    // Both runs leave the same memory, which is of inputs only.
    crossfadeInto (channels, kneeFadeBuffers.get(), getNumChannels(), numSamples, numSamples, numSamples);
    kneeType = newKneeType;
}

} // namespace morva
