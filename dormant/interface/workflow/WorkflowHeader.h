#pragma once

#include "dormant/interface/workflow/Dot.h"

namespace morva
{

/** The head of a page, 45 pixels high: a title, an action button that can wear a badge, and a chevron that toggles.
    Message thread only.
*/
class WorkflowHeader final : public juce::Component, private juce::Button::Listener
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;

        virtual void headerToggleChanged (bool isOn) = 0;
        virtual void headerButtonPressed() = 0;
    };

    /** The toggle starts off. */
    explicit WorkflowHeader (const juce::String& titleText);

    void addListener (Listener* listener) { listeners.add (listener); }
    void removeListener (Listener* listener) { listeners.remove (listener); }

    void setBadgeVisible (bool shouldBeVisible) { badge.setVisible (shouldBeVisible); }

    void resized() override;

private:
    void buttonClicked (juce::Button*) override;
    void updateToggleIcon();

    juce::Label title;
    juce::ShapeButton actionButton { "actionButton", Palette::muted, Palette::text, Palette::text };
    juce::ShapeButton iconToggle { "iconToggle", Palette::muted, Palette::text, Palette::text };
    Dot badge;
    juce::ListenerList<Listener> listeners;
    bool isToggledOn = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WorkflowHeader)
};

} // namespace morva
