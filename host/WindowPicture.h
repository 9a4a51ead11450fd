#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace morva::host
{

/** What the screen shows of a window that is on the desktop, with any native windows inside it. */
juce::Image takePictureOf (const juce::Component& window);

} // namespace morva::host
