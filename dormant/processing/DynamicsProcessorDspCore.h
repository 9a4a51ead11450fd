#pragma once

#include "dormant/processing/DryWetMix.h"
#include "dormant/processing/MeteredGainStage.h"
#include "dormant/processing/PeakHistoryRecorder.h"
#include "dormant/processing/TwoStageReleaseEnvelope.h"
#include "engine/dsp/AveragedMaxEnvelope.h"
#include "engine/dsp/PathSwitch.h"
#include "engine/dsp/PeriodTracker.h"
#include "engine/dsp/ReleaseSteps.h"

namespace morva
{

/** A look-ahead compressor or downward expander, with a dry/wet mix and a bypass that share its latency.

    Any thread may call the setters and getters; a change is ramped in across the next block. The rest is for the
    audio thread.
*/
class DynamicsProcessorDspCore
{
public:
    struct Settings : ProcessorSettings
    {
        float thresholdDb = -12.0f;

        /** Attenuates below the threshold instead of above it. */
        bool expanderMode = false;

        /** Decibels of attenuation for each decibel beyond the threshold. A 4:1 compressor has 0.75. */
        float slope = 0.5f;

        /** Slows the response to a rising level, on top of the smoothing that the look-ahead gives. */
        float attackMs = 0.0f;

        /** Used without automatic release. */
        float releaseMs = 200.0f;

        bool autoRelease = true;
        float reactivity = 1.0f;
        int releaseCurve = ReleaseCurve::natural;

        float lookAheadMs = 9.0f;
        float averagingMs = 4.0f;
        float mix = 1.0f;
        bool processingActive = true;
    };

    explicit DynamicsProcessorDspCore (const Settings& initialSettings);
    virtual ~DynamicsProcessorDspCore() = default;

    /** Processes a block, and returns how many samples it left at the start of gainOut and output: fewer than it was
        given until the latency has filled.

        A NaN, infinite or implausibly loud sample is taken for silence, in the input and in the side chain alike.

        @param sideChain  what the gain follows. If it is channels itself, it is heard after the input gain
        @param channels   the input, which is used as work space
        @param gainOut    receives the gain that was applied, which is 1 while bypassed
        @param output     may be channels
    */
    virtual int process (int numSamples, int sideChainChannels, const float* const* sideChain, float* const* channels,
                         float* const* gainOut, float* const* output);

    /** The same with the input as its own side chain. */
    int processInPlace (int numSamples, float* const* channels);

    /** The wet path of process() alone, without the mix and the bypass. It guards the side chain, but leaves the
        input as it is given: process() has guarded that already. */
    int computeGain (int numSamples, int sideChainChannels, const float* const* sideChain, float* const* channels,
                     float* const* gainOut, float* const* output);

    void applyMix (int numSamples, const float* const* dry, float* const* output)
    {
        mix.process (numSamples, dry, output);
    }

    /** Drops the audio in the look-ahead delay and ends the release. The settings stay. */
    virtual void reset();

    /** The knee lies 0.05 dB below the threshold. */
    virtual void setThreshold (float newThresholdDb) noexcept { thresholdDb.setTarget (newThresholdDb); }
    float getThresholdDb() const noexcept { return thresholdDb.get(); }

    void setMix (float wetProportion) noexcept { mix.setMix (wetProportion); }

    /** Switches between processing and bypass, by a crossfade a little later. */
    void requestProcessing (bool shouldProcess) noexcept { processingRequested = shouldProcess; }
    bool isProcessingActive() const noexcept { return processingActive; }

    MeteredGainStage& getInputGain() noexcept { return inputGain; }
    MeteredGainStage& getOutputGain() noexcept { return outputGain; }
    const MeterSeries& getDryMeter() const noexcept { return dryPath.getMeter(); }

    /** A sample leaves as the look-ahead window fills, so this is one less than the window. */
    int getLatencySamples() const noexcept { return averager.getWindowLength() - 1; }
    float getSampleRate() const noexcept { return settings.sampleRate; }
    int getNumChannels() const noexcept { return settings.numChannels; }

private:
    void followSideChain (int numSamples);
    float getStaticGain (float level, double linearThreshold, double kneeDb) const noexcept;

    const Settings settings;
    MeteredGainStage inputGain, outputGain;
    RampedValue thresholdDb;
    DryWetMix mix;

    PeriodTracker periodTracker;
    ReleaseSteps releaseSteps;
    TwoStageReleaseEnvelope envelope;
    AveragedMaxEnvelope averager;
    SignalDelayBuffer lookAheadDelay;
    PeakHistoryRecorder dryPath;

    std::vector<float> sideChainPeaks, gains;
    ChannelBuffers dryBuffers, unheardBuffers, unusedGainBuffers;

    PathSwitch bypassSwitch;
    std::atomic<bool> processingRequested, processingActive;
};

} // namespace morva
