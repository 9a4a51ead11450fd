/*
 * Files measured points into histories, out-of-band ranges and gated statistics, and judges the
 * programme against its permitted bands. Points come from the queues of the taps through the
 * collect methods, or straight from a caller through the store methods. Both paths meet in the
 * record methods, except that gain reduction goes directly to its history. Momentary values feed
 * the integrated loudness and short-term values the loudness range, each behind a mutex of its
 * own. Those two results change only when their update methods run, and are atomics, so that
 * reading them takes no lock.
 */
#include "dormant/processing/LoudnessMeter.h"

#include "dormant/processing/MergeRanges.h"
#include "dormant/processing/WorkerSteps.h"

namespace morva
{

namespace
{
constexpr int millisecondsPerMinute = 60000;

// Both limits belong to the band: with -23.5 to -22.5, a value of exactly -22.5 complies. Minus
// infinity, the integrated loudness without a block, is too low for any band with a finite
// minimum.
ComplianceState judge (float value, PermittedBand band)
{
    if (value > band.maximum)
        return ComplianceState::TooHigh;

    return value < band.minimum ? ComplianceState::TooLow : ComplianceState::Complies;
}
} // namespace

// Swaps one value for another in both the gate and the distribution under a single lock, so that
// an update never sees one without the other. The old value must be the one counted earlier for
// that position, or a bin could go negative, for which computeLoudnessRange throws.
template <typename Gate>
void LoudnessMeter::GatedBlocks<Gate>::replace (float oldLoudness, float newLoudness)
{
    const std::lock_guard lock (mutex);

    // Neither silence nor a step without a value is finite.
    if (std::isfinite (oldLoudness))
    {
        distribution.remove (oldLoudness);
        gate.remove (oldLoudness);
    }

    if (std::isfinite (newLoudness))
    {
        distribution.add (newLoudness);
        gate.add (newLoudness);
    }
}

// The momentary, short-term and RMS bands and the short-term overs take their interval from the
// histories, so the histories must stay declared before them in the class. The number of
// short-term values in a minute is counted in whole history steps, as the intervals are.
LoudnessMeter::LoudnessMeter (const Settings& settings)
    : MeteringCore (settings),
      integratedBand (settings.integratedBand),
      loudnessRangeBand (settings.loudnessRangeBand),
      truePeakThreshold (settings.truePeakThresholdDb),
      shortTermThreshold (settings.shortTermThresholdLufs),
      shortTermValuesPerMinute (millisecondsToSteps (millisecondsPerMinute)
                                / millisecondsToSteps (settings.shortTermIntervalMs)),
      units (settings.units),
      momentaryHistory (settings.sampleRate, settings.momentaryIntervalMs),
      shortTermHistory (settings.sampleRate, settings.shortTermIntervalMs),
      rmsHistory (settings.sampleRate, settings.rmsIntervalMs),
      truePeakHistory (HistoryVector::noValue, settings.sampleRate),
      gainReductionHistory (HistoryVector::noValue, settings.sampleRate),
      momentaryBands (settings.momentaryBand, momentaryHistory.getIntervalSamples()),
      shortTermBands (settings.shortTermBand, shortTermHistory.getIntervalSamples()),
      truePeakBands (settings.truePeakBand, static_cast<uint64_t> (HistoryVector::getStepLength (settings.sampleRate))),
      rmsBands (settings.rmsBand, rmsHistory.getIntervalSamples()),
      truePeakOvers (static_cast<uint64_t> (HistoryVector::getStepLength (settings.sampleRate))),
      shortTermOvers (shortTermHistory.getIntervalSamples()),
      momentaryBlocks (RelativeLoudnessGate (settings.gateMode, settings.absoluteGateLufs)),
      shortTermBlocks (AbsoluteLoudnessGate (settings.absoluteGateLufs))
{
}

int LoudnessMeter::processAndCollect (int numSamples, float* const* channels)
{
    // The queues are drained after the block is processed, so that the points it has just produced
    // are stored before this returns.
    const auto produced = MeteringCore::process (numSamples, channels);
    collectMomentary();
    collectShortTerm();
    collectLevels();
    return produced;
}

void LoudnessMeter::updateIntegratedLoudness()
{
    // Held for the whole computation, since the gate value and the bins must describe the same
    // blocks. A thread that records momentary values waits meanwhile.
    const std::lock_guard lock (momentaryBlocks.mutex);
    integratedLoudness = computeIntegratedLoudness (momentaryBlocks.gate, momentaryBlocks.distribution);
    integratedCompliance = judge (integratedLoudness, integratedBand);
}

void LoudnessMeter::updateLoudnessRange()
{
    const std::lock_guard lock (shortTermBlocks.mutex);
    const auto percentiles = computeLoudnessRange (shortTermBlocks.gate, shortTermBlocks.distribution);
    loudnessRange = percentiles.high - percentiles.low;
    loudnessRangeCompliance = judge (loudnessRange, loudnessRangeBand);
}

bool LoudnessMeter::hasHistoryBetween (int64_t fromMs, int64_t toMs) const
{
    return anyHasDataBetween ({ &truePeakHistory, &rmsHistory, &shortTermHistory, &momentaryHistory }, fromMs, toMs);
}

std::vector<PositionRange> LoudnessMeter::getComplianceRanges() const
{
    std::vector<PositionRange> ranges;

    // Each pass merges into the result of the last, so stretches from different measures join
    // where they touch: 0 to 100 and 80 to 200 become 0 to 200.
    for (const auto* bands : { &momentaryBands, &shortTermBands, &truePeakBands, &rmsBands })
        mergeRanges (*bands, ranges);

    return ranges;
}

std::vector<PositionRange> LoudnessMeter::getOverThresholdRanges() const
{
    auto ranges = truePeakOvers.getRanges();
    mergeRanges (shortTermOvers, ranges);
    return ranges;
}

//==============================================================================
void LoudnessMeter::storeMomentaryPoint (const MeterPoint& point)
{
    // The point bypasses the queue, so the recent values that the meter getters read have to be
    // fed separately.
    recordMomentary (point);
    loudnessTap.momentary.pushRecent (point.value);
}

void LoudnessMeter::storeShortTermPoint (const MeterPoint& point)
{
    recordShortTerm (point);
    loudnessTap.shortTerm.pushRecent (point.value);
}

void LoudnessMeter::storeTruePeakPoint (const MeterPoint& point)
{
    recordTruePeak (point);
    truePeakTap.pushRecent (point.value);
}

void LoudnessMeter::storeRmsPoint (const MeterPoint& point)
{
    recordRms (point);
    rmsTap.pushRecent (point.value);
}

void LoudnessMeter::storeGainReductionPoint (const MeterPoint& point)
{
    // Gain reduction has no permitted band, threshold or statistics, so there is no record method
    // to go through.
    gainReductionHistory.setValueAtPosition (point.position, point.value);
    gainTap.pushRecent (point.value);
}

//==============================================================================
void LoudnessMeter::collectMomentary()
{
    loudnessTap.momentary.drain ([this] (const MeterPoint& point) { recordMomentary (point); });
}

void LoudnessMeter::collectShortTerm()
{
    loudnessTap.shortTerm.drain ([this] (const MeterPoint& point) { recordShortTerm (point); });
}

void LoudnessMeter::collectLevels()
{
    truePeakTap.drain ([this] (const MeterPoint& point) { recordTruePeak (point); });
    rmsTap.drain ([this] (const MeterPoint& point) { recordRms (point); });
    drainToHistory (gainTap, gainReductionHistory);
}

void LoudnessMeter::recordMomentary (const MeterPoint& point)
{
    // Storing comes first because it hands back what the position held before, which replace then
    // takes out of the statistics. A position measured twice thus counts once, with its latest
    // value.
    momentaryBlocks.replace (momentaryHistory.storePoint (point), point.value);
    momentaryBands.update (point.value, point.position);
}

void LoudnessMeter::recordShortTerm (const MeterPoint& point)
{
    const auto replaced = shortTermHistory.storePoint (point);
    shortTermBlocks.replace (replaced, point.value);
    shortTermBands.update (point.value, point.position);
    // Strictly above: a value equal to the threshold isn't over it.
    shortTermOvers.update (point.value > shortTermThreshold, point.position);

    // Only positions that had no value yet count towards the minute, so going over the same
    // passage again doesn't advance it. If a minute holds 60 values, the 61st new one sets the
    // flag, after which counting stops.
    if (replaced == HistoryVector::noValue && ! minuteOfShortTermSeen && ++newShortTermCount > shortTermValuesPerMinute)
        minuteOfShortTermSeen = true;
}

void LoudnessMeter::recordTruePeak (const MeterPoint& point)
{
    // The previous value isn't needed here, as the true peak has no gated statistics to correct.
    truePeakHistory.setValueAtPosition (point.position, point.value);
    truePeakBands.update (point.value, point.position);
    truePeakOvers.update (point.value > truePeakThreshold, point.position);
}

void LoudnessMeter::recordRms (const MeterPoint& point)
{
    rmsHistory.storePoint (point);
    rmsBands.update (point.value, point.position);
}

} // namespace morva
