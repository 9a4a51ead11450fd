#pragma once

#include "visualisation/HorizontalLines.h"
#include "visualisation/LimiterHistoryView.h"
#include "visualisation/MeterComponent.h"
#include "visualisation/MultimeterComponent.h"
#include "visualisation/VerticalScale.h"

namespace morva
{
class MorvaLimiterAudioProcessor;

/** The editor's central display: the history graph on the left, and on the right a column of meters between two dB
    scales. It owns the converter that all of them share, and keeps one meter per channel of the live limiter.

    Message thread only.
*/
class Visualization final : public juce::Component
{
public:
    /** The processor must outlive the display. */
    explicit Visualization (MorvaLimiterAudioProcessor&);

    /** Feeds the meters and moves the hover line. To be called on every tick of the editor, also while the display is
        hidden: that is how the history view learns to rest. */
    void update();

    /** Tells the channel meters how often update() is called. */
    void setMeterInterval (int intervalMs);

    /** The threshold that updateThresholdLine() shows, in dB. */
    void setThresholdValue (float thresholdDb) { thresholdValue = thresholdDb; }
    float getThresholdValue() const { return thresholdValue; }
    void updateThresholdLine();

    /** Brings the output, or else the limited signal's true peak, to the fore in the graph, the strip and the meters. */
    void setEmphasisOnOutput (bool shouldEmphasiseOutput);

    const std::shared_ptr<ScalingValueConverter>& getConverter() const { return converter; }
    LimiterHistoryView& getHistoryView() { return historyView; }

    void resized() override;

private:
    void setNumChannelMeters (int numChannels);
    void addChannelMeter();
    void feedMeters (const HistoryTruePeakBrickWallLimiter&);
    void updateHoverLine();
    void onScalingChanged();

    MorvaLimiterAudioProcessor& processor;
    const std::shared_ptr<ScalingValueConverter> converter;

    VerticalScale leftScale { converter };
    VerticalScale rightScale { converter }; // Its labels also place the grid and the meters' bands.
    MeterComponent mainMeter { converter, rightScale };
    std::vector<std::unique_ptr<MultimeterComponent>> channelMeters;
    LimiterHistoryView historyView;
    HorizontalLines horizontalLines;
    juce::DrawableRectangle hoverLine, thresholdLine;

    float thresholdValue = 0.0f;
    int displayedBar = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Visualization)
};
} // namespace morva
