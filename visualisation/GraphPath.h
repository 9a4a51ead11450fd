#pragma once

#include "visualisation/DecimatedHistory.h"
#include "visualisation/ScalingValueConverter.h"

#include <juce_graphics/juce_graphics.h>

namespace morva
{
/** Turns one recorded history into a line or a filled area, twice: for the big graph and for the preview strip.

    A rendering stays as it is for as long as it cannot be rebuilt: while the path is disabled or has no width, and
    while its history is gone or all but empty.

    Message thread only. The history may be written meanwhile.
*/
class GraphPath
{
public:
    static constexpr int previewHeight = 50;

    explicit GraphPath (std::shared_ptr<ScalingValueConverter>);

    void setSize (int width, int height, int previewWidth);

    /** The history is held weakly, so that it may go at any time. A different one empties both renderings. */
    void setSource (const std::shared_ptr<const HistoryVector>&);

    /** An inverted series is a reduction, which hangs from the top. */
    void setInverted (bool shouldBeInverted) { inverted = shouldBeInverted; }

    void setEnabled (bool shouldBeEnabled);
    bool isEnabled() const { return enabled; }

    /** Makes the next updates read the whole of their windows. Needed only after updates have been left out. */
    void clearPointCache();

    /** Rebuilds the main rendering. A line passes through the live value at the play head, if that is to be shown. */
    void update (Milliseconds windowEndMs, Milliseconds playPositionMs, float liveDb, bool isFilled,
                 bool showLiveValue);

    /** Rebuilds the preview. A stretch too short to fill it is drawn from the left edge, at the graph's own zoom. */
    void updatePreview (Milliseconds startMs, Milliseconds endMs, Milliseconds playPositionMs, float liveDb,
                        bool isFilled);

    /** Draw in the current colour or fill, unless the path is disabled. */
    void draw (juce::Graphics& g) const { drawRendering (g, main, 2.0f); }
    void drawPreview (juce::Graphics& g) const { drawRendering (g, preview, 1.0f); }

    const juce::Path& getMainPath() const { return main.path; }
    const juce::Path& getPreviewPath() const { return preview.path; }

private:
    struct Rendering
    {
        int width, height;
        DecimatedHistory points {};
        juce::Path path {};
    };

    struct PlayHead
    {
        Milliseconds timeMs;
        float levelDb;
    };

    void rebuildPath (Rendering&, const TimeWindow&, PlayHead);
    void buildLinePath (Rendering&, const TimeWindow&, PlayHead) const;
    void buildAreaPath (Rendering&, const TimeWindow&) const;
    float valueToY (float levelDb, const Rendering&) const;
    void drawRendering (juce::Graphics&, const Rendering&, float lineThickness) const;

    const std::shared_ptr<ScalingValueConverter> converter;
    std::weak_ptr<const HistoryVector> source;
    Rendering main { 400, 400 }, preview { 0, previewHeight };
    bool enabled = true, inverted = false, filled = false, showsLiveValue = true;
};
} // namespace morva
