#pragma once

#include "engine/dsp/FixedBlockCallbackAdapter.h"
#include "engine/history/MeterSeries.h"

#include <optional>

namespace morva
{

/** Listens to a signal and measures it once for every history step, per channel and overall.
    The audio thread feeds and moves it; the rest is a MeterSeries. */
class LevelTap : public MeterSeries
{
public:
    enum class Measure
    {
        /** The largest magnitude, in dB. */
        peak,

        /** For a gain signal: how far it fell below unity, in positive dB. */
        gainReduction
    };

    struct Settings
    {
        int numChannels = 2;

        /** In samples at the host's rate, which is also what positions count. */
        int stepLength = 960;

        /** How many samples of the tapped signal make one at the host's rate. */
        int oversamplingFactor = 1;

        /** An overall peak below this is taken for silence. */
        float floorDb = -120.0f;

        size_t numRecentValues = 3;
    };

    LevelTap (Measure whatToMeasure, const Settings& tapSettings);

    /** While not recording, the position stands still and the values go to the meters only.
        Without a verdict on recording, the tap keeps its own, which setRecording() changes. */
    void process (int numSamples, const float* const* signal, std::optional<bool> isRecording = {});

    /** Declares the position of the next sample. Measuring resumes with the first whole step from there. */
    void moveTo (uint64_t newPosition);

    /** The same for the sample that follows the given number still to come, which belong to the old place and are
        measured there: the audio that a limiter holds back when the transport jumps. */
    void moveTo (uint64_t newPosition, int64_t samplesFromBefore);

    /** Starts or stops recording with the sample that follows the given number still to come, which are measured
        as before. Recording starts at the given position.

        A further change before that sample is merged into this one, and what was played in between is measured
        nowhere. */
    void setRecording (bool shouldRecord, uint64_t startPosition, int64_t samplesFromBefore);

    /** Called on the audio thread with each step's position. Set it while preparing. */
    std::function<void (uint64_t position)> onStep;

private:
    void scheduleChange (std::optional<uint64_t> newPosition, bool shouldRecord, int64_t samplesFromBefore);
    void changeNow (std::optional<uint64_t> newPosition, bool shouldRecord, int64_t samplesToDrop);
    void measureStep (int numSamples, const float* const* signal);

    const Measure measure;
    const Settings settings;
    FixedBlockCallbackAdapter blocks;
    uint64_t position = 0;
    bool recording = true;

    /** A change for which the samples from before it are still to come, if any are. */
    int64_t samplesUntilChange = 0;
    std::optional<uint64_t> pendingPosition;
    bool pendingRecording = true;
    int64_t samplesToDropAfterChange = 0;
    std::vector<const float*> channelsAfterChange;
};

} // namespace morva
