/*
 * Runs the compressor or expander and records its output level, gain reduction and threshold over
 * time. On each block the taps measure what the core produced, and a background worker later moves
 * their steps into the histories. The clock counts the input instead, so a reset of the wet path
 * has to bring the taps back in line with it.
 */
#include "dormant/processing/HistoryDynamicsProcessor.h"

#include "dormant/processing/WorkerSteps.h"

namespace morva
{

HistoryDynamicsProcessor::HistoryDynamicsProcessor (const Settings& initialSettings)
    : DynamicsProcessorDspCore (initialSettings),
      clock (getSampleRate(), getLatencySamples()),
      levelTap (LevelTap::Measure::peak, initialSettings.getTapSettings()),
      gainTap (LevelTap::Measure::gainReduction, initialSettings.getTapSettings()),
      levelHistory (HistoryVector::noValue, getSampleRate()),
      gainReductionHistory (HistoryVector::noValue, getSampleRate()),
      thresholdHistory (HistoryVector::noValue, getSampleRate()),
      worker (peakMeterPause, [this] { runHistoryWorker(); })
{
    // The threshold has no signal to count, so it takes its positions from the level tap's steps.
    levelTap.onStep = [this] (uint64_t position) { thresholdTap.recordStep (position, getThresholdDb()); };
}

int HistoryDynamicsProcessor::process (int numSamples, int sideChainChannels, const float* const* sideChain,
                                       float* const* channels, float* const* gainOut, float* const* output)
{
    const auto produced =
        DynamicsProcessorDspCore::process (numSamples, sideChainChannels, sideChain, channels, gainOut, output);
    // Advances by the input, not by what came out: with a latency of 431 samples, a first block of
    // 512 moves the clock by 512 but gives the taps 81.
    clock.advance (numSamples);
    levelTap.process (produced, output);
    gainTap.process (produced, gainOut);
    return produced;
}

void HistoryDynamicsProcessor::reset()
{
    DynamicsProcessorDspCore::reset();

    // The clock has counted the samples that were just dropped. The bypass loses none.
    if (isProcessingActive())
        for (auto* tap : { &levelTap, &gainTap })
            tap->moveTo (clock.getPlayPosition());
}

void HistoryDynamicsProcessor::setThreshold (float newThresholdDb) noexcept
{
    // Has to come first, as the old threshold can't be read once the base class has set the new
    // one.
    thresholdTap.noteChangeFrom (getThresholdDb());
    DynamicsProcessorDspCore::setThreshold (newThresholdDb);
}

bool HistoryDynamicsProcessor::hasHistoryBetween (int64_t fromMs, int64_t toMs) const
{
    return anyHasDataBetween ({ &levelHistory, &thresholdHistory, &gainReductionHistory }, fromMs, toMs);
}

void HistoryDynamicsProcessor::runHistoryWorker()
{
    if (recording)
    {
        drainToHistory (levelTap, levelHistory);
        drainToHistory (gainTap, gainReductionHistory);
    }
    else
    {
        levelTap.drainChannelsOnly();
        gainTap.drainChannelsOnly();
    }

    // Outside the branch, so the threshold is still stored while recording is off.
    drainToHistory (thresholdTap, thresholdHistory);
}

} // namespace morva
