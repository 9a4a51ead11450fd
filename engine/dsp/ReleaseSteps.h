#pragma once

#include "engine/dsp/FixedBlockCallbackAdapter.h"

#include <array>
#include <cstdint>

namespace morva
{

/** Decides how many periods an automatic release lasts, by comparing a level with the side chain's recent RMS level.

    Levels up to the RMS level get the longest release, and peaks that stand out from it ever shorter ones.
    For the audio thread.
*/
class ReleaseSteps
{
public:
    static constexpr int maxSteps = 50;

    explicit ReleaseSteps (float sampleRate);

    ReleaseSteps (const ReleaseSteps&) = delete;
    ReleaseSteps& operator= (const ReleaseSteps&) = delete;

    /** Feeds the RMS measurement, which is renewed every 0.6 s. */
    void measure (int numSamples, const float* sideChain);

    /** From 1 to maxSteps, and 20 until the first measurement is complete. The level is never negative. */
    int getStepsFor (float level) const noexcept;

    /** The same for a whole block. */
    void getStepsFor (int numSamples, const float* levels, int* steps) const noexcept;

    void reset() noexcept;

private:
    struct Stair
    {
        float highestLevel;
        int steps;
    };

    static constexpr size_t numBands = 1 << 15;

    static size_t bandOf (float level) noexcept;

    void onSideChainBlock (int length, const float* const* channels);
    void buildStaircase (float rmsDb) noexcept;

    FixedBlockCallbackAdapter sideChainBlocks;

    // The rule takes a logarithm of the level, which is slow, but its result is a staircase. A level is looked up by
    // climbing from the lowest stair in its narrow band of levels, which is nearly always the right one already.
    std::array<Stair, maxSteps> stairs;
    std::array<uint8_t, numBands> lowestStairOfBand;
};

} // namespace morva
