/*
 * Converts between history times, pixels and sample positions with functions that keep no state.
 */
#include "visualisation/TimeAxis.h"

#include <algorithm>

namespace morva
{
float timeToX (Milliseconds timeMs, float msPerPixel, Milliseconds endMs, int width)
{
    // The times are subtracted as integers, so that the float has to hold just the distance from
    // the right edge.
    return static_cast<float> (width) - static_cast<float> (endMs - std::min (timeMs, endMs)) / msPerPixel;
}

Milliseconds xToTime (float x, float msPerPixel, Milliseconds endMs, int width)
{
    return endMs - std::min (endMs, static_cast<Milliseconds> ((static_cast<float> (width) - x) * msPerPixel));
}

std::uint64_t msToPosition (float timeMs, int sampleRate)
{
    // The cast precedes the multiplication: 2900 ms at 48000 Hz gives 96000.
    return static_cast<std::uint64_t> (timeMs / 1000.0f) * static_cast<std::uint64_t> (sampleRate);
}

std::uint64_t timeToPosition (Milliseconds timeMs, float sampleRate)
{
    // Multiplying before dividing keeps the fraction of a second: 1500 ms at 44100 Hz gives 66150.
    return static_cast<std::uint64_t> (std::max<Milliseconds> (0, timeMs)) * static_cast<std::uint64_t> (sampleRate)
         / 1000;
}

double positionToMs (std::uint64_t position, double sampleRate)
{
    return static_cast<double> (position) * 1000.0 / sampleRate;
}
} // namespace morva
