#pragma once

#include <atomic>
#include <cstdint>

namespace morva
{

/** Where a recording processor is in its history, and how long that history is.

    Positions count input samples at the host's rate; the times leave out what is still held back by the latency.
    The audio thread drives it, and any thread may read it.
*/
class HistoryClock
{
public:
    /** Starts out recording, at position 0. */
    HistoryClock (float rate, int latencySamples) noexcept;

    void advance (int numSamples) noexcept;

    /** Returns false if it is there already. */
    bool moveTo (uint64_t position) noexcept;

    /** Makes the history at least this long, unless no history could hold that much. */
    void extendTo (uint64_t position) noexcept;

    void setRecording (bool shouldRecord) noexcept;
    bool isRecording() const noexcept { return recording; }

    uint64_t getPlayPosition() const noexcept { return playPosition; }
    uint64_t getFurthestPosition() const noexcept { return furthestPosition; }
    int getLatencySamples() const noexcept { return static_cast<int> (latency); }

    uint64_t getPlayPositionMs() const noexcept;
    uint64_t getHistoryLengthMs() const noexcept;
    uint64_t samplesToMs (uint64_t samples) const noexcept;

private:
    const uint64_t samplesPerSecond;
    const uint64_t maximumPosition;
    const uint64_t latency;

    std::atomic<uint64_t> playPosition { 0 };
    std::atomic<uint64_t> furthestPosition { 0 };
    std::atomic<uint64_t> latencyFill { 0 };
    std::atomic<bool> recording { true };
};

} // namespace morva
