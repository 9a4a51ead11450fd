/*
 * Cuts a signal into blocks of one history step and turns each into a dB value per channel and one
 * overall, which go to the MeterSeries queues. process() feeds the block adapter, which calls
 * measureStep() back with a full block. A move or a change of recording can lie some samples
 * ahead: scheduleChange() parks it, process() splits its input where it falls due, and changeNow()
 * carries it out there and realigns the blocks to the grid of steps. One change at most is
 * pending, and later scheduled ones are merged into it.
 */
#include "engine/history/LevelTap.h"

#include "engine/dsp/Decibels.h"
#include "engine/history/HistoryVector.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace morva
{

namespace
{
float measurePeakDb (const float* samples, int numSamples)
{
    // The two extremes suffice, as the largest magnitude belongs to either the lowest or the
    // highest sample.
    const auto range = juce::FloatVectorOperations::findMinAndMax (samples, numSamples);
    return gainToDecibels (std::max (std::abs (range.getStart()), std::abs (range.getEnd())));
}

float measureGainReductionDb (const float* gains, int numSamples)
{
    // The lowest gain is the deepest reduction: 0.5 gives about 6 dB. A gain above unity is
    // clamped to 1 and counts as no reduction.
    const auto lowest = juce::FloatVectorOperations::findMinimum (gains, numSamples);
    return std::abs (gainToDecibels (std::clamp (lowest, 0.0f, 1.0f)));
}
} // namespace

LevelTap::LevelTap (Measure whatToMeasure, const Settings& tapSettings)
    : MeterSeries (tapSettings.numChannels, tapSettings.numRecentValues),
      measure (whatToMeasure),
      settings (tapSettings),
      blocks (settings.stepLength * settings.oversamplingFactor, settings.numChannels),
      channelsAfterChange (static_cast<size_t> (std::max (0, settings.numChannels)))
{
    blocks.addCallback ([this] (int numSamples, const float* const* signal) { measureStep (numSamples, signal); });
}

void LevelTap::process (int numSamples, const float* const* signal, std::optional<bool> isRecording)
{
    if (isRecording.has_value())
        recording = *isRecording;

    // A change due exactly at the end of the input is not left for the next call: with 512 samples
    // to go and 512 coming in, it is made below, after the last of them.
    if (samplesUntilChange <= 0 || samplesUntilChange > numSamples)
    {
        if (samplesUntilChange > 0)
            samplesUntilChange -= std::max (0, numSamples);

        blocks.process (numSamples, signal);
        return;
    }

    const auto fromBefore = static_cast<int> (samplesUntilChange);
    blocks.process (fromBefore, signal);
    changeNow (pendingPosition, pendingRecording, samplesToDropAfterChange);

    for (size_t channel = 0; channel < channelsAfterChange.size(); ++channel)
        channelsAfterChange[channel] = signal[channel] + fromBefore;

    blocks.process (numSamples - fromBefore, channelsAfterChange.data());
}

void LevelTap::moveTo (uint64_t newPosition)
{
    // An immediate move discards the pending one, but takes over the recording state that it would
    // have brought.
    changeNow (newPosition, samplesUntilChange > 0 ? pendingRecording : recording, 0);
}

void LevelTap::moveTo (uint64_t newPosition, int64_t samplesFromBefore)
{
    scheduleChange (newPosition, samplesUntilChange > 0 ? pendingRecording : recording, samplesFromBefore);
}

void LevelTap::setRecording (bool shouldRecord, uint64_t startPosition, int64_t samplesFromBefore)
{
    // A start realigns: while stopped, the steps went on being cut at whatever place the transport stood.
    scheduleChange (shouldRecord ? std::optional (startPosition) : std::nullopt, shouldRecord, samplesFromBefore);
}

void LevelTap::scheduleChange (std::optional<uint64_t> newPosition, bool shouldRecord, int64_t samplesFromBefore)
{
    if (samplesFromBefore <= 0)
        return changeNow (newPosition, shouldRecord, 0);

    if (samplesUntilChange <= 0)
    {
        samplesUntilChange = samplesFromBefore;
        pendingPosition = newPosition;
        samplesToDropAfterChange = 0;
    }
    else if (newPosition.has_value() || pendingPosition.has_value())
    {
        // What was played since the pending change is too short to be worth a step.
        samplesToDropAfterChange = samplesFromBefore - samplesUntilChange;
        // samplesUntilChange stays as it was. With 100 samples to go and a second change after
        // 250, the merged change comes after 100 and drops the 150 that follow.
        pendingPosition = newPosition.has_value() ? newPosition : pendingPosition;
    }

    pendingRecording = shouldRecord;
}

void LevelTap::changeNow (std::optional<uint64_t> newPosition, bool shouldRecord, int64_t samplesToDrop)
{
    // A step that was completed before the change is measured as before it, even if not handed over yet.
    blocks.deliverCompletedBlock();
    samplesUntilChange = 0;
    recording = shouldRecord;

    if (! newPosition.has_value())
        return;

    // With steps of 960, a move to 1000 sets the position to 1920 and skips 920 host samples,
    // which are 3680 of the tapped signal at a factor of 4. samplesToDrop already counts tapped
    // samples, so it is not multiplied.
    position = roundUpToStep (*newPosition, static_cast<uint64_t> (settings.stepLength));
    blocks.setSkip (static_cast<int> (position - *newPosition) * settings.oversamplingFactor
                    + static_cast<int> (samplesToDrop));
}

void LevelTap::measureStep (int numSamples, const float* const* signal)
{
    // Advancing before the push makes the position the end of the measured step.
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

    // The floor applies to the overall value only; the channels have been pushed as measured.
    if (measure == Measure::peak)
        overallDb = silenceBelow (settings.floorDb, overallDb);

    push ({ position, overallDb, recording });

    if (onStep != nullptr)
        onStep (position);
}

} // namespace morva
