/*
 * Turns a requested window size into a full set of rectangles. The constructor picks one of three
 * modes from the size, snaps the size to what that mode allows, places the parts relative to the
 * snapped size and makes the changes for the wide and narrow modes last. A snapped size snaps to
 * itself, which the editor relies on to stop resizing itself. makeRoom() tries out the same
 * snapping to see whether a required width survives it.
 */
#include "editor/EditorLayout.h"

#include <algorithm>

namespace morva
{
namespace
{

using Bounds = EditorLayout::Bounds;
using Mode = EditorLayout::Mode;

constexpr int leastExpandedHeight = EditorLayout::collapsedHeight + 40;
constexpr int leastWideWidth = 575;
constexpr int narrowWidth = 278;

constexpr int margin = 10;
constexpr int headerHeight = 40;
constexpr int thresholdStripWidth = 50;

Bounds getControlColumn()
{
    return { 2, 35, 88, 520 };
}

Mode chooseMode (int width, int height)
{
    if (height < leastExpandedHeight)
        return Mode::collapsed;

    return width < leastWideWidth && height > leastExpandedHeight ? Mode::narrow : Mode::wide;
}

Bounds snapSize (Mode mode, int width, int height)
{
    switch (mode)
    {
        case Mode::collapsed: return { EditorLayout::collapsedWidth, EditorLayout::collapsedHeight };
        // The column ends at 35 + 520 = 555, so a request for 300 by 400 becomes 278 by 555.
        case Mode::narrow: return { narrowWidth, std::max (height, getControlColumn().getBottom()) };
        case Mode::wide: break;
    }

    return { width, height };
}

} // namespace

// The mode is declared before the editor's bounds and so is set first, as snapSize() needs it.
EditorLayout::EditorLayout (int requestedWidth, int requestedHeight)
    : mode (chooseMode (requestedWidth, requestedHeight)),
      editor (snapSize (mode, requestedWidth, requestedHeight))
{
    const auto width = editor.getWidth();
    const auto height = editor.getHeight();

    buttonRow = { width - 140, margin, 132, 20 };
    // The full title ends at 10 + 110 = 120, so it shrinks to 20 rather than run under the
    // buttons.
    title = { margin, margin, buttonRow.getX() > 120 ? 110 : 20, 20 };
    formatNotice = { buttonRow.getX() + 10 - 139, buttonRow.getBottom(), 278, 75 };
    readOutPanel = { width - thresholdStripWidth - 135, headerHeight, thresholdStripWidth + 125, 90 };
    visualization = { margin, headerHeight, width - thresholdStripWidth - 2 * margin, height - headerHeight - margin };

    // Reaches past the editor's bottom edge, so that the handle's travel matches the scales beside it.
    thresholdSlider = { readOutPanel.getRight() - thresholdStripWidth, readOutPanel.getBottom() - 28,
                        thresholdStripWidth + 5, visualization.getHeight() - readOutPanel.getHeight() + 60 };

    controlPanel = { margin, 35, 380, readOutPanel.getHeight() + 7 };

    if (mode == Mode::wide)
    {
        controlPanel.setPosition (visualization.getWidth() / 2 - controlPanel.getWidth() / 3 - 125,
                                  height - readOutPanel.getHeight() - margin);
    }
    else if (mode == Mode::narrow)
    {
        controlPanel = getControlColumn();
        visualization = visualization.withX (readOutPanel.getX()).withWidth (140);
    }
}

Bounds EditorLayout::makeRoom (Bounds currentSize, Bounds requiredSize)
{
    // With 278 by 600 now and 400 by 300 required, the union of 400 by 600 would snap to a width
    // of 278, which is too small. The width then becomes 575, the least that counts as wide.
    const auto size = currentSize.getUnion (requiredSize);
    const auto isSnappedAway =
        EditorLayout (size.getWidth(), size.getHeight()).editor.getWidth() < requiredSize.getWidth();
    return isSnappedAway ? size.withWidth (leastWideWidth) : size;
}

} // namespace morva
