#pragma once

#include "engine/history/HistoryVector.h"
#include "visualisation/TimeAxis.h"

#include <juce_graphics/juce_graphics.h>

namespace morva
{
/** The box beside the pointer that tells the time under it, and what each series of a history graph held then.

    Message thread only.
*/
struct HoverReadout
{
    enum class Marker
    {
        none,
        over,
        inBand,
        aboveBand,
        belowBand
    };

    struct Row
    {
        /** The row in red with a red dot, or else as it is. */
        Row markedAsOver (bool isOver) const;

        juce::String text;
        juce::Colour colour;
        Marker marker = Marker::none;
    };

    /** Minutes, seconds and hundredths; hours are not shown. */
    static Row makeTimeRow (Milliseconds);

    /** The value at a time, with one decimal and the unit, or "Not Available". With an offset it is signed. */
    static juce::String formatValue (const HistoryVector&, Milliseconds, const juce::String& unit,
                                     float offsetDb = 0.0f);

    /** Where range lists have the step that holds a time: they go by the ends of steps. */
    static uint64_t getRangePosition (Milliseconds, float sampleRate);

    /** Draws it to the left of the pointer where there is room, with the origin at the top of the graph. */
    void draw (juce::Graphics&, int pointerX) const;

    /** From the top down. */
    std::vector<Row> rows;

    int firstRowY = 0;
    int boxHeight = 0;
};
} // namespace morva
