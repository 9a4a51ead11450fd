/*
 * Plays a tone of known level and compares it with what the labels, meters and knobs show. The
 * tests call timerCallback() themselves to bring the editor up to date without waiting for its
 * timer. Peaks are held for some ticks, so a new level may need several rounds of playing and
 * ticking before it appears. Errors take another path: the processor stores them, and a tick
 * brings them up in a window over the whole editor.
 */
#include "tests/editor/EditorTest.h"
#include "tests/support/PictureProbes.h"

namespace morva::test
{
namespace
{

TEST (PeakHold, HoldsAPeakForItsTicksUnlessAHigherOneComes)
{
    constexpr auto notANumber = std::numeric_limits<float>::quiet_NaN();
    // With two hold ticks, -3 stays through -20 and the NaN, which uses up a tick without being
    // shown, and the next -20 takes over. -10 is higher than the held -20, so it shows at once and
    // starts a hold of its own.
    const std::pair<float, float> levelAndShown[] = {
        { -9, -9 },   { -3, -3 },   { -20, -3 },  { notANumber, -3 }, { -20, -20 },
        { -30, -20 }, { -10, -10 }, { -30, -10 }, { -30, -10 },       { minusInfinityDb, minusInfinityDb }
    };
    PeakHold hold;
    hold.holdTicks = 2;

    for (const auto& [level, shown] : levelAndShown)
        EXPECT_EQ (hold.process (level), shown);
}

class ReadOuts : public EditorTest
{
protected:
    /** A tone at -2 dB, driven 6 dB into a threshold of -3 dB and turned down by another 1.5 dB.
        The limiter holds it 0.05 dB under the threshold. */
    void setUpKnownSignal()
    {
        setParameter (ParameterId::preGain, 5.0f);
        setParameter (ParameterId::threshold, -3.0f);
        setParameter (ParameterId::postGain, -1.5f);
    }

    void playTone() { play (sine ({ sampleRate, 0.1 }, 1000.0, -2.0)); }

    /** Whether the main, the gain-reduction and the second read-out show these levels, to their one decimal. */
    testing::AssertionResult show (double mainDb, double gainReductionDb, double secondDb)
    {
        const auto shows = [this] (const char* label, double levelDb)
        {
            const auto shown = std::stod (getText (label));
            // stod() also reads "-inf". The difference of two infinities is NaN and fails the
            // second test, so the equality has to catch that case. The tolerance is 0.06 because
            // -3.05 may be shown as -3.0 or -3.1.
            return shown == levelDb || std::abs (shown - levelDb) < 0.06;
        };

        return testing::AssertionResult (shows ("mainValue", mainDb) && shows ("gainReductionValue", gainReductionDb)
                                         && shows ("secondValue", secondDb))
            << getText ("mainValue") << ", " << getText ("gainReductionValue") << ", " << getText ("secondValue");
    }

