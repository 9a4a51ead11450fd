/*
 * Collects input of any length into blocks and hands out the previous block's result in step with
 * it. numCollected is the position in the input block and, scaled by the ratio, in outputBlock.
 * Once the input block is full, convertBlock() refills outputBlock through both filter stages.
 * numToDiscard drops the delay at the start, so a new, unrelated signal needs clear() first.
 */
#include "engine/dsp/resampling/RateConverter.h"

#include <algorithm>
#include <cmath>

namespace morva
{

namespace
{
int samplesPerFrame (double rate, double otherRate)
{
    // From 48000 to 192000, the source gives 0.25, rounded to 0 and raised to 1, and the
    // destination gives 4.
    return std::max (1, (int) std::lround (rate / otherRate));
}
} // namespace

RateConverter::RateConverter (double sourceRate, double destinationRate)
    : inputsPerFrame (samplesPerFrame (sourceRate, destinationRate)),
      outputsPerFrame (samplesPerFrame (destinationRate, sourceRate)),
      octaveStage (convertsUp() ? OctaveStage::Direction::up : OctaveStage::Direction::down),
      polyphaseStage (std::max (2, inputsPerFrame), std::max (2, outputsPerFrame)),
      inputBlock ((size_t) (blockFrames * inputsPerFrame)),
      doubledRateBlock ((size_t) (blockFrames * 2)),
      outputBlock ((size_t) (blockFrames * outputsPerFrame))
{
}

int RateConverter::process (const float* input, int numSamples, float* output)
{
    if (passesThrough())
    {
        std::copy_n (input, numSamples, output);
        return numSamples;
    }

    const auto blockLength = (int) inputBlock.size();
    int numWritten = 0;

    for (int numRead = 0; numRead < numSamples;)
    {
        const auto length = std::min (numSamples - numRead, blockLength - numCollected);
        std::copy_n (input + numRead, length, inputBlock.begin() + numCollected);

        // Must come before convertBlock(), which overwrites the result still being handed out.
        numWritten += handOut (getMaxOutputLength (numCollected), getMaxOutputLength (numCollected + length),
                               output + numWritten);
        numRead += length;
        numCollected += length;

        if (numCollected == blockLength)
            convertBlock();
    }

    return numWritten;
}

void RateConverter::clear()
{
    octaveStage.reset();
    polyphaseStage.reset();
    numCollected = 0;
    // The old outputBlock needs no clearing: the 805 frames discarded here outlast its 576.
    numToDiscard = latencyFrames * outputsPerFrame;
}

int RateConverter::getInputLengthBeforeOutput() const
{
    return passesThrough() ? 0 : latencyFrames * inputsPerFrame;
}

int RateConverter::getMaxOutputLength (int inputLength) const
{
    // Rounds up, so going down by 4 the first of every four inputs brings the output: 0 inputs
    // give 0, 1 to 4 give 1, and 5 give 2.
    return (inputLength * outputsPerFrame + inputsPerFrame - 1) / inputsPerFrame;
}

int RateConverter::handOut (int begin, int end, float* output)
{
    const auto numDiscarded = std::min (numToDiscard, end - begin);
    numToDiscard -= numDiscarded;

    std::copy (outputBlock.begin() + begin + numDiscarded, outputBlock.begin() + end, output);
    return end - begin - numDiscarded;
}

void RateConverter::convertBlock()
{
    // Both directions meet at twice the lower rate. At a ratio of 2 the polyphase stage still runs
    // as a delay, so the latency in frames is the same for every converting ratio.
    if (convertsUp())
    {
        octaveStage.process (inputBlock.data(), doubledRateBlock.data());
        polyphaseStage.process (doubledRateBlock.data(), outputBlock.data());
    }
    else
    {
        polyphaseStage.process (inputBlock.data(), doubledRateBlock.data());
        octaveStage.process (doubledRateBlock.data(), outputBlock.data());
    }

    numCollected = 0;
}

} // namespace morva
