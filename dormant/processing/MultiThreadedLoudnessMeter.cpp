/*
 * Splits the collecting of measured values among three workers, while process() only measures and
 * passes on their failures. A worker's pass either collects its own levels or, while paused, feeds
 * silence to its meters. The two loudness passes also update the integrated loudness or the
 * loudness range once enough passes have gone by; a pause stops that count.
 */
#include "dormant/processing/MultiThreadedLoudnessMeter.h"

namespace morva
{

namespace
{
constexpr int loudnessPassMs = 20;
}

MultiThreadedLoudnessMeter::MultiThreadedLoudnessMeter (const Settings& settings)
    : LoudnessMeter (settings),
      analysisPeriodMs (settings.analysisPeriodMs),
      momentaryWorker (std::chrono::milliseconds (loudnessPassMs), [this] { runMomentaryPass(); }),
      shortTermWorker (std::chrono::milliseconds (loudnessPassMs), [this] { runShortTermPass(); }),
      levelWorker (std::chrono::milliseconds (settings.workerPeriodMs), [this] { runLevelPass(); })
{
}

int MultiThreadedLoudnessMeter::process (int numSamples, float* const* channels)
{
    for (auto* worker : { &momentaryWorker, &shortTermWorker, &levelWorker })
        worker->rethrowFailureOnce();

    return MeteringCore::process (numSamples, channels);
}

void MultiThreadedLoudnessMeter::flushHistory()
{
    for (auto* worker : { &momentaryWorker, &shortTermWorker, &levelWorker })
        worker->runPassNow();
}

void MultiThreadedLoudnessMeter::runMomentaryPass()
{
    if (isPaused())
    {
        loudnessTap.momentary.pushRecentSilence();
        return;
    }

    collectMomentary();

    if (isAnalysisDue (msSinceIntegratedLoudness))
        updateIntegratedLoudness();
}

void MultiThreadedLoudnessMeter::runShortTermPass()
{
    if (isPaused())
    {
        loudnessTap.shortTerm.pushRecentSilence();
        return;
    }

    collectShortTerm();

    if (isAnalysisDue (msSinceLoudnessRange))
        updateLoudnessRange();
}

void MultiThreadedLoudnessMeter::runLevelPass()
{
    if (! isPaused())
    {
        collectLevels();
        return;
    }

    truePeakTap.pushRecentSilence();
    rmsTap.pushRecentSilence();
    gainTap.pushRecentSilence();
}

// Time is counted in passes of 20 ms, not read from a clock. With a period of 100 and a count from
// 0, five calls return false and bring it to 100; the sixth returns true and leaves 20, so the
// next true comes five calls later.
bool MultiThreadedLoudnessMeter::isAnalysisDue (int& elapsedMs) const
{
    const auto isDue = elapsedMs >= analysisPeriodMs;
    elapsedMs = (isDue ? 0 : elapsedMs) + loudnessPassMs;
    return isDue;
}

} // namespace morva
