/*
 * Puts a plug-in's editor in a native window: the constructor makes the editor, hands it over and
 * shows it, so its bounds and picture can be had afterwards.
 */
#include "host/EditorWindow.h"

#include "host/Failure.h"
#include "host/WindowPicture.h"

namespace morva::host
{

EditorWindow::EditorWindow (HostedPlugin& plugin)
    : DocumentWindow (plugin.getInstance().getName(), juce::Colours::black, closeButton, false)
{
    // Checked first, so that a throw leaves no editor behind.
    if (juce::Desktop::getInstance().isHeadless())
        throw Failure ("There is no display to show the editor on");

    auto* editor = plugin.getInstance().createEditorIfNeeded();

    if (editor == nullptr)
        throw Failure ("The plug-in has no editor");

    setUsingNativeTitleBar (true);
    // The window deletes the editor when it goes itself.
    setContentOwned (editor, true);

    // Clear of the middle of the screen, where the pointer of a virtual display rests.
    setTopLeftPosition (80, 80);
    addToDesktop();
    setVisible (true);
}

juce::Rectangle<int> EditorWindow::getEditorScreenBounds() const
{
    return getContentComponent()->getScreenBounds();
}

juce::Image EditorWindow::takeScreenshot() const
{
    return takePictureOf (*this);
}

void EditorWindow::closeButtonPressed()
{
    // The editor lives on, hidden, until the window is destroyed.
    setVisible (false);
}

} // namespace morva::host
