#pragma once

#include "engine/history/HistoryVector.h"
#include "tests/support/Measurements.h"

#include <gtest/gtest.h>

namespace morva::test
{

/** Sends a signal through process (numSamples, channels) block by block, and returns the samples that it says it
    produced, end to end. beforeBlock is given the index of each block. */
template <typename Process>
Audio stream (Audio signal, int blockSize, Process&& process, const std::function<void (int)>& beforeBlock = nullptr)
{
    Audio output (signal.getNumChannels(), signal.getNumSamples());
    int numProduced = 0;

    for (int start = 0; start < signal.getNumSamples(); start += blockSize)
    {
        if (beforeBlock != nullptr)
            beforeBlock (start / blockSize);

        const auto length = std::min (blockSize, signal.getNumSamples() - start);
        Audio block (signal.getArrayOfWritePointers(), signal.getNumChannels(), start, length);
        const int produced = process (length, block.getArrayOfWritePointers());

        for (int channel = 0; channel < signal.getNumChannels(); ++channel)
            std::copy_n (block.getReadPointer (channel), produced, output.getWritePointer (channel) + numProduced);

        numProduced += produced;
    }

    return slice (output, 0, numProduced);
}

/** A processor's process (numSamples, channels), as a callable for stream(). */
template <typename Processor>
auto through (Processor& processor)
{
    return [&processor] (int numSamples, float* const* channels) { return processor.process (numSamples, channels); };
}

/** The largest difference between two neighbouring samples of the first channel: a click stands out by it. */
inline float largestStep (const Audio& signal)
{
    auto largest = 0.0f;

    for (int i = 1; i < signal.getNumSamples(); ++i)
        largest = std::max (largest, std::abs (signal.getSample (0, i) - signal.getSample (0, i - 1)));

    return largest;
}

/** What a broken source upstream may send: none of it is a signal, and one sample must not leave a trace. */
inline const float invalidSamples[] = { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                        1.0e30f };

/** The signal with one of its samples, on the first channel, replaced. */
inline Audio withSample (Audio signal, int index, float sample)
{
    signal.setSample (0, index, sample);
    return signal;
}

inline float valueAt (const HistoryVector& history, int64_t ms)
{
    return history.getValueAt (history.getIndexForTime (ms, 0.0f));
}

} // namespace morva::test