    /** Plays on until the read-outs show these levels. */
    testing::AssertionResult comeToShow (double mainDb, double gainReductionDb, double secondDb)
    {
        // Each attempt plays another 0.1 s and ticks once, so that peaks held from earlier can run
        // out.
        const auto playAndCompare = [&]
        {
            playTone();
            editor->timerCallback();
            return static_cast<bool> (show (mainDb, gainReductionDb, secondDb));
        };

        // After a timeout, show() is asked again so that the failure message carries the three
        // texts on display.
        return waitUntil (playAndCompare) ? testing::AssertionSuccess() : show (mainDb, gainReductionDb, secondDb);
    }
};

TEST_F (ReadOuts, AgreeWithAKnownSignalOnEitherEmphasisAndFallSilentInBypass)
{
    setUpKnownSignal();
    open();
    EXPECT_EQ (getText ("mainValue"), "-inf");

    // The tone enters the limiter at -2 + 5 = 3 dB and leaves it at -3 - 0.05 = -3.05 dB, a
    // reduction of 6.05 dB. The post-gain then brings it to -3.05 - 1.5 = -4.55 dB.
    EXPECT_TRUE (comeToShow (-3.05, 6.05, -4.55));
    EXPECT_EQ (getText ("mainCaption"), "True Peak");
    EXPECT_EQ (getText ("secondCaption"), "True Peak Output");

    click ("captionSwitch");
    EXPECT_TRUE (processor.isEmphasisOnTruePeakOutput);
    EXPECT_EQ (getText ("mainCaption"), "True Peak Output");
    EXPECT_EQ (getText ("secondCaption"), "True Peak");
    EXPECT_EQ (find<juce::Label> ("mainValue").findColour (juce::Label::textColourId), juce::Colour (0xffac80ce));
    // The two peaks have changed places, while the gain reduction between them stays as it was.
    EXPECT_TRUE (comeToShow (-4.55, 6.05, -3.05));

    click ("bypass");
    // The tone plays on in bypass, so the silence comes from the meters and not from a missing
    // signal.
    EXPECT_TRUE (comeToShow (minusInfinityDb, minusInfinityDb, minusInfinityDb));
}

TEST_F (ReadOuts, EachHeldPeakStaysWithItsCaptionWhenTheSwitchSwapsThem)
{
    setUpKnownSignal();
    open();
    ASSERT_TRUE (comeToShow (-3.05, 6.05, -4.55));

    // The output's peak lies lower, so a peak held from before the switch would outlast it under the new caption.
    click ("captionSwitch");
    // The test neither plays nor ticks between the click and this check, so the held values have
    // to swap with the click itself.
    EXPECT_TRUE (show (-4.55, 6.05, -3.05));

    playTone();
    editor->timerCallback();
    EXPECT_TRUE (show (-4.55, 6.05, -3.05));
}

TEST_F (ReadOuts, AGainKnobUnderThePointerBringsItsSignalToTheMeters)
{
    setUpKnownSignal();
    open();
    ASSERT_TRUE (comeToShow (-3.05, 6.05, -4.55));

    // Nothing plays from here on, and each tick would let the bars fall a little further.
    editor->stopTimer();

    auto& meter = find<MultimeterComponent>();
    // The y at which the area in this colour ends in the middle column. It grows downwards, so a
    // lower level gives a larger number.
    const auto getColumnTop = [&]
    { return findInColumn (paintToImage (meter), meter.getWidth() / 2, isColour (0xff23183e)).getBottom(); };
    const auto truePeakTop = getColumnTop();
    const auto hover = [&] (const char* knobName)
    {
        auto& knob = find<juce::Slider> (knobName);
        window->moveTo (knob, knob.getLocalBounds().getCentre());
        return getColumnTop();
    };
    const auto leave = [&]
    {
        // A spot away from the knobs, so the meters return to the signal that has the emphasis.
        window->moveTo (*editor, { 300, 20 });
        return getColumnTop();
    };

    const auto outputTop = hover (ParameterId::postGain);
    EXPECT_GT (outputTop, truePeakTop + 20) << "The output lies 1.5 dB lower";
    EXPECT_EQ (leave(), truePeakTop);
    // The target belongs to the output like the post-gain, whereas the threshold belongs to the
    // true peak before it.
    EXPECT_EQ (hover (ParameterId::maxTarget), outputTop);
    EXPECT_EQ (hover (ParameterId::threshold), truePeakTop);

    // The output is now the resting signal, so a knob on the input side is needed to see a change.
    click ("captionSwitch");
    EXPECT_EQ (leave(), outputTop);
    EXPECT_EQ (hover (ParameterId::preGain), truePeakTop);
    EXPECT_EQ (leave(), outputTop);
}

TEST_F (ReadOuts, CaptionsFollowAStateRestoredUnderTheOpenEditor)
{
    // Taken before the click, so restoring it turns the switch back without the editor's doing.
    juce::MemoryBlock state;
    processor.getStateInformation (state);

    open();
    click ("captionSwitch");
    processor.setStateInformation (state.getData(), static_cast<int> (state.getSize()));
    editor->timerCallback();

    EXPECT_EQ (getText ("mainCaption"), "True Peak");
    EXPECT_FALSE (find<juce::Button> ("captionSwitch").getToggleState());
}

TEST_F (ReadOuts, KnobsShowTheAutomaticReleaseAndTheMakeUpGainWithoutMovingTheParameters)
{
    setParameter (ParameterId::threshold, -6.0f);
    setParameter (ParameterId::maxTarget, -1.0f);
    setParameter (ParameterId::maximizer, 1.0f);
    open();

    for (int i = 0; i < 10; ++i)
        playTone();

    const auto releaseMs = processor.getLimiter()->getReleaseTimeMs();
    // The parameter stands at 1, so only a larger release time can show that the knob follows the
    // limiter and not the parameter.
    ASSERT_GT (releaseMs, 1);

    EXPECT_TRUE (waitUntil ([&] { return find<juce::Slider> (ParameterId::releaseTime).getValue() == releaseMs; }));
    // The make-up gain lifts the threshold to the target: -1 - (-6) = 5 dB.
    EXPECT_NEAR (find<juce::Slider> (ParameterId::postGain).getValue(), 5.0, 0.01);
    EXPECT_EQ (getParameter (ParameterId::releaseTime), 1.0f);
    EXPECT_EQ (getParameter (ParameterId::postGain), 0.0f);
}

TEST_F (ReadOuts, StoredErrorCoversTheEditorForGood)
{
    open();
    click ("expandButton");
    auto& errorWindow = find<ErrorWindow>();

    // The click must not dismiss the window, and the second message must replace the first
    // although the window is already open.
    for (const auto* message : { "First", "maximum memory capacity reached" })
    {
        processor.reportException (std::runtime_error (message));
        editor->timerCallback();
        window->click (errorWindow);

        EXPECT_TRUE (errorWindow.isVisible());
        EXPECT_EQ (errorWindow.getErrorText(), message);
    }

    // The collapsed editor is only 135 high, so it has grown to give the error window its 400.
    EXPECT_EQ (getSize(), "580 x 400");
    savePicture (*editor, "editor-error");
}

TEST_F (ReadOuts, StoredErrorTakesBackTheRoomThatItNeeds)
{
    open();
    // The second click expands the editor again and leaves the focus on the button, where the
    // return key will find it although the error window covers it.
    click ("expandButton");
    click ("expandButton");
    processor.reportException (std::runtime_error ("Lost"));
    editor->timerCallback();
    auto& errorWindow = find<ErrorWindow>();
    ASSERT_TRUE (errorWindow.isVisible());

    const std::pair<const char*, std::function<void()>> shrinks[] = {
        { "the covered button that has the focus", [&] { window->pressKey (juce::KeyPress::returnKey); } },
        { "a host that resizes all the same", [&] { editor->setSize (700, 250); } },
    };

    for (const auto& [what, shrink] : shrinks)
    {
        SCOPED_TRACE (what);
        shrink();
        // The size may stay too small until this tick, which has to win back the height and fit
        // the window to the new bounds.
        editor->timerCallback();

        EXPECT_GE (editor->getHeight(), 400);
        EXPECT_EQ (errorWindow.getBounds(), editor->getLocalBounds());
    }
}

TEST (ErrorWindow, ShowsAFailureThatLeftNoLimiter)
{
    MorvaLimiterAudioProcessor processor (
        HostEnvironment { juce::PluginHostType::Reaper, juce::AudioProcessor::wrapperType_VST3 });
    // With a sample rate of 0 the processor ends up without a limiter, which the next line makes
    // sure of.
    processor.prepareToPlay (0.0, 4096);
    ASSERT_EQ (processor.getLimiter(), nullptr);

    std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());
    auto& limiterEditor = dynamic_cast<MorvaLimiterAudioProcessorEditor&> (*editor);
    TestWindow window (limiterEditor);
    // The error was stored before this editor existed, so the first tick must fetch it, and do so
    // without a limiter to read from.
    limiterEditor.timerCallback();

    auto& errorWindow = findChildNamed<ErrorWindow> (limiterEditor);
    EXPECT_TRUE (errorWindow.isVisible());
    EXPECT_EQ (errorWindow.getErrorText(), processor.getLastError().message);

    // The processor must be told while the editor still exists, since the unique_ptr deletes it at
    // the end of the scope.
    processor.editorBeingDeleted (editor.get());
}

} // namespace
} // namespace morva::test
