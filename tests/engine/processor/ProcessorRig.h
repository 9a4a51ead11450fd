/*
 * Lets a test play the part of the host: it owns a processor, turns its parameters, feeds it audio
 * block by block and saves or restores its state. The rig is also the processor's play head, so
 * the public fields for the transport are what the processor reads through getPosition while a
 * block runs. A test may change them between blocks. Preparing is left to the test, since some
 * look at a processor that never was.
 */
#pragma once

#include "engine/processor/MorvaLimiterAudioProcessor.h"
#include "tests/support/Measurements.h"

namespace morva::test
{

/** A processor in a make-believe host with a transport. The host is one that supports re-metering, unless told. */
class ProcessorRig final : private juce::AudioPlayHead
{
public:
    explicit ProcessorRig (int hostType = juce::PluginHostType::Reaper,
                           juce::AudioProcessor::WrapperType wrapperType = juce::AudioProcessor::wrapperType_VST3)
        : processor (HostEnvironment { hostType, wrapperType })
    {
        processor.setPlayHead (this);
    }

    void prepare (double sampleRate = 48000.0, int announcedBlockSize = 512, int numChannels = 2)
    {
        // The size is kept for play, which a test may later set to something other than what was
        // announced. The channel layout and rate are in place before prepareToPlay, which may ask
        // for them.
        blockSize = announcedBlockSize;
        processor.setPlayConfigDetails (numChannels, numChannels, sampleRate, blockSize);
        processor.prepareToPlay (sampleRate, blockSize);
    }

    // The id must be one this processor has, as the result is dereferenced. TruePeak and
    // GainReduction therefore need a rig made for AAX.
    juce::RangedAudioParameter& getParameter (const char* id)
    {
        return *processor.getValueTreeState().getParameter (id);
    }
    float get (const char* id) { return getParameter (id).convertFrom0to1 (getParameter (id).getValue()); }
    // Takes the plain value and passes it on normalised, as a host would: a PreGain of 0 dB
    // travels as 0.5.
    void set (const char* id, float value)
    {
        getParameter (id).setValueNotifyingHost (getParameter (id).convertTo0to1 (value));
    }

    /** Twelve decibels of gain into a threshold of -1 dB. */
    void driveHard()
    {
        set (ParameterId::threshold, -1.0f);
        set (ParameterId::preGain, 12.0f);
    }

    void processBlock (Audio& block)
    {
        if (isHostBypassed)
            processor.processBlockBypassed (block, midi);
        else
            processor.processBlock (block, midi);

        // The time moves on only after the block, so that during it the position is that of its
        // first sample. Bypassed blocks count too, while a stopped host goes on sending audio at a
        // standing time.
        if (isPlaying)
            timeInSamples += block.getNumSamples();
    }

    /** Plays the audio in blocks of blockSize, and calls back with the number of each before it. */
    Audio play (Audio audio, const std::function<void (int blockNumber)>& beforeBlock = nullptr)
    {
        for (int start = 0, number = 0; start < audio.getNumSamples(); ++number)
        {
            if (beforeBlock != nullptr)
                beforeBlock (number);

            // With a blockSize of 512, 1200 samples go as 512, 512 and 176. The size is read anew
            // for each block, so beforeBlock may change it, but it must stay above zero for the
            // loop to advance.
            const auto length = std::min (blockSize, audio.getNumSamples() - start);
            // Refers to the samples of audio without copying them, so processing in place fills
            // the buffer that is returned.
            Audio block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start, length);
            processBlock (block);
            start += length;
        }

        return audio;
    }

    /** The live limiter, with its histories up to date. */
    std::shared_ptr<HistoryTruePeakBrickWallLimiter> getLimiter()
    {
        auto limiter = processor.getLimiter();
        limiter->flushHistory();
        return limiter;
    }

    int getLatency() const { return processor.getLatencySamples(); }

    juce::MemoryBlock save()
    {
        juce::MemoryBlock state;
        processor.getStateInformation (state);
        return state;
    }

    void restore (const juce::MemoryBlock& state)
    {
        processor.setStateInformation (state.getData(), (int) state.getSize());
    }

    MorvaLimiterAudioProcessor processor;
    int blockSize = 512;
    bool isPlaying = true;
    bool isHostBypassed = false;
    int64_t timeInSamples = 0;
    double editOriginSeconds = 0.0;

private:
    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setIsPlaying (isPlaying);
        info.setTimeInSamples (timeInSamples);
        info.setEditOriginTime (editOriginSeconds);
        return info;
    }

    juce::MidiBuffer midi;
};

/** A tone that starts and ends without a click. */
inline Audio fadedTone (double seconds, double levelDb, double sampleRate = 48000.0)
{
    // The fade lasts a fiftieth of a second, 960 samples at 48 kHz, so a tone has to be longer
    // than two of them to reach its full level.
    return withFades (sine ({ sampleRate, seconds }, 997.0, levelDb), (int) (sampleRate / 50));
}

} // namespace morva::test
