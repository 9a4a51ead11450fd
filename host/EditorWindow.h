#pragma once

#include "host/HostedPlugin.h"

namespace morva::host
{

/** Shows a hosted plug-in's editor on the desktop, and follows its size. Message thread only.
    It must go before the plug-in does. Throws a Failure where there is no display. */
class EditorWindow final : public juce::DocumentWindow
{
public:
    explicit EditorWindow (HostedPlugin&);

    /** Where the editor is on the screen, for aiming a pointer at it. */
    juce::Rectangle<int> getEditorScreenBounds() const;

    /** What the editor shows now. It comes from the screen: the library draws in a native window of its own. */
    juce::Image takeScreenshot() const;

    /** Hides the window. */
    void closeButtonPressed() override;
};

} // namespace morva::host
