#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

namespace morva
{
/** A meter's colour scheme as RGB values: three bright entries, then two dark ones. */
using MeterColours = std::array<juce::uint32, 5>;

/** Fills the buffer with one of the schemes 1 to 10, and leaves it as it is for any other number. */
void getMeterColours (MeterColours& buffer, int scheme);

/** What a meter takes from a scheme in order to draw one bar. */
struct BarColours
{
    /** Black for a scheme that does not exist. */
    static BarColours fromScheme (int scheme);

    /** The bar's colour at a proportion of the meter's height: dark at the bottom, bright at the top. */
    juce::Colour getColourAt (float proportion) const;

    juce::Colour low, marker, high;
};
} // namespace morva
