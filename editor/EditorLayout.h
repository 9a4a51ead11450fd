#pragma once

#include <juce_graphics/juce_graphics.h>

namespace morva
{

/** Where everything goes in an editor of a given size. Plain geometry: it touches no component. */
struct EditorLayout
{
    using Bounds = juce::Rectangle<int>;

    enum class Mode
    {
        collapsed, /**< The controls and the read-outs only, at a fixed size. */
        narrow,    /**< The controls in a column beside the meters, at a fixed width. */
        wide       /**< The controls float over the history graph. */
    };

    static constexpr int collapsedWidth = 580, collapsedHeight = 135;
    static constexpr int defaultWidth = 800, defaultHeight = 600;

    /** Lays out the size that the requested one snaps to. */
    EditorLayout (int requestedWidth, int requestedHeight);

    /** The size to which an editor must grow for a window that needs some room, such that no snap takes it away. */
    static Bounds makeRoom (Bounds currentSize, Bounds requiredSize);

    bool isExpanded() const { return mode != Mode::collapsed; }

    Mode mode;
    Bounds editor;
    Bounds title, buttonRow, formatNotice, readOutPanel, visualization, thresholdSlider, controlPanel;
};

} // namespace morva
