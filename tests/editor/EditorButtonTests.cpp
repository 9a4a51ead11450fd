/*
 * Clicks and drags in a test window and checks what reaches the processor, the analytics recorder
 * and the screen. Where a change travels by message, the pending messages are delivered before the
 * result is read. Reopening the editor on the same processor shows which state outlasts the editor
 * object. A second fixture runs the editor under another host type, where a notice about the
 * plug-in format is offered.
 */
#include "tests/editor/EditorTest.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/PictureProbes.h"

#include <gmock/gmock.h>

namespace morva::test
{
namespace
{

using Buttons = EditorTest;

TEST_F (Buttons, BypassCoversTheEditorUntilAClickAnywhereAndOutlastsReopening)
{
    open();
    click ("bypass");
    EXPECT_TRUE (processor.isBypassRequested());

    // open() destroys the old editor, so components are looked up only after it, and the bypass
    // has to come back from the processor.
    open();
    auto& overlay = find<BypassOverlay>();
    auto& resumeButton = findChildNamed<juce::Button> (overlay);
    ASSERT_TRUE (overlay.isVisible());
    EXPECT_TRUE (processor.isBypassRequested());
    // Centred in 800 x 600: 280 + 240 / 2 = 400 and 210 + 180 / 2 = 300.
    EXPECT_EQ (getBoundsInEditor (resumeButton).toString(), "280 210 240 180");

    window->click (resumeButton);
    EXPECT_FALSE (overlay.isVisible());
    EXPECT_FALSE (processor.isBypassRequested());
    EXPECT_EQ (getSize(), "800 x 600");

    auto& bypassButton = find<ButtonRow>().bypassButton;
    window->click (bypassButton);
    EXPECT_TRUE (processor.isBypassRequested());

    // This point is well to the left of the resume button, which begins at x = 280, so the overlay
    // itself takes the press.
    window->press (overlay, { 20, 300 });
    window->release();
    EXPECT_FALSE (overlay.isVisible());
    EXPECT_FALSE (processor.isBypassRequested());
}

TEST_F (Buttons, LogTheirUsageEvents)
{
    AnalyticsRecorder recorder;
    open();
    deliverPendingMessages();
    EXPECT_THAT (recorder.take(), testing::IsEmpty());

    // The order matters: the information window covers the editor until okButton closes it, and
    // the bypass overlay would take the next click, so bypass comes last.
    for (const auto* name : { "reset", "captionSwitch", "infoButton", "okButton", "expandButton", "bypass" })
        click (name);

    // Six clicks give five events, since okButton logs none. Each take() is expected to hold only
    // what was logged since the one before.
    EXPECT_THAT (recorder.take(), testing::ElementsAre ("1|Reset Clicked", "1|", "1|Info Clicked",
                                                        "1|Expand / Collapse Clicked", "1|Bypass Clicked"));

    // The synchronous notification reaches the listeners before close() destroys the box.
    find<juce::ComboBox>().setText ("Smooth", juce::sendNotificationSync);
    close();
    EXPECT_THAT (recorder.take(), testing::ElementsAre ("1||3.00", "1|Curve Selected|Smooth", "1|Curve Used|Smooth"));
}

TEST_F (Buttons, ThresholdHandleMovesTheLineAndWithShiftThePreGainToo)
{
    setParameter (ParameterId::threshold, -5.0f);
    setParameter (ParameterId::preGain, 1.5f);
    // The state keeps -5 dB and 1.5 dB. Both parameters then move away from these values, so that
    // restoring the state is a visible change.
    juce::MemoryBlock state;
    processor.getStateInformation (state);

    setParameter (ParameterId::threshold, -2.0f);
    setParameter (ParameterId::preGain, 0.0f);
    open();
    EXPECT_NEAR (find<Visualization>().getThresholdValue(), -2.0f, 0.001f);

    {
        // Keys that JUCE last saw down, perhaps over another window, make no move of the handle.
        const juce::ScopedValueSetter<juce::ModifierKeys> shift (juce::ModifierKeys::currentModifiers,
                                                                 juce::ModifierKeys::shiftModifier);

        setParameter (ParameterId::threshold, -3.0f);
        deliverPendingMessages();
        EXPECT_NEAR (find<Visualization>().getThresholdValue(), -3.0f, 0.001f);
        EXPECT_EQ (getParameter (ParameterId::preGain), 0.0f);

        // The threshold goes from -3 to -5 dB here. If the shift key coupled the pre-gain to that
        // move, it would end up 2 dB away from the restored 1.5.
        processor.setStateInformation (state.getData(), static_cast<int> (state.getSize()));
        deliverPendingMessages();
        EXPECT_NEAR (find<Visualization>().getThresholdValue(), -5.0f, 0.001f);
        EXPECT_EQ (getParameter (ParameterId::preGain), 1.5f);
    }

    auto& handle = find<juce::Slider> ("minMaxSlider");
    // The handle sits at the y of its current value, so the grip is computed after the state has
    // been restored.
    const juce::Point<int> grip (handle.getWidth() / 2,
                                 juce::roundToInt (handle.getPositionOfValue (handle.getValue())));

    // Shift goes down before the press and up after the release, so that the whole drag is made
    // with it.
    window->holdKeys (juce::ModifierKeys::shiftModifier);
    window->press (handle, grip);
    window->dragBy (0, 60);
    window->release();
    window->holdKeys ({});
    deliverPendingMessages();

    const auto thresholdDb = getParameter (ParameterId::threshold);
    EXPECT_LT (thresholdDb, -6.0f);
    EXPECT_NEAR (find<Visualization>().getThresholdValue(), thresholdDb, 0.001f);
    // The pre-gain moves by as many dB as the threshold: a threshold of -8 dB would give 1.5 + (-8
    // + 5) = -1.5 dB.
    EXPECT_NEAR (getParameter (ParameterId::preGain), 1.5f + (thresholdDb + 5.0f), 0.001f);
}

TEST_F (Buttons, DitherControlsSetTheProcessorButAreNeverShown)
{
    open();
    EXPECT_ANY_THROW (find<DitherComponent>());
    EXPECT_ANY_THROW (find<DitherIconButton>());

    processor.setDitherActive (true);
    processor.setDitherNoiseShape (7);
    // The recorder exists before the controls do, so an event logged while they are set up would
    // be caught.
    AnalyticsRecorder recorder;
    DitherControls dither (processor);
    deliverPendingMessages();

    EXPECT_THAT (recorder.take(), testing::IsEmpty()) << "Opening is no click";
    // Node button 1 shows as on for shape 7, yet building the controls must not write another
    // shape back to the processor.
    EXPECT_EQ (processor.getDitherNoiseShape(), 7);
    EXPECT_TRUE (dither.panel.getDitherSwitch()->getToggleState());
    EXPECT_TRUE (dither.panel.getNodeButton (1)->getToggleState());

    // Button 1 is on already, and setting a toggle state that a button has notifies nobody. It
    // therefore comes last, after the others have turned it off.
    for (const auto shape : { 2, 0, 1 })
    {
        dither.panel.getNodeButton (shape)->setToggleState (true, juce::sendNotification);
        EXPECT_EQ (processor.getDitherNoiseShape(), shape);
        EXPECT_EQ (processor.getDither()->getNoiseShape(), shape);
    }

    dither.panel.getDitherSwitch()->setToggleState (false, juce::sendNotification);
    EXPECT_FALSE (processor.isDitherActive());
}

// The fixture's default host type is Reaper, where the button stays hidden.
TEST_F (Buttons, NoFormatNoticeWhereTheHistoryFollowsThePlayHead)
{
    open();
    EXPECT_FALSE (find<juce::Button> ("formatNotificationButton").isVisible());
}

class InAbletonLive : public EditorTest
{
protected:
    InAbletonLive() : EditorTest (juce::PluginHostType::AbletonLive11) {}

