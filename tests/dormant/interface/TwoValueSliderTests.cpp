/*
 * Drives the two sliders through a real window with typed text, clicks and drags, and compares
 * their values with the text in their fields. ShownSlider hosts one TwoValueSlider, in its
 * two-value or single-value form, and counts the changes it reports. A test acts through the
 * window or enter() and then reads the slider and the fields, so both directions between value and
 * text are covered.
 */
#include "dormant/interface/sliders/SmallVerticalSlider.h"
#include "dormant/interface/sliders/TwoValueSlider.h"
#include "editor/lookandfeel/DefaultLookAndFeel.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/TestWindow.h"

#include <gtest/gtest.h>

namespace morva::test
{
namespace
{

// Member order matters: the window goes first on destruction, while the control it shows still
// exists, and the look goes last. The window is optional so that it can be opened in the
// constructor's body, once the control has its size and listener.
struct ShownSlider : TwoValueSlider::Listener
{
    explicit ShownSlider (bool hasTwoValues) : control (hasTwoValues)
    {
        control.setSize (120, 224);
        control.addListener (this);
        window.emplace (control);
    }

    juce::TextEditor& upper() { return findChildNamed<juce::TextEditor> (control, "upperEditor"); }
    juce::TextEditor& lower() { return findChildNamed<juce::TextEditor> (control, "lowerEditor"); }

    // Delivers pending messages after the key, so that a caller can check the result at once.
    void enter (juce::TextEditor& field, const juce::String& text, int key = juce::KeyPress::returnKey)
    {
        window->typeInto (field, text);
        window->pressKey (key);
        deliverPendingMessages();
    }

    void twoValueSliderChanged (TwoValueSlider*) override { ++numChanges; }

    DefaultLookAndFeel look;
    TwoValueSlider control;
    juce::Slider& slider = control.getSlider();
    std::optional<TestWindow> window;
    int numChanges = 0;
};

TEST (TwoValueSlider, FieldsSetTheirEndWithoutPushingTheOther)
{
    // State carries over from row to row. A lower end of -3 stops at the upper end, -6, instead of
    // pushing it up; OFF means -100 for the lower end but 0 for the upper.
    const struct
    {
        bool isUpper;
        const char* typed;
        double minimum, maximum;
        const char* shown;
    } steps[] = {
        { true, "-6 dB", -100.0, -6.0, "-6.0" }, { false, "-99.5", -99.5, -6.0, "-99.5" },
        { false, "-3", -6.0, -6.0, "-6.0" },     { false, "OFF", -100.0, -6.0, "OFF" },
        { true, "OFF", -100.0, 0.0, "OFF" },     { false, "-120", -100.0, 0.0, "OFF" },
    };

    ShownSlider shown (true);

    for (const auto& step : steps)
    {
        SCOPED_TRACE (step.typed);
        auto& field = step.isUpper ? shown.upper() : shown.lower();
        shown.enter (field, step.typed);
        EXPECT_EQ (shown.slider.getMinValue(), step.minimum);
        EXPECT_EQ (shown.slider.getMaxValue(), step.maximum);
        EXPECT_EQ (field.getText(), step.shown);
    }

    // Six entries make five changes: -120 is limited to -100, where the lower end already was.
    EXPECT_EQ (shown.numChanges, 5);
}

TEST (TwoValueSlider, LeavingAFieldAppliesItButLeavingOffChangesNothing)
{
    ShownSlider shown (true);

    shown.window->typeInto (shown.upper(), "-12");
    shown.window->click (shown.lower());
    EXPECT_EQ (shown.slider.getMaxValue(), -12.0);

    // The lower field reads OFF here, and losing the focus must not turn that into another value.
    shown.window->click (shown.upper());
    EXPECT_EQ (shown.slider.getMinValue(), -100.0);
    EXPECT_EQ (shown.lower().getText(), "OFF");
}

TEST (TwoValueSlider, DraggingAnEndUpdatesItsField)
{
    ShownSlider shown (true);

    // Grabs the lower end where -100 is drawn; 80 pixels up make 40 dB, so half a dB per pixel.
    shown.window->press (shown.slider, { 20, juce::roundToInt (shown.slider.getPositionOfValue (-100.0)) });
    shown.window->dragBy (0, -80);
    shown.window->release();
    EXPECT_EQ (shown.lower().getText(), "-60.0");
    EXPECT_EQ (shown.upper().getText(), "OFF");
    shown.window->takePicture ("two-value-slider");
}

TEST (TwoValueSlider, EscapeRestoresTheSingleValueToOneDecimal)
{
    ShownSlider shown (false);
    shown.slider.setValue (-23.14159, juce::sendNotificationSync);

    shown.enter (shown.upper(), "-50", juce::KeyPress::escapeKey);
    // The typed -50 is dropped, but the value takes on the field's rounded text: -23.14159 becomes
    // -23.1.
    EXPECT_NEAR (shown.slider.getValue(), -23.1, 1.0e-5);
    EXPECT_EQ (shown.upper().getText(), "-23.1");
    shown.window->takePicture ("single-value-slider");
}

TEST (TwoValueSlider, EscapeRestoresTheEndOfItsFieldToOneDecimal)
{
    ShownSlider shown (true);
    shown.slider.setMinAndMaxValues (-50.55, -3.14159, juce::sendNotificationSync);

    shown.enter (shown.upper(), "-60", juce::KeyPress::escapeKey);
    EXPECT_NEAR (shown.slider.getMaxValue(), -3.1, 1.0e-5);
    // Only the end whose field got the key is rounded, so the lower one keeps both decimals.
    EXPECT_EQ (shown.slider.getMinValue(), -50.55);
    EXPECT_EQ (shown.upper().getText(), "-3.1");
}

TEST (SmallVerticalSlider, DragsWithItsOwnLook)
{
    const DefaultLookAndFeel look;
    SmallVerticalSlider slider;
    slider.setRange (0.0, 10.0, 0.1);
    slider.setSize (46, 141);
    TestWindow window (slider);

    // Sixty pixels up from 0 reach 6.0, about ten pixels per unit.
    window.press (slider, { 20, 112 });
    window.dragBy (0, -60);
    window.release();
    EXPECT_NEAR (slider.getValue(), 6.0, 0.01);
    EXPECT_NE (&slider.getLookAndFeel(), &look.get());
    window.takePicture ("small-vertical-slider");
}

} // namespace
} // namespace morva::test
