#pragma once

#include <juce_graphics/juce_graphics.h>

namespace morva
{

/*  The three embedded faces of Open Sans, at JUCE's default height: `openSansLight().withHeight (40.0f)`.

    The faces are made on first use and let go when JUCE shuts down, so a host that only scans the library never
    creates them, and none outlives the font system. For the same reason, never keep one in a static variable.

    Call on the message thread.
*/
juce::Font openSansRegular();
juce::Font openSansLight();
juce::Font openSansSemibold();

} // namespace morva
