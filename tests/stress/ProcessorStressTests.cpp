/*
 * Plays random blocks through three processors, one audio thread for each, while control threads
 * change their parameters, bypasses, limiter, state and transport, and the message thread opens
 * and closes editors. The shared counters pace it: played blocks release the next step of a
 * control and the closing of an editor, and opened editors release more audio. When the audio
 * threads are done, everything is joined, and each instance is brought to rest and measured for
 * latency, transparency and ceiling. One seed feeds the random engines, but the threads still
 * interleave differently from run to run.
 */
#include "engine/processor/MorvaLimiterAudioProcessor.h"
#include "tests/support/Measurements.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/TestWindow.h"

#include <gmock/gmock.h>

#include <atomic>
#include <cstdlib>
#include <random>
#include <thread>

namespace morva::test
{
namespace
{

/** MORVA_STRESS_SEED replaces it, to run another sequence or to repeat one that failed. */
constexpr unsigned defaultSeed = 20261230;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// Instrumented code runs far slower, so the three instances play 1,500 blocks together here
// instead of 18,000.
constexpr int blocksPerInstance = 500;
#else
constexpr int blocksPerInstance = 6000;
#endif

// Also the number of audio threads that isFinished() waits for, so the test must add exactly one
// for each instance.
constexpr int numInstances = 3;
constexpr int leastEditorOpenings = 10;
constexpr int longestBlock = 4096;

// The settings that the controls come to rest at, and the margins of the ceiling that the hosted tests measure.
constexpr double restingRate = 48000.0;
constexpr int restingBlockSize = 512;
constexpr float restingThresholdDb = -6.0f;
constexpr double musicOvershootDb = 0.15;
constexpr double deepestLimitingDb = 0.2;

unsigned getSeed()
{
    const auto* const text = std::getenv ("MORVA_STRESS_SEED");
    // Text that doesn't begin with a number is read as seed 0, not as the default.
    return text != nullptr ? static_cast<unsigned> (std::strtoul (text, nullptr, 10)) : defaultSeed;
}

/** A transport that other threads stop, start and move, and that a played block moves on. */
class SharedPlayHead final : public juce::AudioPlayHead
{
public:
    juce::Optional<PositionInfo> getPosition() const override
    {
        // The two atomics are read one after the other, so a position may pair the playing flag
        // from before another thread's change with the time from after it.
        PositionInfo info;
        info.setIsPlaying (isPlaying);
        info.setTimeInSamples (timeInSamples);
        return info;
    }

    void advance (int numSamples)
    {
        // The addition is atomic, so a jump by another thread just before it is kept and then
        // moved on by the block. A stop that comes after the check still lets this block count.
        if (isPlaying)
            timeInSamples += numSamples;
    }

    std::atomic<bool> isPlaying { true };
    std::atomic<int64_t> timeInSamples { 0 };
};

/** One plug-in in a host that re-meters, so that its state carries its history. */
struct Instance
{
    // The processor keeps this address, so an instance has to stay where it was made.
    Instance() { processor.setPlayHead (&playHead); }

    void prepare (double sampleRate, int blockSize)
    {
        // Runs on the thread that also plays the instance, so it can't overlap one of its blocks.
        // The play configuration comes before prepareToPlay() because it sets the rate that
        // getSampleRate() later returns.
        processor.releaseResources();
        processor.setPlayConfigDetails (2, 2, sampleRate, blockSize);
        processor.prepareToPlay (sampleRate, blockSize);
    }

    void process (Audio& block)
    {
        if (isHostBypassed)
            processor.processBlockBypassed (block, midi);
        else
            processor.processBlock (block, midi);

        // Moved on only after the block, so that the processor sees the time of the block's first
        // sample while it works.
        playHead.advance (block.getNumSamples());
    }

    /** Plays the whole signal in the announced block size, and returns what came out. */
    Audio play (Audio audio)
    {
        for (int start = 0; start < audio.getNumSamples(); start += restingBlockSize)
        {
            // Refers to the memory of `audio` instead of copying it, so the output replaces the
            // input there. The last block takes what is left: 1,200 samples go as 512, 512 and
            // 176.
            Audio block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start,
                         std::min (restingBlockSize, audio.getNumSamples() - start));
            process (block);
        }

        return audio;
    }

