#pragma once

#include "dormant/interface/workflow/Dot.h"

namespace morva
{

/** One row of a list, such as a preset: a coloured bar, a title, a description under it and a short value at the right.
    Message thread only.
*/
class WorkflowListEntry final : public juce::Button
{
public:
    WorkflowListEntry (const juce::String& titleText, const juce::String& bodyText, const juce::String& sideText);

    void setBarColours (juce::Colour top, juce::Colour bottom);
    void setSelected (bool shouldBeSelected);
    void setMarkerVisible (bool shouldBeVisible) { marker.setVisible (shouldBeVisible); }

    void resized() override;

private:
    void paintButton (juce::Graphics&, bool highlighted, bool down) override;
    void addLabel (juce::Label&, const juce::String& labelText, float fontHeight, juce::Colour);

    juce::Colour barTopColour = Palette::truePeak, barBottomColour = Palette::truePeakDark;
    juce::Label title, sideColumn, body;
    Dot marker;
    bool selected = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WorkflowListEntry)
};

} // namespace morva
