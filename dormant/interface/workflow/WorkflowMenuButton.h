#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace morva
{

/** One row of a WorkflowMenu: an icon and a text, both as high as the row and of one colour. */
class WorkflowMenuButton final : public juce::Button
{
public:
    WorkflowMenuButton (const juce::String& label, juce::Path iconPath, juce::Colour);

private:
    void paintButton (juce::Graphics&, bool highlighted, bool down) override;

    juce::Path icon;
    juce::Colour iconColour;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WorkflowMenuButton)
};

} // namespace morva
