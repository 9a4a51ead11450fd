#pragma once

#include "dormant/processing/PeakMeter.h"
#include "engine/history/BackgroundWorker.h"
#include "engine/history/SectorisedHistoryVector.h"

namespace morva
{

/** Meters the peaks of a signal and keeps their history. Only process() is for the audio thread. */
class PositionedPeakHistoryRecorder
{
public:
    using Settings = ProcessorSettings;

    explicit PositionedPeakHistoryRecorder (const Settings& settings);

    void process (int numSamples, const float* const* channels) { meter.process (numSamples, channels); }

    /** While it is paused the values wait in their queues, and what doesn't fit there is lost. */
    void setPaused (bool shouldPause) noexcept { paused = shouldPause; }

    /** Takes a value as if it had just been measured. Throws for a position that is off the grid of steps. */
    void storePoint (const MeterPoint& point);

    /** Runs the worker's pass without waiting for its turn. */
    void flushHistory() { worker.runPassNow(); }

    /** Throws, once only, if a value could not be stored. */
    void rethrowHistoryFailure() { worker.rethrowFailureOnce(); }

    const MeterSeries& getMeter() const noexcept { return meter; }
    const SectorisedHistoryVector& getHistory() const noexcept { return history; }

private:
    void collect();

    SectorisedHistoryVector history;
    PeakMeter meter;
    std::atomic<bool> paused { false };
    BackgroundWorker worker;
};

} // namespace morva
