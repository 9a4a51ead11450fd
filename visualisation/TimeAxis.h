#pragma once

#include <cstdint>

namespace morva
{
/** A time in a history, or a duration. Signed, because a window may well begin before the history does. */
using Milliseconds = std::int64_t;

/** Where a time lies in a graph whose right edge shows endMs. Later times are put at the right edge. */
float timeToX (Milliseconds timeMs, float msPerPixel, Milliseconds endMs, int width);

/** The inverse of timeToX(). Whatever lies left of the history's start is 0. */
Milliseconds xToTime (float x, float msPerPixel, Milliseconds endMs, int width);

/** The sample position of the last whole second at or before a time. */
std::uint64_t msToPosition (float timeMs, int sampleRate);

/** The sample position at a time; 0 for one before the start. */
std::uint64_t timeToPosition (Milliseconds timeMs, float sampleRate);

/** In double, because a float cannot tell the milliseconds of a long measurement apart. */
double positionToMs (std::uint64_t position, double sampleRate);

/** A stretch of a history spread over a width. */
struct TimeWindow
{
    /** Negative while the history is too short to fill the width. */
    Milliseconds getStartMs() const
    {
        return endMs - static_cast<Milliseconds> (static_cast<float> (width) * msPerPixel);
    }

    float getX (Milliseconds timeMs) const { return timeToX (timeMs, msPerPixel, endMs, width); }
    Milliseconds getTime (float x) const { return xToTime (x, msPerPixel, endMs, width); }

    Milliseconds endMs = 0;
    float msPerPixel = 1.0f;
    int width = 0;
};
} // namespace morva
