#pragma once

#include "resources/Palette.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace morva
{

/** A small yellow disc that calls attention to what it lies on, and lets the pointer through. */
class Dot final : public juce::Component
{
public:
    Dot() { setInterceptsMouseClicks (false, false); }

    void paint (juce::Graphics& g) override
    {
        g.setColour (Palette::warning);
        g.fillEllipse (getLocalBounds().toFloat());
    }
};

} // namespace morva
