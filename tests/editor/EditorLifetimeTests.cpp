/*
 * Destroys editors under awkward conditions: one of two that are open at once, and one after
 * another while a second thread plays audio. That thread shares the processor, the play head and a
 * stop flag with the test thread, which meanwhile works the editor, has limiters replaced and
 * restores states. The thread must be joined before the play head and the flag go out of scope.
 */
#include "resources/Fonts.h"
#include "tests/editor/EditorTest.h"

#include <thread>

namespace morva::test
{
namespace
{

using Lifetime = EditorTest;

TEST_F (Lifetime, ClosingOneOfTwoEditorsLeavesTheOtherItsLook)
{
    // A font without a typeface name gets its typeface from the default look-and-feel, so its name
    // tells which one is in force.
    const auto getPlainTypeface = [] { return juce::Font (14.0f).getTypefacePtr()->getName(); };

    for (const auto closesOlder : { true, false })
    {
        // Declared before the editors and so destroyed after them, since one of them refers to it.
        MorvaLimiterAudioProcessor otherProcessor;
        auto older = std::make_unique<MorvaLimiterAudioProcessorEditor> (processor);
        auto newer = std::make_unique<MorvaLimiterAudioProcessorEditor> (otherProcessor);

        (closesOlder ? older : newer).reset();
        // Without this, a cached typeface could answer in place of the look-and-feel that is now
        // the default.
        juce::Typeface::clearTypefaceCache();

        EXPECT_EQ (&juce::LookAndFeel::getDefaultLookAndFeel(), &(closesOlder ? newer : older)->getLookAndFeel());
        EXPECT_EQ (getPlainTypeface(), openSansRegular().getTypefaceName());
    }
}

// The test program turns every JUCE assertion and leak into a failure.
TEST_F (Lifetime, OpensAndClosesWhileAudioRunsLimitersAreReplacedAndStatesRestored)
{
    setParameter (ParameterId::threshold, -9.0f);

    struct PlayHead final : juce::AudioPlayHead
    {
        juce::Optional<PositionInfo> getPosition() const override
        {
            PositionInfo position;
            position.setIsPlaying (true);
            position.setTimeInSamples (sample.load());
            return position;
        }

        // Atomic because the audio thread advances it while another thread may ask for the
        // position.
        std::atomic<juce::int64> sample { 0 };
    } playHead;

    processor.setPlayHead (&playHead);
    std::atomic<bool> shouldStop { false };

    std::thread audioThread (
        [&]
        {
            // 0.01 s at 48 kHz is 480 samples, the same as blockSize, so the play head advances by
            // just what was played.
            for (const auto block = whiteNoise ({ sampleRate, 0.01 }); ! shouldStop; playHead.sample += blockSize)
            {
                play (block);
                juce::Thread::sleep (2);
            }
        });

    juce::MemoryBlock state;

    // Twelve rounds reach each of the four endings three times. Endings 0 and 2 follow a reset, 1
    // and 3 a restored state.
    for (int round = 0; round < 12 && ! HasFailure(); ++round)
    {
        open();
        const auto limiter = processor.getLimiter();
        EXPECT_TRUE (waitUntil ([&] { return getText ("mainValue") != "-inf"; }));
        processor.getStateInformation (state);

        if (round % 2 == 0)
            click ("reset");
        else
            processor.setStateInformation (state.getData(), static_cast<int> (state.getSize()));

        // The new limiter may arrive later than the click or the restored state, so the test waits
        // until it differs from the one noted above.
        EXPECT_TRUE (waitUntil ([&] { return processor.getLimiter() != limiter; }));
        savePicture (*editor, "editor-lifetime");

        // Each round closes the editor in the middle of something else.
        switch (round % 4)
        {
            case 0: click ("infoButton"); break;
            case 1: window->press (find<juce::Slider> (ParameterId::preGain), { 25, 20 }); break;
            case 2: window->press (find<juce::Slider> ("minMaxSlider"), { 25, 150 }); break;
            default: find<juce::ComboBox>().showPopup(); break;
        }

        close();
    }

    // The thread has to end before the play head is detached, as a running block could still ask
    // for its position.
    shouldStop = true;
    audioThread.join();
    processor.setPlayHead (nullptr);
    deliverPendingMessages();
    EXPECT_FALSE (processor.getLastError().hasError) << processor.getLastError().message;
}

} // namespace
} // namespace morva::test
