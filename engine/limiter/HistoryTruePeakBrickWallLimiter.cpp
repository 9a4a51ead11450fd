/*
 * Runs a brick-wall limiter on an oversampled signal and records peak, gain reduction, threshold
 * and output peak once for every history step. process() upsamples, limits, feeds the three level
 * taps and downsamples again; the taps queue their values, and the worker moves them into the
 * histories. The clock counts samples as they come in, while the taps see them only when the
 * limiter lets them go. heldBackSamples bridges that distance: moves and recording changes are
 * handed to the taps with it, so that they take effect at the right sample.
 */
#include "engine/limiter/HistoryTruePeakBrickWallLimiter.h"

#include "engine/history/HistoryDrain.h"

namespace morva
{

namespace
{
constexpr double truePeakSampleRate = 192000.0;
// Even at the highest oversampling factor, 8, a block of this size comes to 2 to the power of 27
// samples, which fits an int.
constexpr int maximumBlockSize = 1 << 24;
constexpr double envelopeResidual = 1.0001;
constexpr std::chrono::milliseconds workerPause { HistoryVector::updateRateMs };

/** Runs ahead of the base class's constructor, which would size its buffers by whatever it was given. */
float checkedCoreRate (float sampleRate, int blockSize, int numChannels, float lookAheadMs, float averagingMs)
{
    // Both comparisons are false for NaN, so it is refused like a value out of range.
    const auto isWithin = [] (auto value, auto lowest, auto highest) { return value >= lowest && value <= highest; };

    if (! isWithin (sampleRate, 1000.0f, 3072000.0f) || ! isWithin (blockSize, 1, maximumBlockSize) || numChannels < 1)
        throw std::invalid_argument ("Unsupported sample rate, block size or channel count");

    // The look-ahead is checked first because it is the upper limit for the averaging time.
    if (! isWithin (lookAheadMs, 3.0f, 100.0f) || ! isWithin (averagingMs, 1.0f, lookAheadMs))
        throw std::invalid_argument ("Unsupported look-ahead or averaging time");

    return sampleRate * static_cast<float> (HistoryTruePeakBrickWallLimiter::getOversamplingFactor (sampleRate));
}

uint64_t getStepLength (float sampleRate)
{
    return static_cast<uint64_t> (HistoryVector::getStepLength (sampleRate));
}

/** Keeps a position within the same history step, and the last sample of a step the last. */
uint64_t convertPosition (uint64_t position, float fromRate, float toRate)
{
    const auto from = getStepLength (fromRate);
    const auto to = getStepLength (toRate);
    const auto offset = position % from;

    // From 44.1 to 48 kHz a step grows from 882 to 960 samples. An offset of 441 becomes 480, but
    // the last one, 881, would be rounded down to 958, hence its own case, which gives 959. Range
    // ends rely on it, as ThresholdRangeList ends a cut range one sample before a step's position.
    return position / from * to + (offset == from - 1 ? to - 1 : offset * to / from);
}

// The order in which constructor arguments are evaluated is not fixed, so this may run before
// checkedCoreRate() has refused the block size. Clamping keeps the product from overflowing until
// then.
int clampedCoreBlockSize (float sampleRate, int blockSize)
{
    return std::clamp (blockSize, 1, maximumBlockSize)
         * HistoryTruePeakBrickWallLimiter::getOversamplingFactor (sampleRate);
}
} // namespace

HistoryTruePeakBrickWallLimiter::HistoryTruePeakBrickWallLimiter (float hostSampleRate, int hostBlockSize, int channels,
                                                                  float lookAheadTimeMs, float averagingTimeMs,
                                                                  uint64_t initialFurthestPosition)
    : BrickWallLimiter (checkedCoreRate (hostSampleRate, hostBlockSize, channels, lookAheadTimeMs, averagingTimeMs),
                        clampedCoreBlockSize (hostSampleRate, hostBlockSize), channels, lookAheadTimeMs,
                        envelopeResidual, averagingTimeMs),
      truePeakHistory (HistoryVector::noValue, hostSampleRate),
      gainReductionHistory (HistoryVector::noValue, hostSampleRate),
      thresholdHistory (HistoryVector::noValue, hostSampleRate),
      truePeakOutputHistory (HistoryVector::noValue, hostSampleRate),
      overRanges (getStepLength (hostSampleRate)),
      baseSampleRate (hostSampleRate),
      baseBlockSize (hostBlockSize),
      lookAheadMs (lookAheadTimeMs),
      averagingMs (averagingTimeMs),
      oversampler (hostSampleRate, getOversamplingFactor (hostSampleRate), hostBlockSize, channels),
      limitedOut (channels, oversampler.getCapacity()),
      gain (channels, oversampler.getCapacity()),
      clock (hostSampleRate, oversampler.getLatencySamples (getLookAheadSamples() - 1)),
      peakTap (LevelTap::Measure::peak, getTapSettings()),
      gainTap (LevelTap::Measure::gainReduction, getTapSettings()),
      outputTap (LevelTap::Measure::peak, getTapSettings()),
      worker (workerPause, [this] { moveQueuedValuesToHistories(); })
{
    // The peak tap sets the pace for the threshold, which therefore gets the same step positions
    // as the peaks.
    peakTap.onStep = [this] (uint64_t position) { thresholdTap.recordStep (position, getThresholdDb()); };

    setPlayPosition (initialFurthestPosition);
}

int HistoryTruePeakBrickWallLimiter::getOversamplingFactor (float hostSampleRate) noexcept
{
    // Picks the smallest factor that reaches 192 kHz: 5 for 44.1 kHz, as 4 gives only 176.4, then
    // 4 for 48 kHz and 6 for 32 kHz. Lower rates get 8.
    for (int factor = 1; factor <= 6; ++factor)
        if (factor * static_cast<double> (hostSampleRate) >= truePeakSampleRate)
            return factor;

    return 8;
}

void HistoryTruePeakBrickWallLimiter::continueHistoryOf (HistoryTruePeakBrickWallLimiter& predecessor)
{
    // Values still queued in the predecessor have to be in its histories before these are copied.
    predecessor.flushHistory();

    // The histories are copied index by index without conversion, since an index stands for 20 ms
    // at any rate. Only sample positions have to be converted.
    copyHistoryInto (truePeakHistory, predecessor.truePeakHistory);
    copyHistoryInto (gainReductionHistory, predecessor.gainReductionHistory);
    copyHistoryInto (thresholdHistory, predecessor.thresholdHistory);
    copyHistoryInto (truePeakOutputHistory, predecessor.truePeakOutputHistory);

    const auto convert = [&] (uint64_t position)
    { return convertPosition (position, predecessor.getSampleRate(), getSampleRate()); };

    for (const auto& range : predecessor.overRanges.getRanges())
        overRanges.append ({ convert (range.start), convert (range.end) });

    // A clock runs ahead of its history by the latency, and each limiter has its own.
    const auto withoutLatency = [&] (uint64_t position)
    { return position - std::min (position, static_cast<uint64_t> (predecessor.getLatencySamples())); };

    // The predecessor's latency is taken off at its own rate, before the conversion, and this
    // limiter's is added after it. A length of 0 leaves the clock alone.
    if (const auto length = withoutLatency (predecessor.getFurthestPosition()); length > 0)
        clock.extendTo (convert (length) + static_cast<uint64_t> (getLatencySamples()));

    // Back to where the last stored step ended, so that recording goes on without a hole.
    const auto position = convert (withoutLatency (predecessor.clock.getPlayPosition()));
    // The taps round a position up to the next step. With steps of 960, going on at 2000 would put
    // them at 1920 + 960 = 2880 and leave the step that ends there empty; from 1920 it is the
    // first one measured.
    setPlayPosition (position - position % getStepLength (getSampleRate()));
}

int HistoryTruePeakBrickWallLimiter::process (int numSamples, float* const* channels)
{
    // With no audio under way there is nothing to ramp from, and a ramp would let the first samples over the ceiling.
    if (isCoreEmpty)
    {
        finishRamps();
        thresholdTap.forgetChange();
    }

    hasInput = hasInput || numSamples > 0;
    clock.advance (numSamples);

    const auto numUpsampled = oversampler.upsample (numSamples, channels);
    auto* const* upsampled = oversampler.getUpsampled();
    const auto numLimited = BrickWallLimiter::process (numUpsampled, upsampled, gain.get(), limitedOut.get());
    // The core counts as empty until the oversampler has delivered something, which may be later
    // than the first input.
    isCoreEmpty = isCoreEmpty && numUpsampled == 0;
    // Counted in oversampled samples, as the taps do: 512 host samples at a factor of 4 add 2048,
    // and whatever the limiter puts out is taken off again.
    heldBackSamples += static_cast<int64_t> (std::max (0, numSamples)) * oversampler.getFactor() - numLimited;

    // The three taps get the same number of samples in each call, which keeps their steps in line
    // with one another.
    peakTap.process (numLimited, upsampled);
    outputTap.process (numLimited, limitedOut.get());
    gainTap.process (numLimited, gain.get());

    return oversampler.downsample (numLimited, limitedOut.get(), channels, numSamples);
}

void HistoryTruePeakBrickWallLimiter::reset()
{
    // The count of held-back samples must be 0 before alignTaps() runs. Otherwise the taps would
    // wait for samples that have just been dropped, and would put off the move.
    oversampler.reset();
    BrickWallLimiter::reset();
    hasInput = false;
    isCoreEmpty = true;
    heldBackSamples = 0;

    // The dropped samples were counted by the clock, and will never reach the taps.
    alignTaps();
}

void HistoryTruePeakBrickWallLimiter::setThreshold (float newThresholdDb)
{
    // The old threshold has to be read before the base class takes the new one. After a change
    // from -3 to -6 dB, the step under way is recorded with -3 and the next with -6. Setting the
    // same value again notes nothing.
    if (const auto inEffectDb = getThresholdDb(); newThresholdDb != inEffectDb)
        thresholdTap.noteChangeFrom (inEffectDb);

    BrickWallLimiter::setThreshold (newThresholdDb);
}

void HistoryTruePeakBrickWallLimiter::startRecording() noexcept
{
    clock.setRecording (true);

    // process() gives the taps no verdict on recording, so the state set here lasts until the next
    // start or stop. Held-back samples are still measured under the old state.
    for (auto* tap : { &peakTap, &gainTap, &outputTap })
        tap->setRecording (true, clock.getPlayPosition(), heldBackSamples);
}

void HistoryTruePeakBrickWallLimiter::stopRecording() noexcept
{
    clock.setRecording (false);

    for (auto* tap : { &peakTap, &gainTap, &outputTap })
        tap->setRecording (false, clock.getPlayPosition(), heldBackSamples);
}

bool HistoryTruePeakBrickWallLimiter::setPlayPosition (uint64_t position) noexcept
{
    // If the clock reports no move, the taps keep their place and any change they have pending.
    if (! clock.moveTo (position))
        return false;

    alignTaps();
    return true;
}

bool HistoryTruePeakBrickWallLimiter::hasHistoryBetween (int64_t fromMs, int64_t toMs) const
{
    return anyHasDataBetween ({ &truePeakHistory, &thresholdHistory, &gainReductionHistory, &truePeakOutputHistory },
                              fromMs, toMs);
}

LevelTap::Settings HistoryTruePeakBrickWallLimiter::getTapSettings() const
{
    // The step length is in host samples and the factor converts it, so at 48 kHz a tap measures
    // 960 * 4 = 3840 samples at a time. The constructor calls this while initialising the taps, so
    // baseSampleRate and oversampler must be declared before them.
    return { getNumChannels(), HistoryVector::getStepLength (baseSampleRate), oversampler.getFactor() };
}

void HistoryTruePeakBrickWallLimiter::alignTaps() noexcept
{
    // What the limiter still holds back was played before the move, and is measured where it was played.
    for (auto* tap : { &peakTap, &gainTap, &outputTap })
        tap->moveTo (clock.getPlayPosition(), heldBackSamples);
}

void HistoryTruePeakBrickWallLimiter::moveQueuedValuesToHistories()
{
    drainToHistory (peakTap, truePeakHistory, worker);
    drainToHistory (gainTap, gainReductionHistory, worker);
    drainToHistory (thresholdTap, thresholdHistory, worker);

    // The output is drained separately because its points also feed the list of overs.
    outputTap.drain (
        [this] (const MeterPoint& point)
        {
            worker.attempt (
                [&]
                {
                    // Storing comes first: if it throws, the ranges are not updated for a step
                    // that the history doesn't hold. Exactly 0 dB does not count as over.
                    truePeakOutputHistory.setValueAtPosition (point.position, point.value);
                    overRanges.update (point.value > 0.0f, point.position);
                });
        });
}

} // namespace morva
