#pragma once

#include "engine/dsp/BufferedResampler.h"
#include "engine/dsp/ChannelBuffers.h"

#include <vector>

namespace morva
{

/** Takes a multichannel signal up to a multiple of its rate and back down. Audio thread only. */
class Oversampler
{
public:
    Oversampler (float sampleRate, int oversamplingFactor, int blockSize, int numChannels);

    /** Converts at most blockSize samples. Returns how many that made in getUpsampled(). */
    int upsample (int numSamples, const float* const* input);

    float* const* getUpsampled() noexcept { return upsampled.get(); }

    /** Converts oversampled samples back, into an output with room for capacity samples. Returns how many it wrote. */
    int downsample (int numSamples, const float* const* input, float* const* output, int capacity);

    void reset();

    /** For a way back down that has stood still while the way up kept running. */
    void resetDownsamplers();

    /** The delay of the round trip at the base rate, given how many oversampled samples are held back in between. */
    int getLatencySamples (int heldBackInBetween = 0) const;

    int getFactor() const noexcept { return factor; }

    /** The most samples that one call of upsample() gives. */
    int getCapacity() const noexcept { return upsampled.getCapacity(); }

private:
    int factor;
    std::vector<BufferedResampler> upsamplers, downsamplers;
    ChannelBuffers upsampled;
};

} // namespace morva
