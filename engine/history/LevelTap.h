#pragma once

#include "engine/dsp/FixedBlockCallbackAdapter.h"
#include "engine/history/MeterSeries.h"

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

    /** While not recording, the position stands still and the values go to the meters only. */
    void process (int numSamples, const float* const* signal, bool isRecording = true);

    /** Declares the position of the next sample. Measuring resumes with the first whole step from there. */
    void moveTo (uint64_t newPosition);

    /** The same for the sample that follows the given number still to come, which belong to the old place and are
        measured there: the audio that the limiter holds back when the transport jumps. A further move before that
        sample replaces this one, and what was played in between is measured nowhere. */
    void moveTo (uint64_t newPosition, int64_t samplesFromTheOldPlace);

    /** Called on the audio thread with each step's position. Set it while preparing. */
    std::function<void (uint64_t position)> onStep;

private:
    void moveNow (uint64_t newPosition, int64_t samplesToDrop);
    void measureStep (int numSamples, const float* const* signal);

    const Measure measure;
    const Settings settings;
    FixedBlockCallbackAdapter blocks;
    uint64_t position = 0;
    bool recording = true;

    /** Where the samples still to come from the old place end, if any do. */
    int64_t samplesUntilMove = 0;
    uint64_t movePosition = 0;
    int64_t samplesToDropAfterMove = 0;
    std::vector<const float*> channelsAfterMove;
};

} // namespace morva
