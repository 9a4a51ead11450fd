#pragma once

#include "dormant/processing/StepCountdown.h"

#include <boost/circular_buffer.hpp>

namespace morva
{

/** How much a channel counts towards loudness. Types 0 to 3, 10 and 11 are front channels, 4 to 9, 12, 14 and 15 are
    surround channels, and 13 is the low-frequency channel, which like any unknown type doesn't count. */
float getChannelWeight (int channelType);

/** Measures the momentary and the short-term loudness of a frequency-weighted signal at the host's rate.
    The audio thread feeds it, and each of its two series may have a worker of its own. */
class LoudnessTap
{
public:
    /** How long a stretch each value covers and how often one is taken, both counted in whole history steps. */
    struct Window
    {
        int lengthMs;
        int intervalMs;
    };

    /** A channel without an entry in channelTypes doesn't count. */
    LoudnessTap (const ProcessorSettings& settings, const std::vector<int>& channelTypes, Window momentaryWindow,
                 Window shortTermWindow);

    /** Measures nothing while not recording. */
    void process (int numSamples, const float* const* weightedSignal, bool isRecording);

    MeterSeries momentary, shortTerm;

private:
    void onLoudnessBlock (int blockLength, const float* const* signal);
    MeterPoint measureLatest (int numSteps) const;

    const float floorDb;
    const int momentarySteps, shortTermSteps;
    std::vector<float> channelWeights;
    FixedBlockCallbackAdapter blocks;
    boost::circular_buffer<double> blockPowers; // Starts out silent, so the first values read low.
    StepCountdown momentaryCountdown, shortTermCountdown;
    uint64_t position = 0;
    bool recording = true;
};

} // namespace morva
