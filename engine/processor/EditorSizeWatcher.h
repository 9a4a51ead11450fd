#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <mutex>
#include <optional>

namespace morva
{

/** Knows the size of the open editor, for host threads that must not touch the editor itself. */
class EditorSizeWatcher final : private juce::ComponentListener
{
public:
    /** Message thread. The editor must not outlive the watcher. */
    void watch (juce::Component& editor)
    {
        editor.addComponentListener (this);
        componentMovedOrResized (editor, false, true);
    }

    /** Nothing while no editor is open. */
    std::optional<juce::Rectangle<int>> getBounds() const
    {
        const std::lock_guard lock (mutex);
        return bounds;
    }

private:
    void componentMovedOrResized (juce::Component& editor, bool, bool) override
    {
        const std::lock_guard lock (mutex);
        bounds = editor.getLocalBounds();
    }

    void componentBeingDeleted (juce::Component&) override
    {
        const std::lock_guard lock (mutex);
        bounds.reset();
    }

    mutable std::mutex mutex;
    std::optional<juce::Rectangle<int>> bounds;
};

} // namespace morva
