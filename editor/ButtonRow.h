#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace morva
{

/** The five icon buttons at the editor's top right. What they do is up to their listener.

    Message thread only.
*/
class ButtonRow final : public juce::Component
{
public:
    static constexpr int buttonSize = 20, buttonPitch = 28;

    ButtonRow (juce::Button::Listener& listener, const juce::String& formatName);

    /** Chooses the expand button's icon. */
    void setExpanded (bool isExpanded);

    /** The button is there only in a host that has something to notice; a badge marks the notice as unread. */
    void setFormatNotice (bool isNeeded, bool hasBeenRead);

    /** The place for one more button, left of the first visible one, in the parent's coordinates. */
    juce::Rectangle<int> getFreeSlot() const;

    void paintOverChildren (juce::Graphics&) override;

    juce::ShapeButton formatNoticeButton, bypassButton, resetButton, infoButton, expandButton;

private:
    bool showsBadge = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ButtonRow)
};

} // namespace morva
