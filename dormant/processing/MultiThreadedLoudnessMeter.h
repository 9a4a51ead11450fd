#pragma once

#include "dormant/processing/LoudnessMeter.h"
#include "engine/history/BackgroundWorker.h"

namespace morva
{

/** The loudness meter for live audio: process() only measures, and three workers store the values and keep the
    integrated loudness and the loudness range up to date. While it is paused, its meters fall to silence. */
class MultiThreadedLoudnessMeter : public LoudnessMeter
{
public:
    explicit MultiThreadedLoudnessMeter (const Settings& settings);

    /** Throws, once, what one of this meter's workers failed with. */
    int process (int numSamples, float* const* channels) override;

    /** The queues belong to the workers. */
    int processAndCollect (int numSamples, float* const* channels) = delete;

    /** Runs a pass of every worker without waiting for its turn. Not for the audio thread. */
    void flushHistory();

private:
    void runMomentaryPass();
    void runShortTermPass();
    void runLevelPass();
    bool isAnalysisDue (int& elapsedMs) const;

    const int analysisPeriodMs;
    int msSinceIntegratedLoudness = 0;
    int msSinceLoudnessRange = 0;
    BackgroundWorker momentaryWorker, shortTermWorker, levelWorker;
};

} // namespace morva
