#include "tests/support/TestWindow.h"

#include "resources/Palette.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/Pictures.h"

#include <gtest/gtest.h>

namespace morva::test
{

void TestWindow::Frame::paint (juce::Graphics& g)
{
    g.fillAll (Palette::background);
}

TestWindow::TestWindow (juce::Component& content)
{
    // In a corner, away from the real pointer, which rests in the middle of the screen.
    frame.setBounds (0, 0, content.getWidth(), content.getHeight());
    frame.setOpaque (true);
    frame.addAndMakeVisible (content);
    frame.addAndMakeVisible (focusHolder);
    focusHolder.setWantsKeyboardFocus (true);

    // A temporary window is left alone by the window manager, whose events would arrive at any time during a test.
    frame.addToDesktop (juce::ComponentPeer::windowIsTemporary);
    frame.setVisible (true);

    // The window system's notice of the focus may arrive much later. It changes nothing as long as a child has it.
    EXPECT_TRUE (waitUntil (
        [this]
        {
            focusHolder.grabKeyboardFocus();
            return focusHolder.hasKeyboardFocus (false);
        }));
}

TestWindow::~TestWindow()
{
    heldKeys = {};
    pointer = { -100, -100 };
    release();
}

void TestWindow::moveTo (const juce::Component& component, juce::Point<int> position)
{
    pointer = frame.getLocalPoint (&component, position);
    sendPointerEvent();
}

void TestWindow::press (const juce::Component& component, juce::Point<int> position)
{
    moveTo (component, position);
    buttons = juce::ModifierKeys::leftButtonModifier;
    sendPointerEvent();
}

void TestWindow::dragBy (int deltaX, int deltaY)
{
    pointer += { deltaX, deltaY };
    sendPointerEvent();
}

void TestWindow::release()
{
    buttons = {};
    sendPointerEvent();
}

void TestWindow::click (const juce::Component& component)
{
    moveTo (component, component.getLocalBounds().getCentre());

    // Nothing runs between press and release: a button's timer would look for the real pointer and cancel the click.
    buttons = juce::ModifierKeys::leftButtonModifier;
    injectPointerEvent();
    release();
}

void TestWindow::pressKey (int keyCode)
{
    frame.getPeer()->handleKeyPress (keyCode, 0);
    deliverPendingMessages();
}

void TestWindow::holdKeys (juce::ModifierKeys keys)
{
    heldKeys = keys;
    juce::ModifierKeys::currentModifiers = buttons.withFlags (heldKeys.getRawFlags());
}

void TestWindow::typeInto (juce::TextEditor& field, const juce::String& text)
{
    click (field);
    field.selectAll();

    for (const auto character : text)
        frame.getPeer()->handleKeyPress ((int) character, character);

    deliverPendingMessages();
}

juce::Image TestWindow::takePicture (const juce::String& name, float scale)
{
    return savePicture (frame, name, scale);
}

void TestWindow::injectPointerEvent()
{
    // A second from one event to the next, so that two clicks are never taken for a double click.
    static auto timeMs = juce::Time::currentTimeMillis();
    timeMs += 1000;

    using Source = juce::MouseInputSource;
    const auto modifiers = buttons.withFlags (heldKeys.getRawFlags());
    juce::ModifierKeys::currentModifiers = modifiers;
    frame.getPeer()->handleMouseEvent (Source::mouse, pointer.toFloat(), modifiers, Source::defaultPressure,
                                       Source::defaultOrientation, timeMs);
}

void TestWindow::sendPointerEvent()
{
    injectPointerEvent();

    // A listener that is told asynchronously often answers in the same way.
    deliverPendingMessages();
    deliverPendingMessages();
}

} // namespace morva::test
