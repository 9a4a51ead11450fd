/*
 * Builds the inputs of the benchmarks: joined music loops, and long histories of random values
 * that stand in for playing.
 */
#include "benchmarks/Workloads.h"

namespace morva::test
{

Audio allMusic (double sampleRate)
{
    Audio music (2, 0);

    for (const auto& name : getMusicLoopNames())
        music = join (music, musicLoop (name, sampleRate));

    return music;
}

void fillHistory (ProcessorRig& rig, std::chrono::minutes length)
{
    const auto limiter = rig.getLimiter();
    std::vector<float> values ((size_t) (length / std::chrono::milliseconds (HistoryVector::updateRateMs)));
    // The fixed seed gives every run the same values.
    juce::Random random (1);

    for (const auto& [history, lowestDb] :
         { std::pair (&limiter->truePeakHistory, -13.0f), std::pair (&limiter->truePeakOutputHistory, -13.0f),
           std::pair (&limiter->thresholdHistory, -13.0f), std::pair (&limiter->gainReductionHistory, 0.0f) })
    {
        // nextFloat() goes from 0 up to 1, so the first three histories range from -13 to -1 dB
        // and the gain reduction from 0 to 12 dB.
        for (auto& value : values)
            value = lowestDb + 12.0f * random.nextFloat();

        history->setValues (0, values.data(), values.size());
    }

    rig.timeInSamples = std::chrono::seconds (length).count() * (int64_t) limiter->getSampleRate();
    limiter->setPlayPosition ((uint64_t) rig.timeInSamples);
}

} // namespace morva::test
