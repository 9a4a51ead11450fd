/*
 * Turns a scheme number into the colours of a bar. getMeterColours() expands a table row into five
 * RGB entries, of which BarColours::fromScheme() picks three and makes them opaque. getColourAt()
 * then blends the low and the high one over the meter's height.
 */
#include "visualisation/MeterColours.h"

#include "resources/Palette.h"

namespace morva
{
namespace
{
struct Scheme
{
    juce::uint32 bright, dark;
};

juce::uint32 rgbOf (juce::Colour colour)
{
    // The alpha is dropped here and set again by makeOpaque().
    return colour.getARGB() & 0x00ffffff;
}

// Built on first use: the palette's colours are only certain to exist once static initialisation is over.
const std::array<Scheme, 10>& getSchemes()
{
    static const std::array<Scheme, 10> schemes { {
        { rgbOf (Palette::shortTerm), rgbOf (Palette::shortTermDark) },
        { rgbOf (Palette::truePeak), rgbOf (Palette::truePeakDark) },
        { rgbOf (Palette::shortTerm), rgbOf (Palette::shortTermDark) },
        { rgbOf (Palette::output), rgbOf (Palette::outputDark) },
        { rgbOf (Palette::momentary), rgbOf (Palette::momentaryDark) },
        { rgbOf (Palette::meterYellow), rgbOf (Palette::meterYellow) },
        { rgbOf (Palette::meterAqua), rgbOf (Palette::meterAqua) },
        { rgbOf (Palette::meterViolet), rgbOf (Palette::meterViolet) },
        { rgbOf (Palette::meterSky), rgbOf (Palette::meterSky) },
        { rgbOf (Palette::meterGrey), rgbOf (Palette::meterGrey) },
    } };
    return schemes;
}

juce::Colour makeOpaque (juce::uint32 rgb)
{
    return juce::Colour (rgb).withAlpha (1.0f);
}
} // namespace

void getMeterColours (MeterColours& buffer, int scheme)
{
    const auto& schemes = getSchemes();

    // Scheme numbers start at 1, so scheme 10 reads index 9. The early return leaves the zeros of
    // fromScheme() in place, which come out as opaque black.
    if (scheme < 1 || scheme > static_cast<int> (schemes.size()))
        return;

    const auto [bright, dark] = schemes[static_cast<size_t> (scheme - 1)];
    buffer = { bright, bright, bright, dark, dark };
}

BarColours BarColours::fromScheme (int scheme)
{
    MeterColours entries {};
    getMeterColours (entries, scheme);
    return { makeOpaque (entries[4]), makeOpaque (entries[2]), makeOpaque (entries[1]) };
}

juce::Colour BarColours::getColourAt (float proportion) const
{
    // At 0 this is the low colour at 70 % brightness, at 1 the high one at double brightness.
    return low.withMultipliedBrightness (0.7f).interpolatedWith (high.withMultipliedBrightness (2.0f), proportion);
}
} // namespace morva
