#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace morva
{

/** A question mark on a grey disc, 14 pixels across at first. */
class HelpButton final : public juce::Button
{
public:
    HelpButton();

private:
    void paintButton (juce::Graphics&, bool highlighted, bool down) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HelpButton)
};

} // namespace morva
