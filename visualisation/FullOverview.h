#pragma once

#include "visualisation/HistorySources.h"
#include "visualisation/PreviewScope.h"
#include "visualisation/RangeBars.h"

namespace morva
{
/** A thin bar that stands for the whole of a history too long for the preview strip. Its marker shows, and lets the
    user choose, the stretch that the strip covers.

    Message thread only.
*/
class FullOverview final : public juce::Component
{
public:
    explicit FullOverview (HistorySources);

    /** Takes the strip's stretch from the marker when the user has moved that. Otherwise places the marker, after
        moving the stretch on if the play head has left it. The window is that of the big graph. */
    void syncWithStrip (Milliseconds& stripStartMs, Milliseconds& stripMaxMs, juce::Range<Milliseconds> newWindow);

    void setFollowPlayHead (bool shouldFollow) { userMoved = ! shouldFollow; }
    void setOverRanges (RangeSource source) { overBars.setSource (std::move (source)); }

    Milliseconds timeAtX (int x) const;
    float xForTime (Milliseconds) const;

    const PreviewScope& getMarker() const { return marker; }

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

private:
    void placeMarker (Milliseconds& stripStartMs, Milliseconds stripSpanMs);
    void readMarker (Milliseconds& stripStartMs, Milliseconds& stripMaxMs);
    void drawActivityLine (juce::Graphics&) const;
    double getMsPerPixel() const;
    float getLineY() const;

    const HistorySources sources;
    PreviewScope marker;
    RangeBars overBars;
    Milliseconds totalMs = 0, playPositionMs = 0;
    juce::Range<Milliseconds> window;
    bool needsSync = false;
    bool userMoved = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FullOverview)
};
} // namespace morva
