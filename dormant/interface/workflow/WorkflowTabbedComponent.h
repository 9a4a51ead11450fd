#pragma once

#include "editor/lookandfeel/LookAndFeelOstrel.h"
#include "resources/Palette.h"

namespace morva
{

/** The steps of an offline workflow: a column of WorkflowTabButtons at the left, and the current step's page beside
    it. Add the steps with addTab(). Message thread only.
*/
class WorkflowTabbedComponent final : public juce::TabbedComponent
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;

        /** An index is -1 where no tab is, or was, selected. */
        virtual void workflowTabChanged (int newTabIndex, int previousTabIndex) = 0;
    };

    WorkflowTabbedComponent();
    ~WorkflowTabbedComponent() override;

    void addListener (Listener* listener) { listeners.add (listener); }
    void removeListener (Listener* listener) { listeners.remove (listener); }

    /** Fills all but the column of tabs: behind the pages and the current tab's pointer.
        The editor's shadow colour at first. */
    void setBackgroundColour (juce::Colour);

    void paint (juce::Graphics&) override;

private:
    void currentTabChanged (int newTabIndex, const juce::String& newTabName) override;
    juce::TabBarButton* createTabButton (const juce::String& tabName, int tabIndex) override;

    juce::Colour backgroundColour = Palette::shadow;
    LookAndFeelOstrel lookAndFeel;
    juce::ListenerList<Listener> listeners;
    int previousTabIndex = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WorkflowTabbedComponent)
};

} // namespace morva
