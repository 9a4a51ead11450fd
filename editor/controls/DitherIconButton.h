#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace morva
{

/** The button that stands for dither: a chequerboard that fades out to the right. Message thread only. */
class DitherIconButton final : public juce::Button
{
public:
    DitherIconButton (const juce::String& name, juce::Colour normal, juce::Colour over, juce::Colour whileActive);

    void setActive (bool shouldBeActive);

private:
    void paintButton (juce::Graphics&, bool highlighted, bool down) override;

    juce::Colour normalColour, overColour, activeColour;
    bool active = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DitherIconButton)
};

} // namespace morva