    // Declared before the processor, and so destroyed after it, because the processor points to
    // it.
    SharedPlayHead playHead;
    MorvaLimiterAudioProcessor processor { HostEnvironment { juce::PluginHostType::Reaper,
                                                             juce::AudioProcessor::wrapperType_VST3 } };
    std::atomic<bool> isHostBypassed { false };
    std::atomic<int64_t> numInvalidOutputs { 0 };
    juce::MidiBuffer midi;
};

/** Runs each control until every audio thread has played its blocks, and lets the audio get on between its steps. */
class Stress
{
public:
    explicit Stress (unsigned seedToUse) : seed (seedToUse) {}

    template <typename Step>
    void addControl (Step step)
    {
        // The engine belongs to this thread alone. Its seed counts the threads added before it, so
        // the order of the calls matters: after three audio threads, the first control gets seed +
        // 1003. The step is copied, but whatever it refers to must live until join().
        threads.emplace_back (
            [this, step, random = std::mt19937 (seed + static_cast<unsigned> (threads.size()) + 1000u)]() mutable
            {
                // The next step waits until three more blocks have been played since the count
                // last seen, which may be past its target: after a return of 10, it waits for 13.
                for (int passed = 0; ! isFinished(); passed = awaitBlocks (passed + 3))
                    step (random);
            });
    }

    void addAudio (Instance& instance, const Audio& source, unsigned index)
    {
        threads.emplace_back ([this, &instance, &source, index] { playAudio (instance, source, index); });
    }

    bool isFinished() const { return numAudioThreadsDone == numInstances; }
    int getBlocksPlayed() const { return numBlocksPlayed; }

    /** The audio waits for the editors, so that however slowly they open, they keep opening all along. */
    void noteEditorOpened() { ++numEditorsOpened; }

    void join()
    {
        // Has to run before this object is destroyed, since destroying a std::thread that is still
        // joinable terminates the program.
        for (auto& thread : threads)
            thread.join();
    }

private:
    int awaitBlocks (int target) const
    {
        // Once the audio is finished no more blocks come, so a target beyond the last one must not
        // be waited for.
        while (numBlocksPlayed < target && ! isFinished())
            std::this_thread::yield();

        return numBlocksPlayed;
    }

    void playAudio (Instance& instance, const Audio& source, unsigned index)
    {
        std::mt19937 random (seed + index);
        const auto pick = [&] (auto options) { return options[random() % options.size()]; };

        Audio buffer (2, longestBlock);
        int announced = 512;
        instance.prepare (48000.0, announced);

        // The shared count goes up only after a block has been played and checked.
        for (int number = 0; number < blocksPerInstance; ++number, ++numBlocksPlayed)
        {
            // With 6,000 blocks, block 0 passes at once, blocks 1 to 600 need one opened editor,
            // block 601 needs two, and the last needs ten. The message thread must keep opening
            // editors, or the audio waits here for good.
            while (numEditorsOpened * blocksPerInstance < number * leastEditorOpenings)
                std::this_thread::yield();

            // About one block in 40 comes after a new preparation, with a newly drawn block size
            // and, half the time, a newly drawn sample rate.
            if (random() % 40 == 0)
            {
                announced = pick (std::array { 32, 256, 512, 1000, 2048 });
                instance.prepare (random() % 2 == 0 ? pick (std::array { 44100.0, 48000.0, 96000.0 })
                                                    : instance.processor.getSampleRate(),
                                  announced);
            }

            const auto length = static_cast<int> (random() % static_cast<unsigned> (2 * announced + 2));
            // Keeps the end of the block inside the source, which must be longer than the block.
            const auto start = static_cast<int> (random() % static_cast<unsigned> (source.getNumSamples() - length));
            // From -20 to +19 dB in whole steps, so that blocks fall both well below and well
            // above the threshold.
            const auto gain = juce::Decibels::decibelsToGain (static_cast<float> (random() % 40) - 20.0f);
            Audio block (buffer.getArrayOfWritePointers(), 2, 0, length);

            // Overwrites the samples of the block, so no earlier output is fed back in.
            for (int channel = 0; channel < 2; ++channel)
                block.copyFrom (channel, 0, source.getReadPointer (channel, start), length, gain);

            // A block can be empty, and the length check also keeps the remainder below from
            // dividing by zero. The NaN goes into the first channel, but both channels of the
            // output are checked for it.
            if (length > 0 && random() % 20 == 0)
                block.setSample (0, static_cast<int> (random() % static_cast<unsigned> (length)),
                                 std::numeric_limits<float>::quiet_NaN());

            instance.process (block);

            for (int channel = 0; channel < 2; ++channel)
                for (int i = 0; i < length; ++i)
                    if (! std::isfinite (block.getSample (channel, i)))
                        ++instance.numInvalidOutputs;
        }

        // Comes last, because the controls and the editor loop stop once the third audio thread
        // gets here.
        ++numAudioThreadsDone;
    }

