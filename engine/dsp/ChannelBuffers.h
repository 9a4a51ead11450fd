/*
 * Keeps the samples of all channels in one allocation, with a table of pointers to where each
 * channel starts. With two channels of 512 samples, the second starts at sample 512.
 */
#pragma once

#include <cstddef>
#include <vector>

namespace morva
{

/** Work space of a fixed length for each channel, silent at first. */
class ChannelBuffers
{
public:
    ChannelBuffers (int numChannels, int capacity)
        : samples (static_cast<size_t> (numChannels) * static_cast<size_t> (capacity)),
          length (capacity)
    {
        for (int channel = 0; channel < numChannels; ++channel)
            pointers.push_back (samples.data() + static_cast<std::ptrdiff_t> (channel) * capacity);
    }

    // Moving a vector hands over its allocation, so the pointers stay valid. Declaring the moves
    // also rules out copies, whose pointers would still lead into the original's samples.
    ChannelBuffers (ChannelBuffers&&) = default;
    ChannelBuffers& operator= (ChannelBuffers&&) = default;

    int getNumChannels() const noexcept { return static_cast<int> (pointers.size()); }
    int getCapacity() const noexcept { return length; }

    float* const* get() noexcept { return pointers.data(); }
    float* operator[] (int channel) noexcept { return pointers[static_cast<size_t> (channel)]; }

private:
    std::vector<float> samples;
    std::vector<float*> pointers;
    int length;
};

} // namespace morva
