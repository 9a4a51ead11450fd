/*
 * Paints a fixed pattern of 5 by 6 squares, 19 by 23 pixels in all, whose colours depend on
 * hovering and on a flag that is separate from the button's toggle state.
 */
#include "editor/controls/DitherIconButton.h"

#include "resources/Palette.h"

namespace morva
{

DitherIconButton::DitherIconButton (const juce::String& name, juce::Colour normal, juce::Colour over,
                                    juce::Colour whileActive)
    : Button (name),
      normalColour (normal),
      overColour (over),
      activeColour (whileActive)
{
}

void DitherIconButton::setActive (bool shouldBeActive)
{
    active = shouldBeActive;
    repaint();
}

void DitherIconButton::paintButton (juce::Graphics& g, bool highlighted, bool)
{
    constexpr auto numColumns = 5, numRows = 6, pitch = 4, squareSize = 3;
    constexpr auto shadeAmount = 0.4f; // Leaves five sevenths of each channel.

    // Hovering wins over the active state. Only an active button that isn't hovered over mixes two
    // palette colours; otherwise the shade is a darker base.
    auto base = highlighted ? overColour : (active ? activeColour : normalColour);
    auto shade = (active && ! highlighted ? Palette::gainReduction : base).darker (shadeAmount);

    // From an opaque colour, the five columns get the alphas 255, 191, 143, 107 and 80.
    const auto faded = [] (juce::Colour c)
    { return c.withAlpha ((juce::uint8) juce::roundToInt (c.getAlpha() * 0.75)); };

    for (int column = 0; column < numColumns; ++column)
    {
        for (int row = 0; row < numRows; ++row)
        {
            // The first column stays plain; in the second, rows 1, 3 and 5 are shaded.
            g.setColour (column > 0 && (column + row) % 2 == 0 ? shade : base);
            g.fillRect (column * pitch, row * pitch, squareSize, squareSize);
        }

        base = faded (base);
        shade = faded (shade);
    }

    g.drawRect (getLocalBounds()); // As faint as the last square.
}

} // namespace morva
