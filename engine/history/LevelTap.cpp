#include "engine/history/LevelTap.h"

#include "engine/dsp/Decibels.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace morva
{

namespace
{
float measurePeakDb (const float* samples, int numSamples)
{
    const auto range = juce::FloatVectorOperations::findMinAndMax (samples, numSamples);
    return gainToDecibels (std::max (std::abs (range.getStart()), std::abs (range.getEnd())));
}

float measureGainReductionDb (const float* gains, int numSamples)
{
    const auto lowest = juce::FloatVectorOperations::findMinimum (gains, numSamples);
    return std::abs (gainToDecibels (std::clamp (lowest, 0.0f, 1.0f)));
}
} // namespace

LevelTap::LevelTap (Measure whatToMeasure, const Settings& tapSettings)
    : MeterSeries (tapSettings.numChannels, tapSettings.numRecentValues),
      measure (whatToMeasure),
      settings (tapSettings),
      blocks (settings.stepLength * settings.oversamplingFactor, settings.numChannels),
      channelsAfterMove (static_cast<size_t> (std::max (0, settings.numChannels)))
{
    blocks.addCallback ([this] (int numSamples, const float* const* signal) { measureStep (numSamples, signal); });
}

void LevelTap::process (int numSamples, const float* const* signal, bool isRecording)
{
    recording = isRecording;

    if (samplesUntilMove <= 0 || samplesUntilMove > numSamples)
    {
        if (samplesUntilMove > 0)
            samplesUntilMove -= std::max (0, numSamples);

        blocks.process (numSamples, signal);
        return;
    }

    const auto fromTheOldPlace = static_cast<int> (samplesUntilMove);
    blocks.process (fromTheOldPlace, signal);
    moveNow (movePosition, samplesToDropAfterMove);

    for (size_t channel = 0; channel < channelsAfterMove.size(); ++channel)
        channelsAfterMove[channel] = signal[channel] + fromTheOldPlace;

    blocks.process (numSamples - fromTheOldPlace, channelsAfterMove.data());
}

void LevelTap::moveTo (uint64_t newPosition)
{
    moveNow (newPosition, 0);
}

void LevelTap::moveTo (uint64_t newPosition, int64_t samplesFromTheOldPlace)
{
    if (samplesFromTheOldPlace <= 0)
        return moveNow (newPosition, 0);

    // What was played at the place of a move not yet reached is too short to be worth a step: it is dropped.
    samplesToDropAfterMove = samplesUntilMove > 0 ? samplesFromTheOldPlace - samplesUntilMove : 0;
    samplesUntilMove = samplesUntilMove > 0 ? samplesUntilMove : samplesFromTheOldPlace;
    movePosition = newPosition;
}

void LevelTap::moveNow (uint64_t newPosition, int64_t samplesToDrop)
{
    // A step that the old place completed is still its own, even if the adapter hasn't handed it over yet.
    blocks.deliverCompletedBlock();
    samplesUntilMove = 0;

    const auto stepLength = static_cast<uint64_t> (settings.stepLength);
    const auto toNextStep = (stepLength - newPosition % stepLength) % stepLength;

    position = newPosition + toNextStep;
    blocks.setSkip (static_cast<int> (toNextStep) * settings.oversamplingFactor + static_cast<int> (samplesToDrop));
}

void LevelTap::measureStep (int numSamples, const float* const* signal)
{
    if (recording)
        position += static_cast<uint64_t> (settings.stepLength);

    auto overallDb = minusInfinityDb;

    for (int channel = 0; channel < settings.numChannels; ++channel)
    {
        const auto valueDb = measure == Measure::peak ? measurePeakDb (signal[channel], numSamples)
                                                      : measureGainReductionDb (signal[channel], numSamples);
        pushChannel (channel, valueDb);
        overallDb = std::max (overallDb, valueDb);
    }

    if (measure == Measure::peak && overallDb < settings.floorDb)
        overallDb = minusInfinityDb;

    push ({ position, overallDb, recording });

    if (onStep != nullptr)
        onStep (position);
}

} // namespace morva
