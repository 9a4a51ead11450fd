/*
 * Blends dry into wet sample by sample along a ramp that the channels share, overwriting the wet
 * buffer.
 */
#include "dormant/processing/DryWetMix.h"

#include <utility>

namespace morva
{

void DryWetMix::process (int numSamples, const float* const* dry, float* const* wet, int dryOffset) noexcept
{
    // An empty block leaves startsWet set, since && skips the exchange, so the start from fully
    // wet waits for a block with samples.
    auto ramp = numSamples > 0 && std::exchange (startsWet, false) ? mix.beginBlockFrom (1.0, numSamples)
                                                                   : mix.beginBlock (numSamples);

    for (int i = 0; i < numSamples; ++i)
    {
        const auto share = static_cast<float> (ramp.next());

        for (int channel = 0; channel < numChannels; ++channel)
            wet[channel][i] = share * wet[channel][i] + (1.0f - share) * dry[channel][dryOffset + i];
    }

    mix.endBlock (ramp);
}

} // namespace morva
