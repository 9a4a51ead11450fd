/*
 * Keeps the position and length of a history as atomic sample counts and converts them to
 * milliseconds. advance() fills the latency count in either state but moves the position only
 * while recording, and setRecording() empties that count on every call.
 */
#include "engine/history/HistoryClock.h"

#include "engine/history/HistoryVector.h"

namespace morva
{

namespace
{
uint64_t subtractOrZero (uint64_t value, uint64_t amount) noexcept
{
    // Unsigned subtraction would wrap round: 3 less 5 gives 0 here.
    return value - std::min (value, amount);
}
} // namespace

HistoryClock::HistoryClock (float rate, int latencySamples) noexcept
    : samplesPerSecond (static_cast<uint64_t> (std::max (1.0f, rate))),
      maximumPosition (HistoryVector::getMaximumPosition (rate)),
      latency (static_cast<uint64_t> (latencySamples))
{
}

void HistoryClock::advance (int numSamples) noexcept
{
    const auto length = static_cast<uint64_t> (numSamples);
    latencyFill = std::min (latencyFill + length, latency);

    if (recording)
        moveTo (playPosition + length);
}

bool HistoryClock::moveTo (uint64_t position) noexcept
{
    extendTo (position);
    return playPosition.exchange (position) != position;
}

void HistoryClock::extendTo (uint64_t position) noexcept
{
    // A position past the maximum is ignored, not cut down to it.
    if (position > furthestPosition && position <= maximumPosition)
        furthestPosition = position;
}

void HistoryClock::setRecording (bool shouldRecord) noexcept
{
    latencyFill = 0;
    recording = shouldRecord;
}

uint64_t HistoryClock::getPlayPositionMs() const noexcept
{
    // At 48 kHz, position 48000 with 480 samples held back reads as 990 ms.
    return samplesToMs (subtractOrZero (playPosition, recording ? latencyFill.load() : 0));
}

uint64_t HistoryClock::getHistoryLengthMs() const noexcept
{
    return samplesToMs (subtractOrZero (furthestPosition, latency));
}

uint64_t HistoryClock::samplesToMs (uint64_t samples) const noexcept
{
    // Splitting off whole seconds keeps the products small: 72000 samples at 48 kHz give 1000 +
    // 500 ms.
    return samples / samplesPerSecond * 1000 + samples % samplesPerSecond * 1000 / samplesPerSecond;
}

} // namespace morva
