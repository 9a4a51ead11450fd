#pragma once

#include "engine/dsp/AveragedMaxEnvelope.h"
#include "engine/dsp/PeriodTracker.h"
#include "engine/dsp/RampedValue.h"
#include "engine/dsp/ReleaseEnvelope.h"
#include "engine/dsp/ReleaseSteps.h"
#include "engine/dsp/RingQueue.h"

#include <atomic>
#include <vector>

namespace morva
{

/** A look-ahead limiter that keeps every sample under the threshold, with one gain for all channels.

    @verbatim
    input -> pre-gain -+-> look-ahead delay ---------------------------> x -> output gain -> output
                       +-> peak of channels -> release -> look-ahead envelope -> gain
    @endverbatim

    It knows nothing of oversampling: samples and rates are those it was built for. The threshold and the two gains
    reach a new value by a ramp across the next call.

    Processing, reset() and finishRamps() are for the audio thread, and neither allocate nor lock. That thread should
    flush denormals to zero, as the filters decay into them in silence. The settings may be used on any thread.
*/
class BrickWallLimiter
{
public:
    /** No call may be longer than blockSize. The last three arguments are those of AveragedMaxEnvelope. */
    BrickWallLimiter (float sampleRate, int blockSize, int numChannels, float lookAheadMs, double residualParameter,
                      float averagingMs);

    virtual ~BrickWallLimiter() = default;

    /** Limits a block, and returns the number of samples written at the start of each channel. That is numSamples once
        the first getLookAheadSamples() - 1 samples have been withheld.

        @param input    is overwritten with the limited signal before the output gain
        @param gainOut  receives the gain that was applied, from 0 to 1
        @param output   receives the limited signal after the output gain, and may be the input
    */
    virtual int process (int numSamples, float* const* input, float* const* gainOut, float* const* output);
    virtual int processInPlace (int numSamples, float* const* channels, float* const* gainOut);

    /** Drops the audio in the look-ahead delay and ends the release. The settings stay. */
    virtual void reset();

    virtual void setThreshold (float decibels) { thresholdDb.setTarget (decibels); }
    void setThresholdImmediately (float decibels) noexcept { thresholdDb.setImmediately (decibels); }
    void setPreGain (float decibels) noexcept { preGainDb.setTarget (decibels); }
    void setOutputGain (float decibels) noexcept { outputGainDb.setTarget (decibels); }

    /** Puts a pending threshold and pending gains into effect without a ramp. */
    void finishRamps() noexcept;

    /** The maximizer replaces the output gain by the one that lifts the ceiling to its target. */
    void setMaximizer (bool shouldBeOn) noexcept { maximizerOn = shouldBeOn; }
    void setMaxTarget (float decibels) noexcept;

    void setAutoRelease (bool shouldBeAutomatic) noexcept { releaseEnvelope.setAutoRelease (shouldBeAutomatic); }
    void setReactivity (float reactivity) noexcept { releaseEnvelope.setReactivity (reactivity); }
    void setReleaseTimeMs (int milliseconds) noexcept;
    void setReleaseCurve (int curve) noexcept { releaseEnvelope.setReleaseCurve (curve); }

    /** The values in effect. With the maximizer on, the output gain is its make-up gain. */
    float getThresholdDb() const noexcept { return thresholdDb.get(); }
    float getPreGainDb() const noexcept { return preGainDb.get(); }
    float getOutputGainDb() const noexcept { return outputGainDb.get(); }

    /** With automatic release, the span that the signal last called for. */
    int getReleaseTimeMs() const noexcept;
    int64_t getReleaseSpan() const noexcept { return releaseEnvelope.getReleaseSpan(); }
    int getReleaseCurve() const noexcept { return releaseEnvelope.getReleaseCurve(); }

    int getNumChannels() const noexcept { return (int) delayLines.size(); }
    int getLookAheadSamples() const noexcept { return envelope.getWindowLength(); }

private:
    void applyPreGain (int numSamples, float* const* channels);
    void rampCeiling (int numSamples);
    void computeGains (int numSamples, const float* const* channels);
    void computeOutputGains (int numSamples);
    int passThroughDelay (int numSamples, float* const* channels);

    const float sampleRate;

    RampedValue thresholdDb { -2.0f }, preGainDb { 0.0f }, outputGainDb { 0.0f };
    std::atomic<bool> maximizerOn { false };
    std::atomic<float> maxTargetGain { 1.0f };

    PeriodTracker periodTracker;
    ReleaseSteps releaseSteps;
    ReleaseEnvelope releaseEnvelope;
    AveragedMaxEnvelope envelope;

    std::vector<RingQueue<float>> delayLines;

    // One value for each sample of the current call. Each stage is a pass over the whole block, which runs much faster
    // than taking each sample through all of them.
    std::vector<float> preGains, ceilings, sideChain, periods, gains, outputGains;
    std::vector<int> steps;
};

} // namespace morva
