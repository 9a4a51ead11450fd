#pragma once

#include "engine/dsp/FixedBlockCallbackAdapter.h"

#include <array>

namespace morva
{

/** Decides how many periods an automatic release lasts, by comparing a level with the side chain's recent RMS level.

    Levels up to the RMS level get the longest release, and peaks that stand out from it ever shorter ones.
    For the audio thread.
*/
class ReleaseSteps
{
public:
    explicit ReleaseSteps (float sampleRate);

    ReleaseSteps (const ReleaseSteps&) = delete;
    ReleaseSteps& operator= (const ReleaseSteps&) = delete;

    /** Feeds the RMS measurement, which is renewed every 0.6 s. */
    void measure (int numSamples, const float* sideChain);

    /** From 1 to 50, and 20 until the first measurement is complete. The level is never negative. */
    int getStepsFor (float level) const noexcept;

    /** The same for a whole block. */
    void getStepsFor (int numSamples, const float* levels, int* steps) const noexcept;

    void reset() noexcept;

private:
    void onSideChainBlock (int length, const float* const* channels);
    void setConstantSteps (int steps) noexcept;

    FixedBlockCallbackAdapter sideChainBlocks;

    // The rule takes a logarithm of the level, but it is a staircase, so it is kept as the levels at which it steps.
    int stepsForSilence, changePerEdge;
    std::array<float, 64> edges;
};

} // namespace morva
