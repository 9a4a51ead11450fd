#include "visualisation/MeterColours.h"

namespace morva
{
namespace
{
struct Scheme
{
    juce::uint32 bright, dark;
};

constexpr std::array<Scheme, 10> schemes { { { 0x00e87c, 0x00907e },
                                             { 0x00d0ce, 0x005e7b },
                                             { 0x00e87c, 0x00907e },
                                             { 0xac80ce, 0x5b3499 },
                                             { 0xbfed6d, 0x729b23 },
                                             { 0xf8f474, 0xf8f474 },
                                             { 0x00ffcb, 0x00ffcb },
                                             { 0xc063cf, 0xc063cf },
                                             { 0x61d7e5, 0x61d7e5 },
                                             { 0xcccccc, 0xcccccc } } };

juce::Colour makeOpaque (juce::uint32 rgb)
{
    return juce::Colour (rgb).withAlpha (1.0f);
}
} // namespace

void getMeterColours (MeterColours& buffer, int scheme)
{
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
    return low.withMultipliedBrightness (0.7f).interpolatedWith (high.withMultipliedBrightness (2.0f), proportion);
}
} // namespace morva
