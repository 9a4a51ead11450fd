#pragma once

namespace morva
{

/** Moves the output from one signal path to another without a click or a gap.

    The owner runs both paths on the same input for as long as the switch lasts. Once the incoming path has produced
    50 ms of signal unheard, one block fades over to it. Audio thread only.
*/
class PathSwitch
{
public:
    /** Whether the block that completes the 50 ms fades over at once, or only the one after it. */
    enum class RunIn
    {
        countedBeforeEachBlock,
        countedWithEachBlock
    };

    explicit PathSwitch (double sampleRate, RunIn runInCounting = RunIn::countedBeforeEachBlock) noexcept;

    /** Call for every block of a switch. True for its first block, before which the incoming path must be emptied. */
    bool begin() noexcept;

    /** Calls the switch off, so that the next one starts afresh. */
    void reset() noexcept;

    /** Counts a block of both paths. Returns true if it was faded over in heard, which ends the switch. */
    bool process (float* const* heard, const float* const* incoming, int numChannels, int heardCount,
                  int incomingCount) noexcept;

private:
    int runInLength;
    int fadeLength;
    RunIn runIn;
    bool isSwitching = false;
    int switchSampleCount = 0;
};

} // namespace morva
