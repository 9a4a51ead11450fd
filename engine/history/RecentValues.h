#pragma once

#include <boost/circular_buffer.hpp>

#include <mutex>

namespace morva
{

/** The last few meter readings, of which the editor shows the largest.
    Written by a worker and read on any thread but the audio thread. */
class RecentValues
{
public:
    explicit RecentValues (size_t capacity);

    void push (float levelDb);

    /** Minus infinity until the first value arrives. */
    float getMaximum() const;

private:
    mutable std::mutex mutex;
    boost::circular_buffer<float> values;
};

} // namespace morva
