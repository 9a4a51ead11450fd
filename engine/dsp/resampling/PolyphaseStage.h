#pragma once

#include "engine/dsp/resampling/OctaveStage.h"

#include <vector>

namespace morva
{

/** The gentle half of the rate converter: a short filter between the doubled rate and any higher one.

    The band that has to survive ends at half a cycle per frame and its first image starts at one and a half, so
    ten frames of filter are enough.
*/
class PolyphaseStage
{
public:
    static constexpr KaiserLowPass lowPass { 1.0, 5 };

    static constexpr int delayFrames = lowPass.halfLength;
    static constexpr int blockFrames = OctaveStage::blockFrames;

    /** One of the two must be 2. If both are, the stage is a plain delay. */
    PolyphaseStage (int inputsPerFrame, int outputsPerFrame);

    /** Converts one block. */
    void process (const float* input, float* output);

    void reset();

private:
    struct Tap
    {
        /** Where in the rows this tap reads for the block's first frame. */
        size_t offset;
        float gain;
    };

    static constexpr size_t overlapFrames = 2 * delayFrames;
    static constexpr size_t rowLength = overlapFrames + blockFrames;

    std::vector<Tap> designTaps (double outputTime) const;
    void appendToRows (const float* input);
    void filterPhase (const std::vector<Tap>& taps, float* output) const;

    size_t numInputPhases, numOutputPhases;

    /** One row per input phase, so that a tap reads consecutive frames from consecutive addresses. */
    std::vector<float> rows;

    std::vector<std::vector<Tap>> tapsOfOutputPhase;
};

} // namespace morva
