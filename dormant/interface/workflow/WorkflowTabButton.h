#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace morva
{

class WorkflowTabbedComponent;

/** One step of a WorkflowTabbedComponent: an icon above a caption, framed and pointing at its page while current.

    The name chooses the icon. "preset", "import file", "comply to preset", "export file" and "analyse" have one, in
    any letter case. Message thread only.
*/
class WorkflowTabButton final : public juce::TabBarButton
{
public:
    WorkflowTabButton (const juce::String& name, juce::TabbedButtonBar&);

    /** The extra area is written only when the button has an extra component. */
    void calculateAreas (juce::Rectangle<int>& extraArea, juce::Rectangle<int>& textArea) const;
    juce::Rectangle<int> getTextArea() const;

    /** Null for a tab without a page, and outside a WorkflowTabbedComponent. */
    juce::Component* getTabContent() const;

    bool isCurrentTab() const;

    void mouseDown (const juce::MouseEvent&) override;
    void paintOverChildren (juce::Graphics&) override;
    void resized() override;
    void paintButton (juce::Graphics&, bool highlighted, bool down) override;
    int getBestTabLength (int depth) override;

private:
    WorkflowTabbedComponent* getWorkflow() const;
    juce::Rectangle<int> getBody() const;
    void paintFrameAndPointer (juce::Graphics&) const;

    juce::Path iconPath;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WorkflowTabButton)
};

} // namespace morva
