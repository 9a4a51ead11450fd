#pragma once

#include "engine/history/ThresholdRangeList.h"
#include "visualisation/TimeAxis.h"

#include <juce_graphics/juce_graphics.h>

namespace morva
{
/** Gives the ranges that touch a stretch of sample positions, with those closer than a gap joined. */
using RangeSource = std::function<std::vector<PositionRange> (PositionRange stretch, uint64_t gap)>;

/** A row of bars that mark ranges of a history, such as its overs. It keeps only those that can be seen.

    Message thread only.
*/
class RangeBars
{
public:
    explicit RangeBars (juce::Colour barColour) : colour (barColour) {}

    /** Without a source there are no bars. */
    void setSource (RangeSource newSource) { source = std::move (newSource); }

    /** Fetches the ranges between two times. Those less than the given whole seconds apart become one bar. */
    void update (Milliseconds fromMs, Milliseconds toMs, float sampleRate, float gapMs = 0.0f);

    void draw (juce::Graphics&, const std::function<float (Milliseconds)>& xForTime, float y, float height,
               float minimumWidth) const;

private:
    juce::Colour colour;
    RangeSource source;
    std::vector<juce::Range<Milliseconds>> times;
};
} // namespace morva
