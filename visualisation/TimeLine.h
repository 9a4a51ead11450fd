#pragma once

#include "visualisation/TimeAxis.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace morva
{
/** The time axis of a history graph: a line and a label every so often, at a step that follows the zoom.

    Message thread only.
*/
class TimeLine final : public juce::Component
{
public:
    TimeLine() = default;

    /** Takes the time at the right edge and the zoom. Does not repaint: the graph does, on every tick. */
    void setTimeWindow (Milliseconds newWindowEndMs, float newMsPerPixel);

    Milliseconds getTickStepMs() const { return tickStepMs; }

    /** "01:05", "1:00:00", or "00:05.5" while the ticks are less than a second apart. */
    juce::String getLabel (Milliseconds timeMs) const;

    void paint (juce::Graphics&) override;

private:
    Milliseconds windowEndMs = 0;
    float msPerPixel = 1.0f;
    Milliseconds tickStepMs = 1000;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TimeLine)
};
} // namespace morva
