#include "dormant/processing/DynamicsProcessorDspCore.h"

#include "dormant/processing/SignalMath.h"
#include "engine/dsp/Decibels.h"
#include "engine/dsp/InvalidSamples.h"
#include "engine/dsp/SideChain.h"

namespace morva
{

namespace
{
constexpr double envelopeResidual = 1.0001;
}

DynamicsProcessorDspCore::DynamicsProcessorDspCore (const Settings& initialSettings)
    : settings (initialSettings),
      inputGain (settings),
      outputGain (settings),
      thresholdDb (settings.thresholdDb),
      mix (settings.numChannels, settings.mix),
      periodTracker (settings.sampleRate),
      releaseSteps (settings.sampleRate),
      envelope (settings.expanderMode),
      averager (settings.sampleRate, settings.lookAheadMs, envelopeResidual, settings.averagingMs),
      lookAheadDelay (SignalDelayBuffer::withLatency (settings.numChannels, getLatencySamples())),
      dryPath ({ settings, getLatencySamples() }),
      sideChainPeaks (static_cast<size_t> (settings.maxBlockSize)),
      gains (static_cast<size_t> (settings.maxBlockSize)),
      dryBuffers (settings.numChannels, settings.maxBlockSize),
      unheardBuffers (settings.numChannels, settings.maxBlockSize),
      unusedGainBuffers (settings.numChannels, settings.maxBlockSize),
      bypassSwitch (settings.sampleRate),
      processingRequested (settings.processingActive),
      processingActive (settings.processingActive)
{
    const auto attack = static_cast<int64_t> (settings.attackMs * settings.sampleRate / 1000.0f);
    const auto release = static_cast<int64_t> (settings.releaseMs * settings.sampleRate / 1000.0f);

    // An expander's envelope is the mirror image: it attacks along the curve and releases through the one-pole.
    envelope.setReleaseSpan (settings.expanderMode ? attack : release);
    envelope.setExponentialSpan (settings.expanderMode ? release : attack);
    envelope.setAutoRelease (settings.autoRelease);
    envelope.setReactivity (settings.reactivity);
    envelope.setReleaseCurve (settings.releaseCurve);
}

int DynamicsProcessorDspCore::process (int numSamples, int sideChainChannels, const float* const* sideChain,
                                       float* const* channels, float* const* gainOut, float* const* output)
{
    requireBlockFits (numSamples, settings.maxBlockSize);

    // Before the dry path and the mix, which would pass a bad sample on to the output.
    const auto numChannels = getNumChannels();
    silenceInvalidSamples (channels, numChannels, numSamples);

    const auto isSwitching = processingRequested != processingActive;

    if (! isSwitching)
        bypassSwitch.reset();
    else if (bypassSwitch.begin() && ! processingActive)
        DynamicsProcessorDspCore::reset();

    // The mix needs the dry path all the time, so it is never emptied for a switch.
    copyChannels (dryBuffers.get(), channels, numChannels, numSamples);
    const auto numDry = dryPath.process (numSamples, dryBuffers.get());

    if (processingActive)
    {
        // After a reset the wet path is the shorter, and the two line up by their ends.
        const auto numWet = computeGain (numSamples, sideChainChannels, sideChain, channels, gainOut, output);
        mix.process (numWet, dryBuffers.get(), output, numDry - numWet);

        if (isSwitching && bypassSwitch.process (output, dryBuffers.get(), numChannels, numWet, numDry))
            processingActive = false;

        return numWet;
    }

    if (isSwitching)
    {
        const auto numWet =
            computeGain (numSamples, sideChainChannels, sideChain, channels, gainOut, unheardBuffers.get());

        if (bypassSwitch.process (dryBuffers.get(), unheardBuffers.get(), numChannels, numDry, numWet))
        {
            processingActive = true;
            mix.resumeFromWet();
        }
    }

    copyChannels (output, dryBuffers.get(), numChannels, numDry);
    fillChannels (gainOut, numChannels, numDry, 1.0f);
    return numDry;
}

int DynamicsProcessorDspCore::processInPlace (int numSamples, float* const* channels)
{
    return process (numSamples, getNumChannels(), channels, channels, unusedGainBuffers.get(), channels);
}

int DynamicsProcessorDspCore::computeGain (int numSamples, int sideChainChannels, const float* const* sideChain,
                                           float* const* channels, float* const* gainOut, float* const* output)
{
    requireBlockFits (numSamples, settings.maxBlockSize);

    inputGain.process (numSamples, channels);
    findSignedPeaks (numSamples, sideChainChannels, sideChain, sideChainPeaks.data());

    // The side chain may be another signal than the input, and is the caller's to keep: its peaks are guarded instead,
    // since the look-ahead average would hold an infinity for good, and a residue of 1e30 in its sum.
    silenceInvalidSamples (sideChainPeaks.data(), numSamples);
    followSideChain (numSamples);

    const auto produced = lookAheadDelay.process (numSamples, channels);
    const auto* const appliedGains = gains.data() + (numSamples - produced);

    for (int channel = 0; channel < getNumChannels(); ++channel)
    {
        std::transform (appliedGains, appliedGains + produced, channels[channel], channels[channel],
                        std::multiplies<>());
        std::copy_n (appliedGains, produced, gainOut[channel]);
    }

    copyChannels (output, channels, getNumChannels(), produced);
    return outputGain.process (produced, output);
}

void DynamicsProcessorDspCore::reset()
{
    // Unlike the limiter's reset, this one forgets the side chain's offset too, which the 20 Hz filter has settled on:
    // the period that follows a reset is that of the new signal alone.
    periodTracker = PeriodTracker (settings.sampleRate);
    releaseSteps.reset();
    envelope.finish();
    averager.reset();
    lookAheadDelay.reset();
}

void DynamicsProcessorDspCore::followSideChain (int numSamples)
{
    releaseSteps.measure (numSamples, sideChainPeaks.data());

    const auto kneeDb = getThresholdDb() - safetyMarginDb;
    auto threshold = thresholdDb.beginBlock (numSamples, thresholdToCeiling);

    for (size_t i = 0; i < static_cast<size_t> (numSamples); ++i)
    {
        const auto linearThreshold = threshold.next();
        const auto period = periodTracker.process (sideChainPeaks[i]);
        const auto level = std::abs (sideChainPeaks[i]);

        averager.process (envelope.processTwoStage (level, static_cast<float> (linearThreshold), period,
                                                    releaseSteps.getStepsFor (level)));
        gains[i] = getStaticGain (averager.getValue(), linearThreshold, kneeDb);
    }

    thresholdDb.endBlock (threshold);
}

float DynamicsProcessorDspCore::getStaticGain (float level, double linearThreshold, double kneeDb) const noexcept
{
    if (settings.expanderMode ? level > linearThreshold : level < linearThreshold)
        return 1.0f;

    const auto excessDb = gainToDecibels (level) - kneeDb;
    const auto gainDb = (settings.expanderMode ? excessDb : -excessDb) * settings.slope;
    return gainDb < 0.0 ? decibelsToGain (static_cast<float> (gainDb)) : 1.0f;
}

} // namespace morva
