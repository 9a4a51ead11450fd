#include "engine/dsp/ReleaseSteps.h"

#include "engine/dsp/Decibels.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>

namespace morva
{

namespace
{
constexpr float rmsBlockSeconds = 0.6f;
constexpr int stepsWithoutRms = 20;
constexpr int maxSteps = 50;
constexpr float highestLevel = std::numeric_limits<float>::max();

int stepsForLevel (float level, float rmsDb)
{
    const auto ratio = gainToDecibels (level) / rmsDb;
    return ratio > 0.0f ? (int) std::max (1.0f, maxSteps * std::min (1.0f, ratio)) : 1;
}

/** The lowest level at which a condition holds that goes on holding for all higher ones. */
template <typename Condition>
float findLowestLevel (Condition&& holdsAt)
{
    // Positive floats are ordered as their bit patterns are, so the highest that fails can be built bit by bit.
    const auto toLevel = [] (uint32_t bits)
    {
        float level;
        std::memcpy (&level, &bits, sizeof (level));
        return level;
    };

    uint32_t highestFailing = 0;

    for (uint32_t bit = 1u << 30; bit != 0; bit >>= 1)
        if (! holdsAt (toLevel (highestFailing | bit)))
            highestFailing |= bit;

    return toLevel (highestFailing + 1);
}
} // namespace

ReleaseSteps::ReleaseSteps (float sampleRate) : sideChainBlocks (rmsBlockSeconds, sampleRate, 1)
{
    sideChainBlocks.addCallback ([this] (int length, const float* const* block) { onSideChainBlock (length, block); });
    reset();
}

void ReleaseSteps::measure (int numSamples, const float* sideChain)
{
    sideChainBlocks.process (numSamples, &sideChain);
}

int ReleaseSteps::getStepsFor (float level) const noexcept
{
    size_t numEdgesPassed = 0;

    // A binary search without branches, which a music signal would keep mispredicting.
    for (auto stride = edges.size() / 2; stride > 0; stride /= 2)
        numEdgesPassed += stride * (size_t) (level >= edges[numEdgesPassed + stride - 1]);

    return stepsForSilence + changePerEdge * (int) numEdgesPassed;
}

void ReleaseSteps::getStepsFor (int numSamples, const float* levels, int* steps) const noexcept
{
    std::transform (levels, levels + numSamples, steps, [this] (float level) { return getStepsFor (level); });
}

void ReleaseSteps::reset() noexcept
{
    sideChainBlocks.setSkip (0);
    setConstantSteps (stepsWithoutRms);
}

void ReleaseSteps::onSideChainBlock (int length, const float* const* channels)
{
    const auto sumOfSquares = std::inner_product (channels[0], channels[0] + length, channels[0], 0.0f);
    const auto rmsDb = gainToDecibels (std::sqrt (sumOfSquares / (float) length));

    setConstantSteps (stepsForLevel (0.0f, rmsDb));
    changePerEdge = stepsForSilence == maxSteps ? -1 : 1;

    const auto numEdgesBelow = [&] (float level) { return std::abs (stepsForLevel (level, rmsDb) - stepsForSilence); };
    const auto numEdges = numEdgesBelow (highestLevel);

    for (int edge = 0; edge < numEdges; ++edge)
        edges[(size_t) edge] = findLowestLevel ([&] (float level) { return numEdgesBelow (level) > edge; });
}

void ReleaseSteps::setConstantSteps (int steps) noexcept
{
    stepsForSilence = steps;
    changePerEdge = 0;
    edges.fill (std::numeric_limits<float>::infinity());
}

} // namespace morva
