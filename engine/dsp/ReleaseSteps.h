#pragma once

#include "engine/dsp/FixedBlockCallbackAdapter.h"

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

    void reset() noexcept;

private:
    void onSideChainBlock (int length, const float* const* channels);

    FixedBlockCallbackAdapter sideChainBlocks;
    float sideChainRmsDb = 0.0f;
    bool noRmsYet = true;
};

} // namespace morva
