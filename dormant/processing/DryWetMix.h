#pragma once

#include "engine/dsp/RampedValue.h"

namespace morva
{

/** Blends a processed signal with its dry twin. */
class DryWetMix
{
public:
    /** The mix is the wet proportion, from 0 to 1. */
    DryWetMix (int channelCount, float initialMix) noexcept : numChannels (channelCount), mix (initialMix) {}

    /** Any thread. The mix moves to the new value in a straight line across the next block. */
    void setMix (float newMix) noexcept { mix.setTarget (newMix); }
    float getMix() const noexcept { return mix.get(); }

    /** Audio thread. Says that the last block was heard fully wet, so that the next one has to move from there. */
    void resumeFromWet() noexcept { startsWet = true; }

    /** Audio thread. Mixes the dry samples from dryOffset on into the wet ones. */
    void process (int numSamples, const float* const* dry, float* const* wet, int dryOffset = 0) noexcept;

private:
    const int numChannels;
    RampedValue mix;
    bool startsWet = false;
};

} // namespace morva
