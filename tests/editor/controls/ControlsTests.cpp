/*
 * Drives the threshold slider and the limiter controls with host changes, mouse drags and key
 * presses, and compares what they show with the parameters of a real processor. WithParameters
 * owns the processor and plays the host, and the two fixtures built on it add the control under
 * test, which is therefore destroyed before the processor it is attached to. Host values go in
 * through automate(), while a TestWindow carries presses and drags the other way. Reactions that
 * take time are polled with waitUntil() instead of being checked at once.
 */
#include "editor/controls/LimiterControls.h"
#include "editor/controls/ThresholdSlider.h"
#include "editor/lookandfeel/DefaultLookAndFeel.h"
#include "engine/processor/MorvaLimiterAudioProcessor.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/TestWindow.h"

#include <gtest/gtest.h>

namespace morva::test
{
namespace
{

/** A processor whose parameters are reached as a host reaches them. */
class WithParameters : public testing::Test
{
protected:
    // The ID has to be one the processor knows, because getParameter() returns null for any other
    // and the result is dereferenced here.
    juce::RangedAudioParameter& parameter (const char* id) { return *processor.getValueTreeState().getParameter (id); }
    float valueOf (const char* id) { return parameter (id).convertFrom0to1 (parameter (id).getValue()); }

    // Takes the value in the parameter's own unit and converts it to the 0 to 1 that
    // setValueNotifyingHost() expects. Pending messages are delivered before it returns, so a
    // caller can check the controls on its next line.
    void automate (const char* id, float value)
    {
        parameter (id).setValueNotifyingHost (parameter (id).convertTo0to1 (value));
        deliverPendingMessages();
    }

    DefaultLookAndFeel look;
    MorvaLimiterAudioProcessor processor;
};

class ThresholdSliderTest : public WithParameters,
                            private ThresholdSlider::Listener,
                            private juce::AudioProcessorParameter::Listener
{
protected:
    ThresholdSliderTest()
    {
        slider.setSize (55, 520);
        // The same listener goes in twice, followed by a null one. The count of one notification
        // after one host change holds only if the duplicate is dropped.
        slider.addListener (this);
        slider.addListener (this);
        slider.addListener (nullptr);
        parameter ("Threshold").addListener (this);
    }

    // The processor sits in the base class and outlives this part of the object, so its parameter
    // has to forget this listener first.
    ~ThresholdSliderTest() override { parameter ("Threshold").removeListener (this); }

    std::shared_ptr<ScalingValueConverter> converter = std::make_shared<ScalingValueConverter> (16.0f, 50.0f);
    ThresholdSlider slider { converter };
    juce::Slider& handle = *slider.getMinMaxSlider();
    juce::SliderParameterAttachment attachment { parameter ("Threshold"), *slider.getLufsSlider() };

    int numNotifications = 0;
    juce::String hostHeard; // A 'v' for each value, and brackets for a gesture.

private:
    void thresholdSliderValueChanged (ThresholdSlider*) override { ++numNotifications; }
    void parameterValueChanged (int, float) override { hostHeard << "v"; }
    void parameterGestureChanged (int, bool isStarting) override { hostHeard << (isStarting ? "(" : ")"); }
};

TEST_F (ThresholdSliderTest, FollowsTheHostAndTheScalingWithoutWritingBack)
{
    EXPECT_EQ (handle.getValue(), 1.0);

    automate ("Threshold", -16.0f);
    // With a scaling of 16 the handle sits at 10^(threshold / 16): -16 gives 0.1, and the initial
    // 1.0 stands for a threshold of 0.
    EXPECT_NEAR (handle.getValue(), 0.1, 1.0e-4);
    EXPECT_EQ (numNotifications, 1);

    converter->setScalingValue (32.0f);
    deliverPendingMessages();
    // The threshold stays and only the handle moves, as 10^(-16 / 32) is about 0.3162.
    EXPECT_NEAR (handle.getValue(), 0.3162, 1.0e-4);
    EXPECT_NEAR (slider.getThresholdValue(), -16.0f, 1.0e-3f);
    // The one "v" comes from automate() itself. If the rescaled handle wrote back to the
    // parameter, a second would follow.
    EXPECT_EQ (hostHeard, "v");
}

TEST_F (ThresholdSliderTest, DragIsOneGestureAndLandsOnLegalThresholds)
{
    TestWindow window (slider);

    // At 0.5 the threshold is 16 * log10 (0.5), about -4.816, which has to come out as -4.8 in
    // both the parameter and the slider.
    window.press (handle, { 22, juce::roundToInt (handle.getPositionOfValue (0.5)) });
    EXPECT_NEAR (valueOf ("Threshold"), -4.8f, 1.0e-3f);
    EXPECT_NEAR (slider.getThresholdValue(), -4.8f, 1.0e-3f);
    window.takePicture ("threshold-slider");

    window.dragBy (0, 500);
    // The first drag has already reached the lowest threshold, so this one must not add a third
    // "v" to the gesture.
    window.dragBy (0, 10);
    window.release();
    EXPECT_EQ (valueOf ("Threshold"), -60.0f);
    EXPECT_NEAR (slider.getThresholdValue(), -60.0f, 1.0e-3f);
    EXPECT_EQ (hostHeard, "(vv)");
}

//==============================================================================
class LimiterControlsTest : public WithParameters
{
protected:
    LimiterControlsTest() { controls.setSize (380, 97); }

