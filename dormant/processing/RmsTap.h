#pragma once

#include "dormant/processing/StepCountdown.h"

#include <boost/circular_buffer.hpp>

#include <atomic>

namespace morva
{

/** Measures the RMS level of a signal at the host's rate over a sliding window. The overall value is that of the
    loudest channel, and starts once the window is full. The audio thread feeds it; the rest is a MeterSeries. */
class RmsTap : public MeterSeries
{
public:
    RmsTap (const ProcessorSettings& settings, int windowMs, int intervalMs);

    /** Measures nothing while not recording. */
    void process (int numSamples, const float* const* signal, bool isRecording);

    /** Declares the position of the next sample. Measuring starts afresh with the first whole step from there. */
    void moveTo (uint64_t newPosition) noexcept;

    /** Empties the window before the next step. Any thread. */
    void clearWindow() noexcept { clearRmsWindow = true; }

private:
    void onRmsBlock (int blockLength, const float* const* signal);
    void pushLevels (int blockLength);

    const float floorDb;
    FixedBlockCallbackAdapter blocks;
    std::vector<boost::circular_buffer<double>> sumsOfSquares; // For each channel, one for every step of the window.
    StepCountdown countdown;
    uint64_t position = 0;
    bool recording = true;
    std::atomic<bool> clearRmsWindow { false };
};

} // namespace morva
