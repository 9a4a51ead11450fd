/*
 * Gathers incoming samples in one block and passes it to the callbacks whenever it is full.
 * process first uses up the skip, then tops up a started block, delivers whole blocks and keeps
 * the rest.
 */
#include "engine/dsp/FixedBlockCallbackAdapter.h"

#include <algorithm>
#include <cmath>

namespace morva
{

// A block length of 0 would keep the loop in process from ever advancing.
FixedBlockCallbackAdapter::FixedBlockCallbackAdapter (int blockLength, int numChannels)
    : block (numChannels, std::max (1, blockLength))
{
}

FixedBlockCallbackAdapter::FixedBlockCallbackAdapter (float seconds, float sampleRate, int numChannels)
    : FixedBlockCallbackAdapter (static_cast<int> (std::ceil (seconds * sampleRate)), numChannels)
{
}

void FixedBlockCallbackAdapter::addCallback (Callback callback)
{
    callbacks.push_back (std::move (callback));
}

void FixedBlockCallbackAdapter::process (int numSamples, const float* const* input)
{
    auto offset = std::min (skip, numSamples);
    skip -= offset;

    if (offset == numSamples)
        return;

    if (fill > 0)
    {
        const auto length = std::min (getBlockLength() - fill, numSamples - offset);
        collect (input, offset, length);
        offset += length;

        if (fill < getBlockLength())
            return;

        deliver();
    }

    // The strict comparison keeps back a block that ends with the call. With blocks of 4, a call
    // of 8 samples delivers one and leaves the other full, for the next samples or
    // deliverCompletedBlock to send on.
    for (; offset + getBlockLength() < numSamples; offset += getBlockLength())
    {
        collect (input, offset, getBlockLength());
        deliver();
    }

    collect (input, offset, numSamples - offset);
}

void FixedBlockCallbackAdapter::setSkip (int numSamples) noexcept
{
    fill = 0;
    skip = numSamples;
}

void FixedBlockCallbackAdapter::deliverCompletedBlock()
{
    if (fill == getBlockLength())
        deliver();
}

void FixedBlockCallbackAdapter::collect (const float* const* input, int offset, int numSamples)
{
    for (int channel = 0; channel < block.getNumChannels(); ++channel)
        std::copy_n (input[channel] + offset, numSamples, block[channel] + fill);

    fill += numSamples;
}

// The block is reused, so callbacks must not keep its pointers.
void FixedBlockCallbackAdapter::deliver()
{
    for (const auto& callback : callbacks)
        callback (getBlockLength(), block.get());

    fill = 0;
}

} // namespace morva
