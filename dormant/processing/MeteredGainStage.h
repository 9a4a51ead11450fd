#pragma once

#include "dormant/processing/PeakMeter.h"
#include "engine/dsp/RampedValue.h"
#include "engine/history/BackgroundWorker.h"

namespace morva
{

/** A gain with a peak meter before it and one after it. */
class MeteredGainStage
{
public:
    using Settings = ProcessorSettings;

    /** Starts at 0 dB. */
    explicit MeteredGainStage (const Settings& settings);

    /** Audio thread. Works in place and returns numSamples. Throws, once, what this stage's worker failed with. */
    int process (int numSamples, float* const* channels);

    /** Any thread. The gain moves to the new value in a straight line across the next block. */
    void setGainDb (float newGainDb) noexcept { gainDb.setTarget (newGainDb); }
    float getGainDb() const noexcept { return gainDb.get(); }

    /** Not for the audio thread. */
    const MeterSeries& getInputMeter() const noexcept { return inputMeter; }
    const MeterSeries& getOutputMeter() const noexcept { return outputMeter; }

private:
    void collect();

    const int numChannels;
    PeakMeter inputMeter, outputMeter;
    RampedValue gainDb { 0.0f };
    BackgroundWorker worker;
};

} // namespace morva
