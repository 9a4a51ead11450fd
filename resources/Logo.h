#pragma once

#include <juce_graphics/juce_graphics.h>

namespace morva
{

inline constexpr int logoWidth = 217;
inline constexpr int logoHeight = 40;

/** Draws the logo into (0, 0, logoWidth, logoHeight). The square at its left holds the mark, which can stand alone. */
void drawLogo (juce::Graphics&);

} // namespace morva
