#pragma once

#include "engine/dsp/resampling/OctaveStage.h"
#include "engine/dsp/resampling/PolyphaseStage.h"

#include <vector>

namespace morva
{

/** Converts one channel up or down by a whole ratio, with linear phase.

    The filters work on fixed blocks. While one block of input is being collected, the result of the previous one is
    handed out at the same pace, so the output flows steadily however the input is cut up.

    Allocates only when constructed. For one thread at a time.
*/
class RateConverter
{
public:
    /** The higher rate must be close to a whole multiple of the lower. Equal rates pass straight through. */
    RateConverter (double sourceRate, double destinationRate);

    /** Returns the number of samples written, which is at most getMaxOutputLength (numSamples).
        The first sample ever written belongs to the same instant as the first sample read.
    */
    int process (const float* input, int numSamples, float* output);

    /** Forgets all input, as if newly constructed. */
    void clear();

    /** The number of input samples that are taken without any output. */
    int getInputLengthBeforeOutput() const;

    int getMaxOutputLength (int inputLength) const;

private:
    static constexpr int blockFrames = OctaveStage::blockFrames;
    static constexpr int latencyFrames = blockFrames + OctaveStage::delayFrames + PolyphaseStage::delayFrames;

    bool passesThrough() const { return inputsPerFrame == outputsPerFrame; }
    bool convertsUp() const { return inputsPerFrame < outputsPerFrame; }

    int handOut (int begin, int end, float* output);
    void convertBlock();

    /** A frame lasts one sample of the lower rate, so one of these is 1 and the other is the ratio. */
    int inputsPerFrame, outputsPerFrame;

    OctaveStage octaveStage;
    PolyphaseStage polyphaseStage;
    std::vector<float> inputBlock, doubledRateBlock, outputBlock;

    int numCollected = 0;

    /** Output still to come that lies before the first input sample. */
    int numToDiscard = latencyFrames * outputsPerFrame;
};

} // namespace morva
