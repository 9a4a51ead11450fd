#pragma once

#include "dormant/processing/PeakMeter.h"
#include "engine/dsp/SignalDelayBuffer.h"
#include "engine/history/BackgroundWorker.h"

namespace morva
{

/** Delays a signal and meters its peaks: the dry twin of a path with latency. */
class PeakHistoryRecorder
{
public:
    struct Settings : ProcessorSettings
    {
        int latencySamples = 0;
    };

    explicit PeakHistoryRecorder (const Settings& settings);

    /** Audio thread. Works in place, and returns how many samples it left at the start of each channel: fewer while
        the delay fills. */
    int process (int numSamples, float* const* channels);

    /** Not for the audio thread. */
    const MeterSeries& getMeter() const noexcept { return meter; }

private:
    SignalDelayBuffer delay;
    PeakMeter meter;
    BackgroundWorker worker;
};

} // namespace morva