    const unsigned seed;
    std::vector<std::thread> threads;
    // Totals over all instances. They are ready before any thread reads them, as the constructor
    // starts none.
    std::atomic<int> numBlocksPlayed { 0 }, numAudioThreadsDone { 0 }, numEditorsOpened { 0 };
};

Instance& pickInstance (std::array<Instance, numInstances>& instances, std::mt19937& random)
{
    // Draws from the caller's own engine, since a std::mt19937 must not be shared between threads
    // without a lock.
    return instances[random() % instances.size()];
}

/** Every control as a user leaves it before playing: each at its default but the threshold, both bypasses off. */
void bringToRest (Instance& instance)
{
    // To be called after the threads are joined, or they would change the settings again.
    auto& state = instance.processor.getValueTreeState();

    // The maximizer hands its make-up gain to the post gain as it goes off, so it goes first.
    for (const auto* id : { ParameterId::maximizer, ParameterId::threshold, ParameterId::preGain,
                            ParameterId::autoRelease, ParameterId::releaseTime, ParameterId::reactivity,
                            ParameterId::releaseCurve, ParameterId::postGain, ParameterId::maxTarget })
    {
        auto* parameter = state.getParameter (id);
        // Both calls use the normalised range from 0 to 1, which is why the threshold in dB is
        // converted below.
        parameter->setValueNotifyingHost (parameter->getDefaultValue());
    }

    auto* threshold = state.getParameter (ParameterId::threshold);
    threshold->setValueNotifyingHost (threshold->convertTo0to1 (restingThresholdDb));

    instance.processor.setBypassed (false);
    // The two bypasses are separate: this flag makes process() call processBlockBypassed(), while
    // setBypassed() acts inside the processor.
    instance.isHostBypassed = false;
    instance.playHead.isPlaying = true;
    // The stress leaves each instance at a random rate and block size, and the measurements need
    // these fixed ones.
    instance.prepare (restingRate, restingBlockSize);
}

int getFreshLatency()
{
    // An instance that no thread has touched gives the expected latency, so no number of samples
    // has to be kept here.
    Instance fresh;
    fresh.prepare (restingRate, restingBlockSize);
    return fresh.processor.getLatencySamples();
}

} // namespace

