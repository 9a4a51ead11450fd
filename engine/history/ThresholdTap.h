#pragma once

#include "engine/history/MeterSeries.h"

#include <algorithm>
#include <atomic>

namespace morva
{

/** Records a threshold once for every history step. A step in which it changed shows the higher of the old value and
    the new, so that the signal is never drawn above its threshold. */
class ThresholdTap : public MeterSeries
{
public:
    ThresholdTap() : MeterSeries (0) {}

    /** Call when the threshold is about to leave the value in effect. Any one thread. */
    void noteChangeFrom (float thresholdDb) noexcept
    {
        if (! thresholdChanged)
        {
            previousThresholdDb = thresholdDb;
            thresholdChanged = true;
        }
    }

    /** For a change that no sample was processed before. */
    void forgetChange() noexcept { thresholdChanged = false; }

    /** Audio thread. The value is recorded even while the transport stands, over and over at the same position. */
    void recordStep (uint64_t position, float thresholdDb) noexcept
    {
        if (thresholdChanged.exchange (false))
            thresholdDb = std::max (thresholdDb, previousThresholdDb.load());

        push ({ position, thresholdDb, true });
    }

private:
    std::atomic<bool> thresholdChanged { false };
    std::atomic<float> previousThresholdDb { 0.0f };
};

} // namespace morva
