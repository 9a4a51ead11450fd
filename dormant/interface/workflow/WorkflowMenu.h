#pragma once

#include "dormant/interface/workflow/Dot.h"
#include "dormant/interface/workflow/WorkflowMenuButton.h"

namespace morva
{

/** The messages that a WorkflowMenu sends. */
namespace WorkflowAction
{
inline constexpr auto settings = "settings";
inline constexpr auto save = "save";
inline constexpr auto load = "load";
inline constexpr auto exportFile = "export";
inline constexpr auto information = "information";
inline constexpr auto help = "help";
} // namespace WorkflowAction

/** A side menu of six rows, each of which sends its WorkflowAction to the action listeners. Message thread only. */
class WorkflowMenu final : public juce::Component, public juce::ActionBroadcaster
{
public:
    WorkflowMenu();

    /** The dot marks the information row, for when there is news. */
    void setDotVisible (bool shouldBeVisible) { dot.setVisible (shouldBeVisible); }

    void resized() override;

private:
    void addRow (const juce::String& label, int iconId, const char* action);

    juce::OwnedArray<WorkflowMenuButton> buttons;
    Dot dot;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WorkflowMenu)
};

} // namespace morva
