/*
 * Counts the incoming path's samples block by block, crossfades in the first block that follows a
 * long enough run-in and is no shorter than the heard one, and then resets itself for the next
 * switch.
 */
#include "engine/dsp/PathSwitch.h"

#include "engine/dsp/Crossfade.h"

#include <utility>

namespace morva
{

namespace
{
constexpr double runInSeconds = 0.05;
constexpr double fadeSeconds = 0.02;
} // namespace

PathSwitch::PathSwitch (double sampleRate, RunIn runInCounting) noexcept
    : runInLength (static_cast<int> (sampleRate * runInSeconds)),
      fadeLength (static_cast<int> (sampleRate * fadeSeconds)),
      runIn (runInCounting)
{
}

bool PathSwitch::begin() noexcept
{
    return ! std::exchange (isSwitching, true);
}

void PathSwitch::reset() noexcept
{
    isSwitching = false;
    switchSampleCount = 0;
}

bool PathSwitch::process (float* const* heard, const float* const* incoming, int numChannels, int heardCount,
                          int incomingCount) noexcept
{
    // A path that was emptied on the way is filling its latency again, and would be heard as a gap.
    const auto isIncomingWhole = incomingCount > 0 && incomingCount >= heardCount;
    // At 48 kHz the run-in is 2400 samples. With blocks of 480, the count before the block first
    // exceeds that at the seventh block, and the count including it at the sixth.
    const auto countBefore = std::exchange (switchSampleCount, switchSampleCount + incomingCount);
    const auto count = runIn == RunIn::countedWithEachBlock ? switchSampleCount : countBefore;

    // A block that is too short has still been counted, so it only puts the fade off to a later
    // one.
    if (count <= runInLength || ! isIncomingWhole)
        return false;

    crossfadeInto (heard, incoming, numChannels, heardCount, incomingCount, fadeLength);
    reset();
    return true;
}

} // namespace morva
