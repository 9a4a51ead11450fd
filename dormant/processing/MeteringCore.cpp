/*
 * Silences invalid samples, upsamples the block, lets either the inner processor or a delayed dry
 * path produce the output in place, and then measures that output. Upsampling comes before both
 * paths, so they can overwrite the channels without losing the inner processor's input. With an
 * inner processor, the path that isn't heard stays idle until a switch is requested; it then runs
 * alongside for a crossfade, and processingActive flips once that is done. Sample counts travel
 * with the result, since latency can leave a block partly filled.
 */
#include "dormant/processing/MeteringCore.h"

#include "dormant/processing/KWeightingFilter.h"
#include "dormant/processing/SignalMath.h"
#include "engine/dsp/InvalidSamples.h"

namespace morva
{

// The initialisers run in the order in which the class declares its members: the clock reads the
// inner processor and the oversampler, and the dry delay reads the clock through
// getLatencySamples(), so neither may be declared any earlier.
MeteringCore::MeteringCore (const Settings& settings)
    : loudnessTap (settings, settings.channelTypes, { settings.momentaryWindowMs, settings.momentaryIntervalMs },
                   { settings.shortTermWindowMs, settings.shortTermIntervalMs }),
      rmsTap (settings, settings.rmsWindowMs, settings.rmsIntervalMs),
      truePeakTap (LevelTap::Measure::peak, settings.getTapSettings (settings.oversamplingFactor)),
      gainTap (LevelTap::Measure::gainReduction, settings.getTapSettings (settings.oversamplingFactor)),
      sampleRate (settings.sampleRate),
      numChannels (settings.numChannels),
      weightingFilter (settings.weightingFilter != nullptr
                           ? settings.weightingFilter
                           : std::make_shared<KWeightingFilter> (sampleRate, numChannels)),
      innerProcessor (settings.innerProcessor),
      oversampler (sampleRate, settings.oversamplingFactor, settings.maxBlockSize, numChannels),
      clock (sampleRate,
             innerProcessor != nullptr ? oversampler.getLatencySamples (innerProcessor->getLookAheadSamples() - 1) : 0),
      dryDelay (SignalDelayBuffer::withLatency (numChannels, getLatencySamples())),
      filteredBuffers (numChannels, settings.maxBlockSize),
      unheardBuffers (numChannels, settings.maxBlockSize),
      gainBuffers (numChannels, oversampler.getCapacity()),
      bypassSwitch (sampleRate, PathSwitch::RunIn::countedWithEachBlock),
      processingRequested (settings.processingActive),
      processingActive (settings.processingActive)
{
}

int MeteringCore::process (int numSamples, float* const* channels)
{
    // The weighting filter would keep a NaN in its state for good, and the loudness gates would count 1e30.
    silenceInvalidSamples (channels, numChannels, numSamples);
    clock.advance (numSamples);

    const auto numUpsampled = oversampler.upsample (numSamples, channels);
    const auto produced = runHeardPath (numSamples, numUpsampled, channels);

    measure (produced, channels);
    return produced.output;
}

void MeteringCore::setPaused (bool shouldPause) noexcept
{
    if (shouldPause != isPaused())
        clock.setRecording (! shouldPause);
}

MeteringCore::Produced MeteringCore::runHeardPath (int numSamples, int numUpsampled, float* const* channels)
{
    if (innerProcessor == nullptr)
        return { numUpsampled, numSamples };

    const auto isSwitching = processingRequested != processingActive;

    // A request that is withdrawn before the crossfade ends makes both flags equal again, so the
    // half-done switch is dropped and the next one begins from scratch.
    if (! isSwitching)
        bypassSwitch.reset();

    return processingActive ? runActive (numSamples, numUpsampled, channels, isSwitching)
                            : runBypassed (numSamples, numUpsampled, channels, isSwitching);
}

MeteringCore::Produced MeteringCore::runActive (int numSamples, int numUpsampled, float* const* channels,
                                                bool isSwitching)
{
    if (! isSwitching)
        return runInnerProcessor (numUpsampled, channels, numSamples);

    // The dry delay isn't fed while processing is active, so it may still hold audio from an
    // earlier bypass.
    if (bypassSwitch.begin())
        dryDelay.reset();

    // Taken before the inner processor's output overwrites the input in the same channels.
    copyChannels (unheardBuffers.get(), channels, numChannels, numSamples);
    const auto numDry = dryDelay.process (numSamples, unheardBuffers.get());
    const auto processed = runInnerProcessor (numUpsampled, channels, numSamples);

    if (bypassSwitch.process (channels, unheardBuffers.get(), numChannels, processed.output, numDry))
        processingActive = false;

    return processed;
}

MeteringCore::Produced MeteringCore::runBypassed (int numSamples, int numUpsampled, float* const* channels,
                                                  bool isSwitching)
{
    // The channels may be overwritten here because the inner processor reads the upsampled copy,
    // not these.
    Produced produced { numUpsampled, dryDelay.process (numSamples, channels) };

    if (isSwitching)
    {
        if (bypassSwitch.begin())
        {
            // Neither runs during a settled bypass, so both would otherwise carry on from old
            // audio.
            innerProcessor->reset();
            oversampler.resetDownsamplers();
        }

        const auto processed = runInnerProcessor (numUpsampled, unheardBuffers.get(), numSamples);
        produced.oversampled = processed.oversampled;

        if (bypassSwitch.process (channels, unheardBuffers.get(), numChannels, produced.output, processed.output))
            processingActive = true;
    }

    // Comes after the inner processor, whose gains land in the same buffers, so the bypass counts
    // as unity gain until the crossfade is complete.
    fillChannels (gainBuffers.get(), numChannels, produced.oversampled, 1.0f);
    return produced;
}

// Leaves the processed signal in the oversampler's own buffers, where measure() later finds it for
// the true peak.
MeteringCore::Produced MeteringCore::runInnerProcessor (int numUpsampled, float* const* output, int capacity)
{
    auto* const* upsampled = oversampler.getUpsampled();
    const auto numProcessed = innerProcessor->processInPlace (numUpsampled, upsampled, gainBuffers.get());
    return { numProcessed, oversampler.downsample (numProcessed, upsampled, output, capacity) };
}

void MeteringCore::measure (Produced produced, const float* const* output)
{
    const auto isRecording = ! isPaused();

    // Without an inner processor nothing writes the gain buffers.
    if (innerProcessor != nullptr)
        gainTap.process (produced.oversampled, gainBuffers.get(), isRecording);

    truePeakTap.process (produced.oversampled, oversampler.getUpsampled(), isRecording);

    // Only what was produced: while the latency fills, the rest of the block still holds the caller's input.
    copyChannels (filteredBuffers.get(), output, numChannels, produced.output);
    // Weighted in a copy, because the RMS tap and the caller need the unweighted output.
    weightingFilter->process (produced.output, filteredBuffers.get());
    loudnessTap.process (produced.output, filteredBuffers.get(), isRecording);
    rmsTap.process (produced.output, output, isRecording);
}

} // namespace morva
