#pragma once

#include "engine/dsp/Decibels.h"

namespace morva
{

/** Keeps a peak on a read-out for long enough to be read. */
struct PeakHold
{
    /** Takes one tick's level and returns the level to show. */
    float process (float levelDb) noexcept
    {
        if (levelDb > heldLevel || counter >= holdTicks)
        {
            heldLevel = levelDb;
            counter = 0;
        }
        else
        {
            ++counter;
        }

        return heldLevel;
    }

    /** For how many ticks after its own a peak stays. */
    int holdTicks = 20;

    int counter = 0;
    float heldLevel = minusInfinityDb;
};

} // namespace morva
