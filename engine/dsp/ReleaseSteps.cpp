#include "engine/dsp/ReleaseSteps.h"

#include "engine/dsp/Decibels.h"

#include <algorithm>
#include <numeric>

namespace morva
{

namespace
{
constexpr float rmsBlockSeconds = 0.6f;
constexpr int stepsWithoutRms = 20;
constexpr int maxSteps = 50;
} // namespace

ReleaseSteps::ReleaseSteps (float sampleRate) : sideChainBlocks (rmsBlockSeconds, sampleRate, 1)
{
    sideChainBlocks.addCallback ([this] (int length, const float* const* block) { onSideChainBlock (length, block); });
}

void ReleaseSteps::measure (int numSamples, const float* sideChain)
{
    sideChainBlocks.process (numSamples, &sideChain);
}

int ReleaseSteps::getStepsFor (float level) const noexcept
{
    if (noRmsYet)
        return stepsWithoutRms;

    const auto ratio = gainToDecibels (level) / sideChainRmsDb;
    return ratio > 0.0f ? (int) std::max (1.0f, maxSteps * std::min (1.0f, ratio)) : 1;
}

void ReleaseSteps::reset() noexcept
{
    sideChainBlocks.setSkip (0);
    sideChainRmsDb = 0.0f;
    noRmsYet = true;
}

void ReleaseSteps::onSideChainBlock (int length, const float* const* channels)
{
    const auto sumOfSquares = std::inner_product (channels[0], channels[0] + length, channels[0], 0.0f);
    sideChainRmsDb = gainToDecibels (std::sqrt (sumOfSquares / (float) length));
    noRmsYet = false;
}

} // namespace morva
