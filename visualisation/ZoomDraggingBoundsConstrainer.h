/*
 * Applies JUCE's standard bounds checks to a proposed rectangle, then lowers its top edge to a
 * settable minimum y if needed.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace morva
{
/** A constrainer that also keeps its component below a line. */
class ZoomDraggingBoundsConstrainer : public juce::ComponentBoundsConstrainer
{
public:
    // Moves nothing by itself; the new limit counts from the next checkBounds().
    void setFixedTop (int y) { fixedTop = y; }

    void checkBounds (juce::Rectangle<int>& bounds, const juce::Rectangle<int>& previousBounds,
                      const juce::Rectangle<int>& limits, bool isStretchingTop, bool isStretchingLeft,
                      bool isStretchingBottom, bool isStretchingRight) override
    {
        ComponentBoundsConstrainer::checkBounds (bounds, previousBounds, limits, isStretchingTop, isStretchingLeft,
                                                 isStretchingBottom, isStretchingRight);
        // Runs last so the base class cannot undo it. The height stays: with fixedTop 40, y 10
        // becomes 40 and the bottom also drops by 30.
        bounds.setY (std::max (bounds.getY(), fixedTop));
    }

private:
    int fixedTop = 0;
};
} // namespace morva
