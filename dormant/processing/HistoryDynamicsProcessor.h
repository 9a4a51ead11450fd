#pragma once

#include "dormant/processing/DynamicsProcessorDspCore.h"
#include "engine/history/HistoryClock.h"
#include "engine/history/SectorisedHistoryVector.h"
#include "engine/history/ThresholdTap.h"

namespace morva
{

/** A compressor or expander that keeps a history of its output level, gain reduction and threshold in steps of 20 ms. */
class HistoryDynamicsProcessor final : public DynamicsProcessorDspCore
{
public:
    /** Recording starts at once. */
    explicit HistoryDynamicsProcessor (const Settings& initialSettings);

    int process (int numSamples, int sideChainChannels, const float* const* sideChain, float* const* channels,
                 float* const* gainOut, float* const* output) override;

    void reset() override;

    //==============================================================================
    // For any thread.

    void setThreshold (float newThresholdDb) noexcept override;

    /** Time goes on while it isn't recording, and leaves a gap in the level and the gain reduction. */
    void setRecording (bool shouldRecord) noexcept { recording = shouldRecord; }

    uint64_t getHistoryLengthMs() const noexcept { return clock.getHistoryLengthMs(); }
    uint64_t getPlayPositionMs() const noexcept { return clock.getPlayPositionMs(); }
    uint64_t samplesToMs (uint64_t samples) const noexcept { return clock.samplesToMs (samples); }

    //==============================================================================
    // For any thread but the audio thread.

    float getRecentLevelMaximum() const { return levelTap.getRecentMaximum(); }
    float getRecentGainReductionMaximum() const { return gainTap.getRecentMaximum(); }
    float getChannelLevel (int channel) const { return levelTap.getRecentChannelMaximum (channel); }
    float getChannelGainReduction (int channel) const { return gainTap.getRecentChannelMaximum (channel); }

    const SectorisedHistoryVector& getLevelHistory() const noexcept { return levelHistory; }
    const SectorisedHistoryVector& getGainReductionHistory() const noexcept { return gainReductionHistory; }
    const SectorisedHistoryVector& getThresholdHistory() const noexcept { return thresholdHistory; }

    bool hasHistoryBetween (int64_t fromMs, int64_t toMs) const;

    /** Runs the worker's pass without waiting for its turn. */
    void flushHistory() { worker.runPassNow(); }

    /** Throws, once only, if a value could not be stored. */
    void rethrowHistoryFailure() { worker.rethrowFailureOnce(); }

private:
    void runHistoryWorker();

    HistoryClock clock;
    LevelTap levelTap, gainTap;
    ThresholdTap thresholdTap;
    SectorisedHistoryVector levelHistory, gainReductionHistory, thresholdHistory;
    std::atomic<bool> recording { true };
    BackgroundWorker worker;
};

} // namespace morva