    bool showsBadge()
    {
        // Looks at the top right corner of the notice button, which spans 660 to 680 across and 10
        // to 30 down. One pixel of the badge's colour is enough.
        return ! findPixels (paintToImage (*editor), { 675, 10, 5, 5 }, isColour (0xffffe151)).isEmpty();
    }
};

TEST_F (InAbletonLive, FormatNoticeIsMarkedUntilReadOnce)
{
    open();
    auto& notice = find<FormatCompatibilityPopupMessage>();
    EXPECT_TRUE (showsBadge());
    EXPECT_FALSE (notice.isVisible());

    click ("formatNotificationButton");
    window->takePicture ("editor-format-notice");
    EXPECT_TRUE (notice.isVisible());
    EXPECT_EQ (notice.getMessage(),
               "Remetering is not supported for VST3 in Ableton Live 11. Please use reset button to clear history.");
    EXPECT_EQ (notice.getHint(), "Please use VST2 for remetering support in Ableton.");

    click ("formatNotificationButton");
    EXPECT_FALSE (notice.isVisible());

    // Opened once more to show that a press elsewhere in the editor closes the notice as well as a
    // second click on its button does.
    click ("formatNotificationButton");
    window->press (*editor, { 300, 20 });
    window->release();
    EXPECT_FALSE (notice.isVisible());

    // The new editor has not shown the notice itself, so the fact that it was read must be kept
    // outside the editor.
    open();
    EXPECT_FALSE (showsBadge());
}

} // namespace
} // namespace morva::test
