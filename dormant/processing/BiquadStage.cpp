/*
 * Runs a second-order filter over a block sample by sample, keeping the latest inputs and outputs
 * in the struct so that the next block carries on from them.
 */
#include "dormant/processing/BiquadStage.h"

namespace morva
{

int BiquadStage::process (float* samples, int numSamples)
{
    // Normalised once per block; a0 must not be zero.
    const auto forward0 = b0 / a0, forward1 = b1 / a0, forward2 = b2 / a0;
    const auto feedback1 = a1 / a0, feedback2 = a2 / a0;

    for (int i = 0; i < numSamples; ++i)
    {
        x2 = x1;
        x1 = x0;
        x0 = samples[i];
        y2 = y1;
        y1 = y0;
        y0 = x0 * forward0 + x1 * forward1 + x2 * forward2 - y1 * feedback1 - y2 * feedback2;
        samples[i] = y0;
    }

    return numSamples;
}

void BiquadStage::reset()
{
    x0 = x1 = x2 = y0 = y1 = y2 = 0.0f;
}

} // namespace morva
