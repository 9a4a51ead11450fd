#include "engine/dsp/ReleaseSteps.h"

#include "engine/dsp/Decibels.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <utility>

namespace morva
{

namespace
{
constexpr float rmsBlockSeconds = 0.6f;
constexpr int stepsWithoutRms = 20;
constexpr int maxSteps = ReleaseSteps::maxSteps;
constexpr float infinity = std::numeric_limits<float>::infinity();

int stepsForLevel (float level, float rmsDb)
{
    const auto ratio = gainToDecibels (level) / rmsDb;
    return ratio > 0.0f ? (int) std::max (1.0f, maxSteps * std::min (1.0f, ratio)) : 1;
}

float levelWithBits (uint32_t bits)
{
    float level;
    std::memcpy (&level, &bits, sizeof (level));
    return level;
}

/** The highest level that meets a condition which holds from silence up to some point. */
template <typename Condition>
float findHighestLevel (Condition&& holdsAt)
{
    // Positive floats are ordered as their bit patterns are, so the answer can be built bit by bit.
    uint32_t bits = 0;

    for (uint32_t bit = 1u << 30; bit != 0; bit >>= 1)
        if (holdsAt (levelWithBits (bits | bit)))
            bits |= bit;

    return levelWithBits (bits);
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
    size_t stair = lowestStairOfBand[bandOf (level)];

    while (level > stairs[stair].highestLevel)
        ++stair;

    return stairs[stair].steps;
}

void ReleaseSteps::getStepsFor (int numSamples, const float* levels, int* steps) const noexcept
{
    std::transform (levels, levels + numSamples, steps, [this] (float level) { return getStepsFor (level); });
}

void ReleaseSteps::reset() noexcept
{
    sideChainBlocks.setSkip (0);
    stairs[0] = { infinity, stepsWithoutRms };
    lowestStairOfBand.fill (0);
}

size_t ReleaseSteps::bandOf (float level) noexcept
{
    // The float's exponent and the first seven bits of its mantissa, so a band is at most 0.07 dB wide.
    uint32_t bits;
    std::memcpy (&bits, &level, sizeof (bits));
    return (bits >> 16) % numBands;
}

void ReleaseSteps::onSideChainBlock (int length, const float* const* channels)
{
    const auto sumOfSquares = std::inner_product (channels[0], channels[0] + length, channels[0], 0.0f);
    buildStaircase (gainToDecibels (std::sqrt (sumOfSquares / (float) length)));
}

void ReleaseSteps::buildStaircase (float rmsDb) noexcept
{
    // It descends from silence to full scale, unless the RMS level is itself above full scale.
    const auto firstSteps = stepsForLevel (0.0f, rmsDb);
    const auto direction = firstSteps == maxSteps ? -1 : 1;
    const auto stairOf = [&] (float level) { return direction * (stepsForLevel (level, rmsDb) - firstSteps); };
    const auto lastStair = stairOf (std::numeric_limits<float>::max());

    auto nextBand = lowestStairOfBand.begin();

    for (int stair = 0; stair <= lastStair; ++stair)
    {
        const auto highestLevel =
            stair < lastStair ? findHighestLevel ([&] (float level) { return stairOf (level) <= stair; }) : infinity;
        stairs[(size_t) stair] = { highestLevel, firstSteps + direction * stair };

        const auto endBand = lowestStairOfBand.begin() + (ptrdiff_t) bandOf (highestLevel) + 1;
        std::fill (std::exchange (nextBand, endBand), endBand, (uint8_t) stair);
    }
}

} // namespace morva
