#pragma once

#include "dormant/processing/ProcessorSettings.h"

namespace morva
{

/** The peak level of every history step of a signal, overall and per channel. */
class PeakMeter : public LevelTap
{
public:
    explicit PeakMeter (const ProcessorSettings& stream) : LevelTap (Measure::peak, stream.getTapSettings()) {}

    /** These put a value straight on the meter. Not for the audio thread. */
    void pushPeak (float peakDb) { pushRecent (peakDb); }
    void pushChannelPeak (int channel, float peakDb) { pushRecentChannel (channel, peakDb); }
};

} // namespace morva
