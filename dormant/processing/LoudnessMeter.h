#pragma once

#include "dormant/processing/DualThresholdRangeList.h"
#include "dormant/processing/IntervalHistory.h"
#include "dormant/processing/LoudnessGates.h"
#include "dormant/processing/LoudnessUnits.h"
#include "dormant/processing/MeteringCore.h"
#include "engine/dsp/Decibels.h"

namespace morva
{

enum class ComplianceState
{
    TooHigh,
    Complies,
    TooLow
};

/** A loudness and level meter after ITU-R BS.1770, with the loudness range of EBU Tech 3342.

    It turns what a MeteringCore measures into histories, meter values, the stretches in which a measure left its
    permitted band, and the programme's integrated loudness and loudness range. This class does that on the caller's
    thread, which suits a file; for live audio there is MultiThreadedLoudnessMeter.

    The getters and the two updates are for any thread but the audio thread.
*/
class LoudnessMeter : public MeteringCore
{
public:
    /** The defaults are those of EBU R 128. */
    struct Settings : MeteringCore::Settings
    {
        RelativeLoudnessGate::Mode gateMode = RelativeLoudnessGate::Mode::tenLuBelow;
        float absoluteGateLufs = -70.0f;

        /** How often MultiThreadedLoudnessMeter runs the two updates. */
        int analysisPeriodMs = 1000;

        PermittedBand integratedBand { -23.5f, -22.5f };
        PermittedBand loudnessRangeBand { 0.0f, 20.0f };
        PermittedBand momentaryBand, shortTermBand, truePeakBand, rmsBand;

        float truePeakThresholdDb = -1.0f;
        float shortTermThresholdLufs = -18.0f;

        LoudnessUnits units;
    };

    explicit LoudnessMeter (const Settings& settings);

    /** Processes a block and stores all that has been measured, which locks and may allocate. It leaves the
        integrated loudness and the loudness range to their updates. */
    int processAndCollect (int numSamples, float* const* channels);

    //==============================================================================
    void updateIntegratedLoudness();
    void updateLoudnessRange();

    /** In LUFS as of the last update; minus infinity while no block has passed the gates. */
    float getIntegratedLoudness() const noexcept { return integratedLoudness; }
    ComplianceState getIntegratedCompliance() const noexcept { return integratedCompliance; }

    /** In LU as of the last update. It means little before a minute has been measured. */
    float getLoudnessRange() const noexcept { return loudnessRange; }
    ComplianceState getLoudnessRangeCompliance() const noexcept { return loudnessRangeCompliance; }
    bool hasSeenMinuteOfShortTerm() const noexcept { return minuteOfShortTermSeen; }

    const LoudnessUnits& getUnits() const noexcept { return units; }

    //==============================================================================
    float getRecentMomentaryMaximum() const { return loudnessTap.momentary.getRecentMaximum(); }
    float getRecentShortTermMaximum() const { return loudnessTap.shortTerm.getRecentMaximum(); }
    float getRecentTruePeakMaximum() const { return truePeakTap.getRecentMaximum(); }
    float getRecentRmsMaximum() const { return rmsTap.getRecentMaximum(); }
    float getRecentGainReductionMaximum() const { return gainTap.getRecentMaximum(); }

    float getChannelTruePeak (int channel) const { return truePeakTap.getRecentChannelMaximum (channel); }
    float getChannelRms (int channel) const { return rmsTap.getRecentChannelMaximum (channel); }
    float getChannelGainReduction (int channel) const { return gainTap.getRecentChannelMaximum (channel); }

    //==============================================================================
    const SectorisedHistoryVector& getMomentaryHistory() const noexcept { return momentaryHistory; }
    const SectorisedHistoryVector& getShortTermHistory() const noexcept { return shortTermHistory; }
    const SectorisedHistoryVector& getTruePeakHistory() const noexcept { return truePeakHistory; }
    const SectorisedHistoryVector& getRmsHistory() const noexcept { return rmsHistory; }
    const SectorisedHistoryVector& getGainReductionHistory() const noexcept { return gainReductionHistory; }

    /** Asks every history but that of the gain reduction. */
    bool hasHistoryBetween (int64_t fromMs, int64_t toMs) const;

    //==============================================================================
    const DualThresholdRangeList& getMomentaryBands() const noexcept { return momentaryBands; }
    const DualThresholdRangeList& getShortTermBands() const noexcept { return shortTermBands; }
    const DualThresholdRangeList& getTruePeakBands() const noexcept { return truePeakBands; }
    const DualThresholdRangeList& getRmsBands() const noexcept { return rmsBands; }

    const ThresholdRangeList& getTruePeakOvers() const noexcept { return truePeakOvers; }
    const ThresholdRangeList& getShortTermOvers() const noexcept { return shortTermOvers; }

    /** Where any measure was outside its band. */
    std::vector<PositionRange> getComplianceRanges() const;

    /** Where the true peak or the short-term loudness was over its threshold. */
    std::vector<PositionRange> getOverThresholdRanges() const;

    //==============================================================================
    /** These take a value as if it had just been measured. One for a position that already has a value replaces it,
        also in the programme's statistics. They throw for a position that is off the grid of history steps. */
    void storeMomentaryPoint (const MeterPoint& point);
    void storeShortTermPoint (const MeterPoint& point);
    void storeTruePeakPoint (const MeterPoint& point);
    void storeRmsPoint (const MeterPoint& point);
    void storeGainReductionPoint (const MeterPoint& point);

    void pushChannelTruePeak (int channel, float value) { truePeakTap.pushRecentChannel (channel, value); }
    void pushChannelRms (int channel, float value) { rmsTap.pushRecentChannel (channel, value); }
    void pushChannelGainReduction (int channel, float value) { gainTap.pushRecentChannel (channel, value); }

protected:
    /** Each drains queues of its own, so the three may run on different threads. */
    void collectMomentary();
    void collectShortTerm();
    void collectLevels();

private:
    /** A gate and the distribution that it is applied to, which change together. */
    template <typename Gate>
    struct GatedBlocks
    {
        explicit GatedBlocks (Gate emptyGate) : gate (emptyGate) {}

        void replace (float oldLoudness, float newLoudness);

        std::mutex mutex;
        Gate gate;
        LoudnessDistribution distribution;
    };

    void recordMomentary (const MeterPoint& point);
    void recordShortTerm (const MeterPoint& point);
    void recordTruePeak (const MeterPoint& point);
    void recordRms (const MeterPoint& point);

    const PermittedBand integratedBand, loudnessRangeBand;
    const float truePeakThreshold, shortTermThreshold;
    const int shortTermValuesPerMinute;
    const LoudnessUnits units;

    IntervalHistory momentaryHistory, shortTermHistory, rmsHistory;
    SectorisedHistoryVector truePeakHistory, gainReductionHistory;
    DualThresholdRangeList momentaryBands, shortTermBands, truePeakBands, rmsBands;
    ThresholdRangeList truePeakOvers, shortTermOvers;

    GatedBlocks<RelativeLoudnessGate> momentaryBlocks;
    GatedBlocks<AbsoluteLoudnessGate> shortTermBlocks;
    std::atomic<int> newShortTermCount { 0 };
    std::atomic<bool> minuteOfShortTermSeen { false };

    std::atomic<float> integratedLoudness { minusInfinityDb };
    std::atomic<float> loudnessRange { 0.0f };
    std::atomic<ComplianceState> integratedCompliance { ComplianceState::Complies };
    std::atomic<ComplianceState> loudnessRangeCompliance { ComplianceState::Complies };
};

} // namespace morva
