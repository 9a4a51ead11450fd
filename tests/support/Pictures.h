#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace morva::test
{

/** Writes <name>.png into the folder that the environment variable MORVA_PICTURES names, for a person to look at.
    Does nothing while that variable isn't set. */
void savePicture (const juce::Image& image, const juce::String& name);

/** Paints the component with its children, saves the picture as above, and returns it. */
juce::Image savePicture (juce::Component& component, const juce::String& name, float scale = 1.0f);

} // namespace morva::test
