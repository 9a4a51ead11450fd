/*
 * Turns a weighted signal into momentary and short-term loudness. The signal is cut into blocks of
 * one history step, and each block's channel-weighted mean square goes into a ring of powers. Two
 * countdowns decide when a series gets a new point, which averages the latest powers over that
 * series' window. Both windows read the same ring, which is as long as the longer of them.
 */
#include "dormant/processing/LoudnessTap.h"

#include "dormant/processing/LoudnessGates.h"
#include "dormant/processing/SignalMath.h"
#include "engine/dsp/Decibels.h"

#include <array>

namespace morva
{

float getChannelWeight (int channelType)
{
    constexpr float front = 1.0f, surround = 1.41f, ignored = 0.0f;
    constexpr std::array weights { front,    front,    front, front, surround, surround, surround, surround,
                                   surround, surround, front, front, surround, ignored,  surround, surround };

    // A negative type becomes a huge index and so ends up ignored, like one past the table.
    const auto index = static_cast<size_t> (channelType);
    return index < weights.size() ? weights[index] : ignored;
}

LoudnessTap::LoudnessTap (const ProcessorSettings& settings, const std::vector<int>& channelTypes,
                          Window momentaryWindow, Window shortTermWindow)
    : momentary (0, settings.numRecentValues),
      shortTerm (0, settings.numRecentValues),
      floorDb (settings.floorDb),
      momentarySteps (millisecondsToSteps (momentaryWindow.lengthMs)),
      shortTermSteps (millisecondsToSteps (shortTermWindow.lengthMs)),
      blocks (HistoryVector::getStepLength (settings.sampleRate), settings.numChannels),
      blockPowers (static_cast<size_t> (std::max (momentarySteps, shortTermSteps)), 0.0),
      momentaryCountdown (momentaryWindow.intervalMs),
      shortTermCountdown (shortTermWindow.intervalMs)
{
    for (const auto type : channelTypes)
        channelWeights.push_back (getChannelWeight (type));

    // Leaves exactly one weight per channel: surplus types are dropped, and channels without one
    // get zero. The loop in onLoudnessBlock relies on this to stay within the signal's channels.
    channelWeights.resize (static_cast<size_t> (settings.numChannels), 0.0f);
    blocks.addCallback ([this] (int length, const float* const* signal) { onLoudnessBlock (length, signal); });
}

void LoudnessTap::process (int numSamples, const float* const* weightedSignal, bool isRecording)
{
    // Set before the blocks are processed, as onLoudnessBlock reads it.
    recording = isRecording;
    blocks.process (numSamples, weightedSignal);
}

void LoudnessTap::onLoudnessBlock (int blockLength, const float* const* signal)
{
    // Position, powers and countdowns all stand still while not recording, so the next recorded
    // block continues where the last one ended.
    if (! recording)
        return;

    position += static_cast<uint64_t> (blockLength);
    auto energy = 0.0;

    for (size_t channel = 0; channel < channelWeights.size(); ++channel)
        energy += channelWeights[channel] * getSumOfSquares (signal[channel], blockLength);

    // The ring is full from the start, so each push drops the oldest power. It has to come before
    // the countdowns, or a point would miss the block it ends with.
    blockPowers.push_back (energy / blockLength);

    if (momentaryCountdown.advance())
        momentary.push (measureLatest (momentarySteps));

    if (shortTermCountdown.advance())
        shortTerm.push (measureLatest (shortTermSteps));
}

MeterPoint LoudnessTap::measureLatest (int numSteps) const
{
    // Averages powers, not decibels. The initial 0.0 keeps the sum in double; an integer zero
    // would truncate every step.
    const auto loudness =
        powerToLoudness (std::accumulate (blockPowers.end() - numSteps, blockPowers.end(), 0.0) / numSteps);
    return { position, silenceBelow (floorDb, loudness) };
}

} // namespace morva
