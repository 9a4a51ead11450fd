/*
 * Convolves in the time domain, with one list of taps for each place that an output can have
 * within a frame. The constructor designs the lists. process() then sorts the interleaved input
 * into rows by phase and runs each list over the whole block. The last ten frames of every row
 * carry over to the next call, so blocks must arrive in signal order until reset() clears them.
 */
#include "engine/dsp/resampling/PolyphaseStage.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace morva
{

namespace
{
/** Taps this small are the zeros of the sinc, about half of all taps at even ratios. */
constexpr double negligibleGain = 1.0e-12;

/** The sums of this many frames fit the vector registers of any x86-64 processor. */
constexpr size_t framesPerBatch = 32;

// filterPhase() works in whole batches, 18 to a block of 576 frames. A remainder would make the
// last batch read past its row and write past the output block.
static_assert (PolyphaseStage::blockFrames % framesPerBatch == 0);
} // namespace

PolyphaseStage::PolyphaseStage (int inputsPerFrame, int outputsPerFrame)
    : numInputPhases ((size_t) inputsPerFrame),
      numOutputPhases ((size_t) outputsPerFrame),
      rows (numInputPhases * rowLength)
{
    // With 4 outputs per frame, phase 3 is designed for time 5 + 3/4 = 5.75.
    for (int phase = 0; phase < outputsPerFrame; ++phase)
        tapsOfOutputPhase.push_back (designTaps (delayFrames + (double) phase / outputsPerFrame));
}

void PolyphaseStage::process (const float* input, float* output)
{
    appendToRows (input);

    for (size_t phase = 0; phase < numOutputPhases; ++phase)
        filterPhase (tapsOfOutputPhase[phase], output + phase);
}

void PolyphaseStage::reset()
{
    std::fill (rows.begin(), rows.end(), 0.0f);
}

std::vector<PolyphaseStage::Tap> PolyphaseStage::designTaps (double outputTime) const
{
    std::vector<Tap> taps;

    for (size_t frame = 0; frame <= overlapFrames; ++frame)
    {
        for (size_t phase = 0; phase < numInputPhases; ++phase)
        {
            const auto inputTime = (double) frame + (double) phase / (double) numInputPhases;
            // The response has area 1 over time in frames, so each of a frame's inputs gets its
            // share of that.
            const auto gain = lowPass.getResponseAt (outputTime - inputTime) / (double) numInputPhases;

            // Rows are 586 floats long, so frame 3 of phase 1 has offset 589.
            if (std::abs (gain) > negligibleGain)
                taps.push_back ({ phase * rowLength + frame, (float) gain });
        }
    }

    // Summed from the smallest up, few of the additions round at the signal's full level.
    std::stable_sort (taps.begin(), taps.end(), [] (Tap a, Tap b) { return std::abs (a.gain) < std::abs (b.gain); });
    return taps;
}

void PolyphaseStage::appendToRows (const float* input)
{
    for (size_t phase = 0; phase < numInputPhases; ++phase)
    {
        auto* row = rows.data() + phase * rowLength;
        auto* newest = std::copy_n (row + blockFrames, overlapFrames, row);

        // With 4 inputs per frame, frame 2 of phase 1 comes from input[9].
        for (size_t frame = 0; frame < blockFrames; ++frame)
            newest[frame] = input[frame * numInputPhases + phase];
    }
}

void PolyphaseStage::filterPhase (const std::vector<Tap>& taps, float* output) const
{
    for (size_t start = 0; start < blockFrames; start += framesPerBatch)
    {
        std::array<float, framesPerBatch> sums {};

        // Each tap covers the whole batch before the next one starts, which keeps every frame's
        // additions in the sorted order.
        for (const auto& tap : taps)
        {
            const auto* samples = rows.data() + tap.offset + start;

            for (size_t i = 0; i < framesPerBatch; ++i)
                sums[i] += tap.gain * samples[i];
        }

        // The phases interleave: process() has already moved output to this phase's first slot.
        for (size_t i = 0; i < framesPerBatch; ++i)
            output[(start + i) * numOutputPhases] = sums[i];
    }
}

} // namespace morva
