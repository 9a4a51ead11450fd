#pragma once

#include "visualisation/ZoomDraggingBoundsConstrainer.h"
#include "visualisation/ZoomDraggingComponent.h"

namespace morva
{
/** A frame that marks a stretch of time on its parent. The user can drag it sideways and resize it by its two grips;
    the parent asks on every tick what is going on, and places the frame whenever nobody holds it.

    Message thread only.
*/
class PreviewScope final : public juce::Component, public ZoomDraggingBoundsConstrainer
{
public:
    PreviewScope();

    /** Grips that suit a frame only a few pixels high. */
    void useNarrowBorder() { setBorderWidth (2); }

    /** Draws a white fade inside the frame. */
    void setShaded (bool shouldBeShaded) { shaded = shouldBeShaded; }

    bool isDragging() const { return dragging; }
    bool isResizing() const { return border.isResizing(); }
    bool isHeld() const { return isDragging() || isResizing(); }

    /** A frame that the user has placed is detached: it no longer follows the play head. */
    bool isDetached() const { return detached; }
    void setDetached (bool shouldBeDetached) { detached = shouldBeDetached; }

    /** Moves the frame to a click on its parent. Returns false, and stays, when it already covers the click. */
    bool jumpTo (int x);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void setBorderWidth (int width);
    juce::Colour getOutlineColour() const;

    juce::ComponentDragger dragger;
    ZoomDraggingComponent border { this, this };
    int borderWidth = 0;
    bool detached = false, dragging = false, shaded = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PreviewScope)
};
} // namespace morva
