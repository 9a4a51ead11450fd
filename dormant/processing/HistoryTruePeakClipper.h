#pragma once

#include "dormant/processing/Clipper.h"
#include "dormant/processing/IntervalHistory.h"
#include "dormant/processing/RmsTap.h"
#include "engine/dsp/Oversampler.h"
#include "engine/history/HistoryClock.h"
#include "engine/history/ThresholdTap.h"

namespace morva
{

/** A Clipper that runs oversampled, and keeps a history of what it did in steps of 20 ms. */
class HistoryTruePeakClipper final : public Clipper
{
public:
    /** The rate and the block size are the host's. */
    struct Settings : Clipper::Settings
    {
        /** From 1 to 8. */
        int oversamplingFactor = 4;

        int rmsWindowMs = 300;
        int rmsIntervalMs = 20;
    };

    /** Recording starts at once. */
    explicit HistoryTruePeakClipper (const Settings& hostSettings);

    //==============================================================================
    // For the audio thread.

    /** Clips in place, and returns how many samples it left at the start of each channel: fewer than it was given
        until the latency has filled. */
    int process (int numSamples, float* const* channels);

    /** Forgets the audio under way. The histories stay. */
    void reset() override;

    void startRecording() noexcept;
    void stopRecording() noexcept { clock.setRecording (false); }

    //==============================================================================
    // For any thread.

    void setThreshold (float newThresholdDb) noexcept override;

    float getSampleRate() const noexcept { return sampleRate; }
    int getLatencySamples() const noexcept { return clock.getLatencySamples(); }
    bool isRecording() const noexcept { return clock.isRecording(); }
    uint64_t getPlayPositionMs() const noexcept { return clock.getPlayPositionMs(); }
    uint64_t getHistoryLengthMs() const noexcept { return clock.getHistoryLengthMs(); }
    uint64_t samplesToMs (uint64_t samples) const noexcept { return clock.samplesToMs (samples); }

    //==============================================================================
    // For any thread but the audio thread.

    /** The output peak is that of the clip curve's output, which the threshold bounds. The true peak and the RMS
        level are taken after the mix and the output gain. */
    float getRecentOutputPeakMaximum() const { return outputPeakTap.getRecentMaximum(); }
    float getRecentGainReductionMaximum() const { return gainTap.getRecentMaximum(); }
    float getRecentTruePeakMaximum() const { return truePeakTap.getRecentMaximum(); }
    float getRecentRmsMaximum() const { return rmsTap.getRecentMaximum(); }

    float getChannelOutputPeak (int channel) const { return outputPeakTap.getRecentChannelMaximum (channel); }
    float getChannelGainReduction (int channel) const { return gainTap.getRecentChannelMaximum (channel); }
    float getChannelTruePeak (int channel) const { return truePeakTap.getRecentChannelMaximum (channel); }
    float getChannelRms (int channel) const { return rmsTap.getRecentChannelMaximum (channel); }

    const SectorisedHistoryVector& getOutputPeakHistory() const noexcept { return outputPeakHistory; }
    const SectorisedHistoryVector& getGainReductionHistory() const noexcept { return gainReductionHistory; }
    const SectorisedHistoryVector& getThresholdHistory() const noexcept { return thresholdHistory; }
    const SectorisedHistoryVector& getTruePeakHistory() const noexcept { return truePeakHistory; }
    const SectorisedHistoryVector& getRmsHistory() const noexcept { return rmsHistory; }

    /** Asks every history but that of the RMS level. */
    bool hasHistoryBetween (int64_t fromMs, int64_t toMs) const;

    /** Runs the worker's pass without waiting for its turn. */
    void flushHistory() { worker.runPassNow(); }

    /** Throws, once only, if a value could not be stored. */
    void rethrowHistoryFailure() { worker.rethrowFailureOnce(); }

private:
    // These expect a signal that is oversampled already.
    using Clipper::process;
    using Clipper::processInPlace;

    void runHistoryWorker();

    const float sampleRate;
    Oversampler oversampler;
    ChannelBuffers gainBuffers, outputBuffers;
    HistoryClock clock;

    LevelTap outputPeakTap, gainTap, truePeakTap;
    RmsTap rmsTap;
    ThresholdTap thresholdTap;

    SectorisedHistoryVector outputPeakHistory, gainReductionHistory, thresholdHistory, truePeakHistory;
    IntervalHistory rmsHistory;
    BackgroundWorker worker;
};

} // namespace morva
