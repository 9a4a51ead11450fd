/*
 * Turns a signal into RMS levels by summing squares over whole history steps and keeping the
 * latest sums of each channel in a sliding window. The block adapter cuts the signal into steps
 * and calls onRmsBlock(), which reads the recording flag that process() has just set. At the end
 * of an interval, pushLevels() averages what the windows hold.
 */
#include "dormant/processing/RmsTap.h"

#include "dormant/processing/SignalMath.h"
#include "engine/dsp/Decibels.h"

namespace morva
{

RmsTap::RmsTap (const ProcessorSettings& settings, int windowMs, int intervalMs)
    : MeterSeries (settings.numChannels, settings.numRecentValues),
      floorDb (settings.floorDb),
      blocks (HistoryVector::getStepLength (settings.sampleRate), settings.numChannels),
      countdown (intervalMs)
{
    for (int channel = 0; channel < settings.numChannels; ++channel)
        sumsOfSquares.emplace_back (static_cast<size_t> (millisecondsToSteps (windowMs)));

    blocks.addCallback ([this] (int blockLength, const float* const* signal) { onRmsBlock (blockLength, signal); });
}

void RmsTap::process (int numSamples, const float* const* signal, bool isRecording)
{
    recording = isRecording;
    blocks.process (numSamples, signal);
}

void RmsTap::moveTo (uint64_t newPosition) noexcept
{
    // With steps of 960 samples, a new position of 1000 gives 1920 and a skip of 920.
    position = roundUpToStep (newPosition, static_cast<uint64_t> (blocks.getBlockLength()));
    blocks.setSkip (static_cast<int> (position - newPosition));
    clearWindow();
}

void RmsTap::onRmsBlock (int blockLength, const float* const* signal)
{
    if (! recording)
        return;

    // Advanced first, so a level carries the position at the end of its step.
    position += static_cast<uint64_t> (blockLength);

    // Other threads only raise the flag; the windows themselves are emptied here, where they are
    // also filled.
    if (clearRmsWindow.exchange (false))
        for (auto& window : sumsOfSquares)
            window.clear();

    for (size_t channel = 0; channel < sumsOfSquares.size(); ++channel)
        sumsOfSquares[channel].push_back (getSumOfSquares (signal[channel], blockLength));

    if (countdown.advance())
        pushLevels (blockLength);
}

void RmsTap::pushLevels (int blockLength)
{
    auto overallDb = minusInfinityDb;

    for (int channel = 0; channel < getNumChannels(); ++channel)
    {
        const auto& window = sumsOfSquares[static_cast<size_t> (channel)];
        const auto numSamples = static_cast<double> (window.size()) * blockLength;
        const auto meanSquare = std::accumulate (window.begin(), window.end(), 0.0) / numSamples;
        const auto levelDb = gainToDecibels (static_cast<float> (std::sqrt (meanSquare)));

        pushChannel (channel, levelDb);
        overallDb = std::max (overallDb, levelDb);
    }

    // Channel levels go out from a partly filled window, but the overall one waits: 300 ms make 15
    // steps of 20 ms, so it can't come before the 15th. The windows fill together, so the first
    // speaks for all.
    if (sumsOfSquares.front().full())
        push ({ position, silenceBelow (floorDb, overallDb) });
}

} // namespace morva
