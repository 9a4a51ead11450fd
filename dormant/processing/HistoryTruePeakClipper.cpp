/*
 * Upsamples each block, clips it at the higher rate and brings it back down, so that peaks between
 * the host's samples are caught too. Three level taps measure the oversampled signals, while the
 * RMS tap measures the finished block at the host's rate. A background worker empties the taps
 * into histories, which are all kept at the host's rate. The clock and the taps have to agree on
 * the position, so a reset realigns them.
 */
#include "dormant/processing/HistoryTruePeakClipper.h"

#include "dormant/processing/SignalMath.h"
#include "dormant/processing/WorkerSteps.h"

namespace morva
{

namespace
{
constexpr std::chrono::milliseconds workerPause { HistoryVector::updateRateMs };

// The base class sees only the upsampled signal, so its rate and block size grow with the factor:
// 48000 Hz and 512 samples at a factor of 4 become 192000 Hz and 2048.
Clipper::Settings atOversampledRate (const HistoryTruePeakClipper::Settings& hostSettings)
{
    Clipper::Settings oversampled = hostSettings;
    oversampled.sampleRate *= static_cast<float> (hostSettings.oversamplingFactor);
    oversampled.maxBlockSize *= hostSettings.oversamplingFactor;
    return oversampled;
}
} // namespace

// The oversampler is declared ahead of the buffers and the clock, because its capacity sizes the
// former and its latency sets the latter.
HistoryTruePeakClipper::HistoryTruePeakClipper (const Settings& hostSettings)
    : Clipper (atOversampledRate (hostSettings)),
      sampleRate (hostSettings.sampleRate),
      oversampler (sampleRate, hostSettings.oversamplingFactor, hostSettings.maxBlockSize, getNumChannels()),
      gainBuffers (getNumChannels(), oversampler.getCapacity()),
      outputBuffers (getNumChannels(), oversampler.getCapacity()),
      clock (sampleRate, oversampler.getLatencySamples()),
      outputPeakTap (LevelTap::Measure::peak, hostSettings.getTapSettings (oversampler.getFactor())),
      gainTap (LevelTap::Measure::gainReduction, hostSettings.getTapSettings (oversampler.getFactor())),
      truePeakTap (LevelTap::Measure::peak, hostSettings.getTapSettings (oversampler.getFactor())),
      rmsTap (hostSettings, hostSettings.rmsWindowMs, hostSettings.rmsIntervalMs),
      outputPeakHistory (HistoryVector::noValue, sampleRate),
      gainReductionHistory (HistoryVector::noValue, sampleRate),
      thresholdHistory (HistoryVector::noValue, sampleRate),
      truePeakHistory (HistoryVector::noValue, sampleRate),
      rmsHistory (sampleRate, hostSettings.rmsIntervalMs),
      worker (workerPause, [this] { runHistoryWorker(); })
{
    outputPeakTap.onStep = [this] (uint64_t position) { thresholdTap.recordStep (position, getThresholdDb()); };
}

int HistoryTruePeakClipper::process (int numSamples, float* const* channels)
{
    clock.advance (numSamples);

    const auto numUpsampled = oversampler.upsample (numSamples, channels);

    // A mode that names none leaves the gain signal alone, and the meters would read whatever the last block left.
    fillChannels (gainBuffers.get(), getNumChannels(), numUpsampled, 1.0f);
    Clipper::process (numUpsampled, oversampler.getUpsampled(), gainBuffers.get(), outputBuffers.get());
    const auto produced = oversampler.downsample (numUpsampled, outputBuffers.get(), channels, numSamples);

    // By now the clipper has left the curve's output in the upsampled buffers, and the signal
    // after the mix and the output gain in outputBuffers. The taps have to read both before the
    // next block overwrites them. The RMS tap reads the downsampled result, hence its count of
    // produced samples.
    outputPeakTap.process (numUpsampled, oversampler.getUpsampled(), isRecording());
    gainTap.process (numUpsampled, gainBuffers.get(), isRecording());
    truePeakTap.process (numUpsampled, outputBuffers.get(), isRecording());
    rmsTap.process (produced, channels, isRecording());
    return produced;
}

void HistoryTruePeakClipper::reset()
{
    oversampler.reset();
    Clipper::reset();

    // The clock has counted the samples that were just dropped.
    for (auto* tap : { &outputPeakTap, &gainTap, &truePeakTap })
        tap->moveTo (clock.getPlayPosition());

    rmsTap.moveTo (clock.getPlayPosition());
}

void HistoryTruePeakClipper::startRecording() noexcept
{
    // Emptied before recording goes on, so that the first RMS value doesn't mix in audio from
    // before the pause.
    rmsTap.clearWindow();
    clock.setRecording (true);
}

void HistoryTruePeakClipper::setThreshold (float newThresholdDb) noexcept
{
    thresholdTap.noteChangeFrom (getThresholdDb());
    Clipper::setThreshold (newThresholdDb);
}

bool HistoryTruePeakClipper::hasHistoryBetween (int64_t fromMs, int64_t toMs) const
{
    return anyHasDataBetween ({ &outputPeakHistory, &thresholdHistory, &gainReductionHistory, &truePeakHistory },
                              fromMs, toMs);
}

void HistoryTruePeakClipper::runHistoryWorker()
{
    // An RMS value stands for a whole interval, so it goes through storePoint(), which also fills
    // the steps before it.
    rmsTap.drain ([this] (const MeterPoint& point) { rmsHistory.storePoint (point); });
    drainToHistory (outputPeakTap, outputPeakHistory);
    drainToHistory (gainTap, gainReductionHistory);
    drainToHistory (thresholdTap, thresholdHistory);
    drainToHistory (truePeakTap, truePeakHistory);
}

} // namespace morva
