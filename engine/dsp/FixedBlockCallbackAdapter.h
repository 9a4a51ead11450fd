#pragma once

#include "engine/dsp/ChannelBuffers.h"

#include <functional>
#include <vector>

namespace morva
{

/** Cuts a multichannel stream that arrives in any lengths into blocks of one length, and hands each to its callbacks.
    Callbacks are added while preparing; everything else is for the audio thread. */
class FixedBlockCallbackAdapter
{
public:
    using Callback = std::function<void (int blockLength, const float* const* channels)>;

    FixedBlockCallbackAdapter (int blockLength, int numChannels);
    FixedBlockCallbackAdapter (float seconds, float sampleRate, int numChannels);

    void addCallback (Callback callback);

    /** A block that is completed by the very last sample of a call may wait for the next call. */
    void process (int numSamples, const float* const* input);

    /** Drops the block collected so far, and the given number of samples to come. */
    void setSkip (int numSamples) noexcept;

    /** Hands over a block that the last call completed but kept back, if there is one. */
    void deliverCompletedBlock();

    int getBlockLength() const noexcept { return block.getCapacity(); }
    int getFill() const noexcept { return fill; }

private:
    void collect (const float* const* input, int offset, int numSamples);
    void deliver();

    ChannelBuffers block;
    std::vector<Callback> callbacks;
    int skip = 0;
    int fill = 0;
};

} // namespace morva
