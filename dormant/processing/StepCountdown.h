#pragma once

#include "dormant/processing/ProcessorSettings.h"

namespace morva
{

/** Counts history steps and says when an interval is over. */
class StepCountdown
{
public:
    explicit StepCountdown (int intervalMs) : interval (millisecondsToSteps (intervalMs)), remaining (interval) {}

    /** True for the last step of every interval. */
    bool advance() noexcept
    {
        if (--remaining > 0)
            return false;

        remaining = interval;
        return true;
    }

private:
    int interval;
    int remaining;
};

} // namespace morva