    // A knob and its pop-out both carry the parameter's ID as their name, so the type that is
    // asked for decides which of them is found.
    juce::Slider& knob (const char* id) { return findChildNamed<juce::Slider> (controls, id); }
    ControlSlider& popOut (const char* id) { return findChildNamed<ControlSlider> (controls, id); }

    ToggleSwitch& modeSwitch (const char* tooltipEnd)
    {
        return findChildIf<ToggleSwitch> (controls, [=] (auto& s) { return s.getTooltip().endsWith (tooltipEnd); });
    }

    // Waits until both mode-dependent knobs have caught up, so that a later press does not meet
    // the old arrangement. ASSERT_TRUE returns from this helper only, so after a time-out the
    // calling test is marked as failed but goes on.
    void setModes (bool autoRelease, bool maximizer)
    {
        automate ("AutoRelease", autoRelease ? 1.0f : 0.0f);
        automate ("Maximizer", maximizer ? 1.0f : 0.0f);

        ASSERT_TRUE (waitUntil (
            [&] {
                return knob ("AutoReleaseReactivity").isVisible() == autoRelease
                    && knob ("MaxTarget").isVisible() == maximizer;
            }));
    }

    // The names are joined without a separator: a result equal to one ID means that this pop-out
    // alone is visible, and an empty result means that none is.
    juce::String getVisiblePopOuts()
    {
        juce::String names;

        for (auto* child : controls.getChildren())
            if (dynamic_cast<ControlSlider*> (child) != nullptr && child->isVisible())
                names << child->getName();

        return names;
    }

    // isShowing() also requires visible parents and a window, so the controls must be inside a
    // TestWindow when this is called.
    static juce::String getVisibleText (ControlSlider& bar)
    {
        return findChildIf<juce::Label> (bar, [] (auto& label) { return label.isShowing(); }).getText();
    }

