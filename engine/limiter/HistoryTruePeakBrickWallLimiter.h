#pragma once

#include "engine/dsp/BrickWallLimiter.h"
#include "engine/dsp/Oversampler.h"
#include "engine/history/BackgroundWorker.h"
#include "engine/history/HistoryClock.h"
#include "engine/history/LevelTap.h"
#include "engine/history/SectorisedHistoryVector.h"
#include "engine/history/ThresholdRangeList.h"
#include "engine/history/ThresholdTap.h"

namespace morva
{

/** The plug-in's limiter: a BrickWallLimiter that runs oversampled, so that it sees the peaks between the samples,
    and that keeps a history of what it did in steps of 20 ms.

    The audio thread measures each step into lock-free queues, and a worker of the limiter's own moves the values on
    to the histories and meters. It is made for one rate, block size and channel count; when they change, a new one
    takes the history over.
*/
class HistoryTruePeakBrickWallLimiter final : public BrickWallLimiter
{
public:
    /** Throws std::invalid_argument for a format or times that it can't run with.
        Recording starts at once, from the given position. */
    HistoryTruePeakBrickWallLimiter (float hostSampleRate, int hostBlockSize, int channels, float lookAheadTimeMs,
                                     float averagingTimeMs, uint64_t initialFurthestPosition = 0);

    /** The smallest factor from 1 to 6 that reaches 192 kHz, or else 8. */
    static int getOversamplingFactor (float hostSampleRate) noexcept;

    /** Copies another limiter's histories, overs, length and position, converted to this one's rate.
        Call it before this one processes audio. */
    void continueHistoryOf (HistoryTruePeakBrickWallLimiter& predecessor);

    //==============================================================================
    // For the audio thread.

    /** Limits at most getBlockSize() samples in place. Returns how many it left at the start of each channel: fewer
        than it was given until the latency has filled. */
    int process (int numSamples, float* const* channels);

    /** Forgets the audio under way. The histories stay. */
    void reset() override;

    /** False from construction or reset() until the next sample. */
    bool holdsAudio() const noexcept { return hasInput; }

    void setThreshold (float newThresholdDb) override;

    /** The audio that is held back when recording starts or stops is measured as before it. */
    void startRecording() noexcept;
    void stopRecording() noexcept;

    /** Moves the history position, in samples. Returns false if it is there already. */
    bool setPlayPosition (uint64_t position) noexcept;

    //==============================================================================
    // For any thread.

    float getSampleRate() const noexcept { return baseSampleRate; }
    int getBlockSize() const noexcept { return baseBlockSize; }
    float getLookAheadMs() const noexcept { return lookAheadMs; }
    float getAveragingMs() const noexcept { return averagingMs; }
    int getLatencySamples() const noexcept { return clock.getLatencySamples(); }

    bool isRecording() const noexcept { return clock.isRecording(); }
    uint64_t getFurthestPosition() const noexcept { return clock.getFurthestPosition(); }
    uint64_t getHistoryLengthMs() const noexcept { return clock.getHistoryLengthMs(); }
    uint64_t getPlayPositionMs() const noexcept { return clock.getPlayPositionMs(); }
    uint64_t samplesToMs (uint64_t samples) const noexcept { return clock.samplesToMs (samples); }

    //==============================================================================
    // For any thread but the audio thread. Levels are the largest of the last three steps, in dB.

    float getTruePeakLevel() const { return peakTap.getRecentMaximum(); }
    float getGainReduction() const { return gainTap.getRecentMaximum(); }
    float getTruePeakOutputLevel() const { return outputTap.getRecentMaximum(); }

    float getChannelTruePeakLevel (int channel) const { return peakTap.getRecentChannelMaximum (channel); }
    float getChannelGainReduction (int channel) const { return gainTap.getRecentChannelMaximum (channel); }
    float getChannelTruePeakOutputLevel (int channel) const { return outputTap.getRecentChannelMaximum (channel); }

    bool hasHistoryBetween (int64_t fromMs, int64_t toMs) const;

    /** Brings the histories and meters up to date without waiting for the worker. */
    void flushHistory() { worker.runPassNow(); }

    /** Throws, once only, if a value could not be stored. Such a failure never touches the audio. */
    void rethrowHistoryFailure() { worker.rethrowFailureOnce(); }

    /** The peak of the limited signal before the output gain. */
    SectorisedHistoryVector truePeakHistory;

    /** In positive dB. */
    SectorisedHistoryVector gainReductionHistory;

    SectorisedHistoryVector thresholdHistory;
    SectorisedHistoryVector truePeakOutputHistory;

    /** Where the output's peak was above 0 dB. */
    ThresholdRangeList overRanges;

private:
    using BrickWallLimiter::process;

    LevelTap::Settings getTapSettings() const;
    void alignTaps() noexcept;
    void moveQueuedValuesToHistories();

    const float baseSampleRate;
    const int baseBlockSize;
    const float lookAheadMs;
    const float averagingMs;

    Oversampler oversampler;
    ChannelBuffers limitedOut, gain;
    bool hasInput = false;
    bool isCoreEmpty = true;

    /** Oversampled samples that have gone in but not yet reached the taps. */
    int64_t heldBackSamples = 0;

    HistoryClock clock;
    LevelTap peakTap, gainTap, outputTap;
    ThresholdTap thresholdTap;
    BackgroundWorker worker;
};

} // namespace morva
