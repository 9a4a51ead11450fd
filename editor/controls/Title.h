#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace morva
{

/** The logo, scaled to cover the component from its left edge: a square Title shows the mark alone.

    Message thread only.
*/
class Title final : public juce::Component
{
public:
    Title();

    void paint (juce::Graphics&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Title)
};

} // namespace morva
