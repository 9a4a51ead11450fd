#pragma once

#include <cstddef>
#include <vector>

namespace morva
{

/** A ring of samples for each channel, read round and round. For one thread at a time. */
class ChannelCircularBuffer
{
public:
    /** The rings may differ in length. Reading begins at the start position.
        @throws std::invalid_argument if a ring is empty
    */
    explicit ChannelCircularBuffer (std::vector<std::vector<float>> channels, size_t startPosition = 0);

    /** Returns the sample at a channel's read position, and moves that position on.
        @throws std::invalid_argument if there is no such channel
    */
    float readSample (int channelIndex);

    /** For every channel, modulo the length of its ring. */
    void setReadPosition (size_t position) noexcept;
    void setReadPositionToStart() noexcept { setReadPosition (startPosition); }

    int getNumChannels() const noexcept { return (int) rings.size(); }
    size_t getStartPosition() const noexcept { return startPosition; }

private:
    struct Ring
    {
        float readNext() noexcept;

        /** Returns the number of whole turns that it took to wrap the position into the ring. */
        size_t setPosition (size_t newPosition) noexcept;

        std::vector<float> data;
        size_t position;
    };

    std::vector<Ring> rings;
    size_t startPosition;
};

} // namespace morva
