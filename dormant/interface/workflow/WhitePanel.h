#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace morva
{

/** A plain white ground for a page's content. */
class WhitePanel final : public juce::Component
{
public:
    WhitePanel() { setOpaque (true); }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::white); }
};

} // namespace morva
