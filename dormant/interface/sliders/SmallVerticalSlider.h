#pragma once

#include "editor/lookandfeel/LookAndFeelOstrel.h"

namespace morva
{

/** A slim vertical fader with its value beneath it, which brings its own look-and-feel. Give it a range and some 40
    pixels of width. Message thread only.
*/
class SmallVerticalSlider final : public juce::Slider
{
public:
    SmallVerticalSlider();
    ~SmallVerticalSlider() override;

private:
    LookAndFeelOstrel lookAndFeel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SmallVerticalSlider)
};

} // namespace morva