TEST (Stress, AudioSurvivesEveryControlFromOtherThreadsAndComesToTheExactCeilingAndLatency)
{
    const auto seed = getSeed();
    // Adds the seed to each failure message, ready to be set in the environment for another run.
    SCOPED_TRACE ("MORVA_STRESS_SEED=" + std::to_string (seed));

    const auto music = musicLoop ("loop_amen", restingRate);
    // Declared before the Stress object, whose threads refer to the instances and the music.
    std::array<Instance, numInstances> instances;
    Stress stress (seed);

    // These threads start at once, but each stops after its first block until an editor has been
    // opened, by which time the controls have been started.
    for (unsigned index = 0; index < instances.size(); ++index)
        stress.addAudio (instances[index], music, index);

    // As a host automates: every parameter that it sees, within a gesture.
    stress.addControl (
        [&] (std::mt19937& random)
        {
            const auto& parameters = pickInstance (instances, random).processor.getParameters();
            auto* parameter = parameters[static_cast<int> (random() % static_cast<unsigned> (parameters.size()))];
            parameter->beginChangeGesture();
            parameter->setValueNotifyingHost (std::uniform_real_distribution<float>() (random));
            parameter->endChangeGesture();
        });

    stress.addControl (
        [&] (std::mt19937& random)
        {
            auto& instance = pickInstance (instances, random);

            if (random() % 2 == 0)
                instance.processor.setBypassed (! instance.processor.isBypassRequested());
            else
                instance.isHostBypassed = ! instance.isHostBypassed;
        });

    stress.addControl ([&] (std::mt19937& random) { pickInstance (instances, random).processor.createLimiter(); });

    // A state may go back into another instance, as when a user copies settings over.
    stress.addControl (
        [&] (std::mt19937& random)
        {
            // The instances are drawn separately, so about one state in three returns to the
            // instance that it came from.
            juce::MemoryBlock state;
            pickInstance (instances, random).processor.getStateInformation (state);
            pickInstance (instances, random)
                .processor.setStateInformation (state.getData(), static_cast<int> (state.getSize()));
        });

    // Within ten minutes, which any history holds.
    stress.addControl (
        [&] (std::mt19937& random)
        {
            auto& playHead = pickInstance (instances, random).playHead;

            if (random() % 3 == 0)
                playHead.isPlaying = ! playHead.isPlaying;
            else
                playHead.timeInSamples = static_cast<int64_t> (random() % (600u * 48000u));
        });

    // The editors open and close on this, the message thread, which also runs the processors' timers meanwhile.
    {
        // This offset keeps the sequence apart from those of the audio threads, seed + 0 to 2, and
        // of the controls, seed + 1003 to 1007.
        std::mt19937 random (seed + 2000u);

        while (! stress.isFinished())
        {
            auto& processor = pickInstance (instances, random).processor;
            auto* const editor = processor.createEditorIfNeeded();

            {
                // The inner scope destroys the window before the editor that it shows is deleted.
                const TestWindow window (*editor);
                stress.noteEditorOpened();
                // Stays open for 0 to 59 further blocks. The wait also ends when the audio does,
                // as the count then stands still.
                const auto closeAt = stress.getBlocksPlayed() + static_cast<int> (random() % 60);
                EXPECT_TRUE (waitUntil ([&] { return stress.isFinished() || stress.getBlocksPlayed() >= closeAt; }));
            }

            // Must come before the deletion: JUCE asserts in the editor's destructor that the
            // processor no longer holds it as the active one.
            processor.editorBeingDeleted (editor);
            delete editor;
            EXPECT_EQ (processor.getActiveEditor(), nullptr);
        }

        // From here on, only this thread uses the instances, so their counts and errors can be
        // read and their settings changed.
        stress.join();
    }

    const auto expectedLatency = getFreshLatency();
    const auto pause = silence ({ restingRate, 0.5 });
    // Its peak of -12 dB lies 6 dB below the resting threshold, so the limiter has no cause to
    // act.
    const auto quiet = withFades (sweep ({ restingRate, 1.0 }, 100.0, 10000.0, -12.0), 2000);

    for (unsigned index = 0; index < instances.size(); ++index)
    {
        SCOPED_TRACE ("instance " + std::to_string (index));
        auto& instance = instances[index];
        EXPECT_EQ (instance.numInvalidOutputs.load(), 0);
        EXPECT_EQ (instance.processor.getLastError().message, ErrorRecord().message);

        bringToRest (instance);
        // One second of silence, to let what the stress left in the processor die away before
        // anything is measured.
        instance.play (join (pause, pause));
        EXPECT_EQ (instance.processor.getLatencySamples(), expectedLatency);

        // Unlimited, the signal comes back whole, exactly that late.
        const auto input = join (quiet, pause);
        // The pause after the sweep leaves room for the delay, so the comparison still reaches the
        // sweep's end. At -110 dB, the largest difference allowed is about 0.000003 of full scale.
        EXPECT_LT (nullDepthDb (instance.play (input), input, expectedLatency), -110.0);

        // The pauses keep the edges of the signal silent, as the true peak measurement needs. The
        // result must lie between -6.2 and -5.85 dB, and the lower bound also fails an instance
        // that has gone silent.
        const auto peak = truePeakDb (instance.play (join (join (pause, music), pause)));
        EXPECT_LE (peak, restingThresholdDb + musicOvershootDb);
        EXPECT_GE (peak, restingThresholdDb - deepestLimitingDb) << "Limited by more than was needed";
        EXPECT_FALSE (instance.processor.getLastError().hasError);
    }
}

} // namespace morva::test
