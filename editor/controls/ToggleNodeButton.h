#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace morva
{

/** A round radio button whose inner dot fades in after every click. Message thread only. */
class ToggleNodeButton final : public juce::ToggleButton, private juce::Timer
{
public:
    ToggleNodeButton();

    /** @param on   the outline and the dot
        @param off  the disc behind them */
    void setColours (juce::Colour on, juce::Colour off);

private:
    void paintButton (juce::Graphics&, bool highlighted, bool down) override;
    void clicked() override;
    void timerCallback() override;

    using ToggleButton::clicked;

    juce::Colour onColour, offColour;
    float fade = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ToggleNodeButton)
};

} // namespace morva
