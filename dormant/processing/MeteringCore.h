#pragma once

#include "dormant/processing/LoudnessTap.h"
#include "dormant/processing/RmsTap.h"
#include "dormant/processing/WeightingFilter.h"
#include "engine/dsp/BrickWallLimiter.h"
#include "engine/dsp/Oversampler.h"
#include "engine/dsp/PathSwitch.h"
#include "engine/dsp/SignalDelayBuffer.h"
#include "engine/history/HistoryClock.h"

#include <memory>

namespace morva
{

/** The audio thread's half of a loudness meter. It measures loudness, RMS level, true peak and gain reduction into
    lock-free queues, for a LoudnessMeter to drain.

    By itself it leaves the audio untouched. Given an inner processor, it runs that at the oversampled rate, with a
    bypass of the same latency, and measures the result.

    process() is for the audio thread, and neither allocates nor locks. The rest is for any thread.
*/
class MeteringCore
{
public:
    /** Windows and intervals count in whole history steps of 20 ms. The defaults are those of ITU-R BS.1770. */
    struct Settings : ProcessorSettings
    {
        int momentaryWindowMs = 400;
        int momentaryIntervalMs = 100;
        int shortTermWindowMs = 3000;
        int shortTermIntervalMs = 100;
        int rmsWindowMs = 300;
        int rmsIntervalMs = 20;

        /** The pause of the worker that drains the levels, where there is one. */
        int workerPeriodMs = 20;

        /** From 1 to 8. */
        int oversamplingFactor = 4;

        /** See getChannelWeight(). The default suits mono, stereo, and 5.1 in the order L, R, C, LFE, Ls, Rs. */
        std::vector<int> channelTypes { 0, 1, 2, 13, 4, 5 };

        /** For this meter alone. K-weighting if there is none. */
        std::shared_ptr<WeightingFilter> weightingFilter;

        /** Optional. It must be built for the same channels, and oversamplingFactor times the rate and block size. */
        std::shared_ptr<BrickWallLimiter> innerProcessor;
        bool processingActive = true;
    };

    explicit MeteringCore (const Settings& settings);
    virtual ~MeteringCore() = default;

    /** Works in place, and returns how many samples it left at the start of each channel: fewer than it was given
        until the latency has filled. A NaN, infinite or implausibly loud sample is silenced before it is measured. */
    virtual int process (int numSamples, float* const* channels);

    /** Switches between the inner processor and its bypass, by a crossfade a little later. */
    void requestProcessing (bool shouldProcess) noexcept { processingRequested = shouldProcess; }
    bool isProcessingActive() const noexcept { return processingActive; }

    /** While paused, the audio passes as ever, but the position stands still and no loudness or RMS is measured. */
    void setPaused (bool shouldPause) noexcept;
    bool isPaused() const noexcept { return ! clock.isRecording(); }

    /** Zero without an inner processor. */
    int getLatencySamples() const noexcept { return clock.getLatencySamples(); }

    uint64_t getMeteredLengthMs() const noexcept { return clock.getHistoryLengthMs(); }
    uint64_t getInputLengthMs() const noexcept { return clock.getPlayPositionMs(); }
    uint64_t samplesToMs (uint64_t samples) const noexcept { return clock.samplesToMs (samples); }
    float getSampleRate() const noexcept { return sampleRate; }
    int getNumChannels() const noexcept { return numChannels; }

protected:
    LoudnessTap loudnessTap;
    RmsTap rmsTap;
    LevelTap truePeakTap, gainTap;

private:
    /** What a path made of a block, at the oversampled rate and at the host's. */
    struct Produced
    {
        int oversampled;
        int output;
    };

    Produced runActive (int numSamples, int numUpsampled, float* const* channels, bool isSwitching);
    Produced runBypassed (int numSamples, int numUpsampled, float* const* channels, bool isSwitching);
    Produced runInnerProcessor (int numUpsampled, float* const* output, int capacity);
    Produced runHeardPath (int numSamples, int numUpsampled, float* const* channels);
    void measure (Produced produced, const float* const* output);

    const float sampleRate;
    const int numChannels;
    const std::shared_ptr<WeightingFilter> weightingFilter;
    const std::shared_ptr<BrickWallLimiter> innerProcessor;

    Oversampler oversampler;
    HistoryClock clock;
    SignalDelayBuffer dryDelay;
    ChannelBuffers filteredBuffers, unheardBuffers, gainBuffers;

    PathSwitch bypassSwitch;
    std::atomic<bool> processingRequested, processingActive;
};

} // namespace morva
