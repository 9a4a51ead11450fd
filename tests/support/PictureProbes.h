#pragma once

#include "tests/support/MessageLoop.h"

#include <gmock/gmock.h>
#include <juce_gui_basics/juce_gui_basics.h>

/*  Ways of reading back what a component has drawn. */

namespace morva::test
{

using PixelTest = std::function<bool (juce::Colour)>;

inline juce::Image paintToImage (juce::Component& component)
{
    return component.createComponentSnapshot (component.getLocalBounds());
}

inline juce::Colour getPixel (juce::Component& component, int x, int y)
{
    return paintToImage (component).getPixelAt (x, y);
}

/** Passes a pixel whose red, green and blue are each close to those of the ARGB colour. */
inline PixelTest isColour (juce::uint32 argb, int tolerance = 3)
{
    return [wanted = juce::Colour (argb), tolerance] (juce::Colour pixel)
    {
        return ! pixel.isTransparent() && std::abs (pixel.getRed() - wanted.getRed()) <= tolerance
            && std::abs (pixel.getGreen() - wanted.getGreen()) <= tolerance
            && std::abs (pixel.getBlue() - wanted.getBlue()) <= tolerance;
    };
}

inline PixelTest isNotColour (juce::uint32 argb)
{
    return [matches = isColour (argb)] (juce::Colour pixel) { return ! matches (pixel); };
}

/** The smallest rectangle around the pixels of an area that pass the test; empty if none does. */
inline juce::Rectangle<int> findPixels (const juce::Image& image, juce::Rectangle<int> area, const PixelTest& passes)
{
    juce::Rectangle<int> found;
    area = area.getIntersection (image.getBounds());

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (passes (image.getPixelAt (x, y)))
                found = found.getUnion ({ x, y, 1, 1 });

    return found;
}

/** As above, down one column from a given height. */
inline juce::Rectangle<int> findInColumn (const juce::Image& image, int x, const PixelTest& passes, int top = 0)
{
    return findPixels (image, { x, top, 1, image.getHeight() }, passes);
}

/** Holds the screen's own pointer over a component in a window, for whatever polls it rather than waits for events. */
class ScopedHover
{
public:
    ScopedHover (juce::Component& component, juce::Point<int> position)
    {
        juce::Desktop::setMousePosition (component.localPointToGlobal (position));
        EXPECT_TRUE (
            waitUntil ([&] { return component.isMouseOver (true) && component.getMouseXYRelative() == position; }));
    }

    ~ScopedHover() { juce::Desktop::setMousePosition (restingPlace); }

private:
    const juce::Point<int> restingPlace = juce::Desktop::getMousePosition();
};

} // namespace morva::test
