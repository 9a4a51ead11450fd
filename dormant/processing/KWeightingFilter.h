#pragma once

#include "dormant/processing/BiquadStage.h"
#include "dormant/processing/WeightingFilter.h"

#include <vector>

namespace morva
{

/** The K-weighting of ITU-R BS.1770, designed for the rate in use: a shelf for the head, then a high-pass. */
class KWeightingFilter final : public WeightingFilter
{
public:
    KWeightingFilter (double sampleRate, int numChannels);

    void process (int numSamples, float* const* channels) override;

private:
    std::vector<BiquadStage> shelves, highPasses;
};

} // namespace morva