    LimiterControls controls { processor };
};

TEST_F (LimiterControlsTest, DraggingAKnobMovesItsParameterAndShowsOnlyItsPopOut)
{
    // dragUp is in pixels, negative for downwards. The text also supplies the expected value,
    // since getFloatValue() reads its leading number, for example -6 from "-6dBFS".
    const struct
    {
        const char* id;
        bool isAutomatic;
        int dragUp;
        const char* text;
    } cases[] = {
        { "PreGain", true, 50, "8dB" },
        { "Threshold", true, -125, "-6dBFS" },
        { "AutoReleaseReactivity", true, 125, "10" },
        { "MaxTarget", true, -125, "-6dBFS" },
        { "ReleaseTime", false, 125, "500ms" },
        { "PostGain", false, -75, "-12dB" },
    };

    for (const auto isNarrow : { false, true })
    {
        const juce::String layout = isNarrow ? "narrow" : "wide";
        controls.setNarrowLayout (isNarrow);
        controls.setSize (isNarrow ? 88 : 380, isNarrow ? 520 : 97);
        TestWindow window (controls);

        for (const auto& c : cases)
        {
            SCOPED_TRACE (layout + " " + c.id);
            setModes (c.isAutomatic, c.isAutomatic);
            // The expected texts count from the default. Without this reset the narrow pass would
            // start where the wide one ended, with PreGain already at 8 dB.
            parameter (c.id).setValueNotifyingHost (parameter (c.id).getDefaultValue());

            // Wherever two knobs share a place, the press has to reach the one that belongs to the mode.
            window.press (knob (c.id), { 20, 20 });
            window.dragBy (0, -c.dragUp);
            EXPECT_EQ (getVisiblePopOuts(), c.id);
            EXPECT_EQ (getVisibleText (popOut (c.id)), c.text);
            EXPECT_NEAR (valueOf (c.id), juce::String (c.text).getFloatValue(), 0.01f);
            EXPECT_EQ (knob (c.id).getMouseCursor(), juce::MouseCursor::NoCursor);
            window.takePicture ("pop-out-" + layout + "-" + c.id);

            window.release();
            EXPECT_EQ (getVisiblePopOuts(), "");
            EXPECT_EQ (knob (c.id).getMouseCursor(), juce::MouseCursor::NormalCursor);
            window.takePicture ("controls-" + layout + (c.isAutomatic ? "-auto" : "-manual"));
        }
    }
}

TEST_F (LimiterControlsTest, SwitchesAndCurveBoxSetTheirParameters)
{
    TestWindow window (controls);
    EXPECT_EQ (knob ("ReleaseTime").getComponentID(), "ReleaseSliderAuto");

    window.click (modeSwitch ("release times"));
    window.click (modeSwitch ("post gain"));
    EXPECT_EQ (valueOf ("AutoRelease"), 0.0f);
    EXPECT_EQ (valueOf ("Maximizer"), 1.0f);
    EXPECT_TRUE (waitUntil (
        [&]
        { return knob ("ReleaseTime").getComponentID() == "ReleaseSlider" && knob ("PostGain").getAlpha() < 0.6f; }));

    EXPECT_EQ (controls.getCurveBox().getText(), "Transparent");
    controls.getCurveBox().grabKeyboardFocus();
    window.pressKey (juce::KeyPress::downKey);
    EXPECT_EQ (parameter ("ReleaseCurve").getCurrentValueAsText(), "Smooth");
}

TEST_F (LimiterControlsTest, LiveValuesAreOnlyShownAndGoWithTheirMode)
{
    automate ("ReleaseTime", 80.0f);
    setModes (true, true);

    controls.showReleaseTime (240.0f);
    controls.showPostGain (5.0f);
    deliverPendingMessages();
    EXPECT_EQ (knob ("ReleaseTime").getValue(), 240.0);
    EXPECT_EQ (knob ("PostGain").getValue(), 5.0);
    // The values shown above reach the knobs only. The parameters keep 80 and 0, and the knobs
    // must return to them once the modes are off.
    EXPECT_EQ (valueOf ("ReleaseTime"), 80.0f);
    EXPECT_EQ (valueOf ("PostGain"), 0.0f);

    setModes (false, false);
    EXPECT_EQ (knob ("ReleaseTime").getValue(), 80.0);
    EXPECT_EQ (knob ("PostGain").getValue(), valueOf ("PostGain"));
}

TEST_F (LimiterControlsTest, PreGainOffsetReachesTheParameterWithinItsRange)
{
    // The first offset goes from 0 to -12. The second would give -24, but the parameter stops at
    // -20.
    for (const auto expected : { -12.0f, -20.0f })
    {
        controls.offsetPreGain (-12.0f);
        deliverPendingMessages();
        EXPECT_NEAR (valueOf ("PreGain"), expected, 1.0e-4f);
    }
}

TEST_F (LimiterControlsTest, ReleaseTextsReadBackAsTheyAreShown)
{
    const struct
    {
        const char* id;
        double value;
        const char* text;
    } cases[] = { { "ReleaseTime", 999.0, "999ms" },
                  { "ReleaseTime", 1000.0, "1.0s" },
                  { "ReleaseTime", 2500.0, "2.5s" },
                  { "AutoReleaseReactivity", 0.5, "X0.50" },
                  { "AutoReleaseReactivity", 1.0, "X1.0" } };

    const auto getShownText = [&] (const char* id) { return findChildNamed<juce::Label> (knob (id)).getText(); };
    EXPECT_EQ (getShownText ("AutoReleaseReactivity"), "X1.0"); // Before any change, and not the parameter's "X1.00".
    setModes (false, false);

    for (const auto& c : cases)
    {
        automate (c.id, (float) c.value);
        EXPECT_EQ (getShownText (c.id), c.text);
        EXPECT_NEAR (knob (c.id).getValueFromText (c.text), c.value, 1.0e-4);
    }

    // A number without a unit counts as milliseconds and one in seconds is multiplied by 1000;
    // neither capitals nor a space before the unit may matter.
    for (const auto* typed : { "2000", "2000 MS", "2S", "2 seconds" })
        EXPECT_EQ (knob ("ReleaseTime").getValueFromText (typed), 2000.0) << typed;
}

} // namespace
} // namespace morva::test
