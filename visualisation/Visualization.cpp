/*
 * Arranges the history graph, the level scales, the meters and the lines across them, and feeds
 * them from the processor. update() is the periodic entry: it moves the lines, matches the number
 * of meters to the limiter and passes on its levels. All views share one converter, so a change of
 * scaling in any of them comes back through onScalingChanged(), which refreshes the scales and the
 * grid and stores the value in the processor. resized() lays out the columns from left to right
 * and has to run again when the number of meters changes.
 */
#include "visualisation/Visualization.h"

#include "engine/dsp/Decibels.h"
#include "engine/processor/MorvaLimiterAudioProcessor.h"
#include "resources/Palette.h"

namespace morva
{
namespace
{
// Holds both scales and the room for the bars: 20 + 100 + 20.
constexpr int meterColumnWidth = 140;
constexpr int scaleWidth = 20;
constexpr int roomForBars = 100;
constexpr int widestBar = 15;
constexpr int narrowestGap = 2, widestGap = 10;

// The bars of a channel meter, and their colour schemes.
constexpr int truePeakBar = 0, outputBar = 1, barsPerMeter = 2;
constexpr int truePeakScheme = 2, outputScheme = 4;
constexpr int initialMeterIntervalMs = 20;

void placeLine (juce::DrawableRectangle& line, int left, int right, float y)
{
    line.setRectangle (juce::Rectangle<float> (static_cast<float> (left), y, static_cast<float> (right - left), 1.0f));
}
} // namespace

// Starts from the scalings stored in the processor, so a new display opens as the last one was
// left. The history view is handed the converter, which therefore has to be declared before it. It
// asks for the limiter through a function instead of keeping one, so a replaced limiter is picked
// up.
Visualization::Visualization (MorvaLimiterAudioProcessor& processorToShow)
    : processor (processorToShow),
      converter (std::make_shared<ScalingValueConverter> (processor.verticalScaling, processor.horizontalScaling)),
      historyView (converter, [this] { return processor.getLimiter(); })
{
    addAndMakeVisible (historyView);
    addAndMakeVisible (mainMeter);

    for (auto* scale : { &rightScale, &leftScale })
    {
        scale->clearTopLabelHighlight();
        scale->setScalingRange (ViewSettings::minVerticalScaling, ViewSettings::maxVerticalScaling);
        addAndMakeVisible (scale);
    }

    horizontalLines.setLineColour (Palette::grid);
    thresholdLine.setFill (Palette::threshold);
    hoverLine.setFill (Palette::hoverLine);
    addAndMakeVisible (horizontalLines);
    addAndMakeVisible (thresholdLine);
    // Hidden until updateHoverLine() finds the pointer over the graph.
    addChildComponent (hoverLine);

    setNumChannelMeters (processor.getTotalNumInputChannels());

    // The converter calls no callback for the horizontal scaling, so the zoom is stored from here.
    historyView.getPreview().onZoom = [this] { processor.horizontalScaling = converter->getHorizontalScaling(); };

    converter->addCallback (
        [display = SafePointer<Visualization> (this)]
        {
            // The pointer turns null once the display is deleted, which makes a late call
            // harmless.
            if (display != nullptr)
                display->onScalingChanged();
        });
}

void Visualization::setNumChannelMeters (int numChannels)
{
    const auto wanted = static_cast<size_t> (numChannels);

    // update() asks on every call, and this return spares it a new layout each time.
    if (channelMeters.size() == wanted)
        return;

    while (channelMeters.size() < wanted)
        addChannelMeter();

    // By now this can only shrink the list. Growing it here would add null pointers, so missing
    // meters are created first.
    channelMeters.resize (wanted);
    resized();
}

void Visualization::addChannelMeter()
{
    auto meter = std::make_unique<MultimeterComponent> (converter, rightScale, initialMeterIntervalMs, barsPerMeter);
    meter->setBarColours (truePeakScheme, truePeakBar);
    meter->setBarColours (outputScheme, outputBar);
    // A meter that is added later takes over the emphasis chosen before it existed.
    meter->setDisplayedBar (displayedBar);

    // At the back, under the grid and the lines.
    addAndMakeVisible (*meter, 0);
    channelMeters.push_back (std::move (meter));
}

void Visualization::setMeterInterval (int intervalMs)
{
    for (const auto& meter : channelMeters)
        meter->setRefreshInterval (intervalMs);
}

void Visualization::setEmphasisOnOutput (bool shouldEmphasiseOutput)
{
    historyView.setHighlightMode (shouldEmphasiseOutput ? HighlightMode::output : HighlightMode::truePeak);
    // Remembered for the meters that addChannelMeter() creates later.
    displayedBar = shouldEmphasiseOutput ? outputBar : truePeakBar;

    for (const auto& meter : channelMeters)
        meter->setDisplayedBar (displayedBar);
}

void Visualization::update()
{
    // While hidden, neither the lines nor the meters are updated, and the history view is paused
    // until the next visible update.
    if (! isVisible())
        return historyView.pauseUpdates();

    updateThresholdLine();
    updateHoverLine();
    historyView.resumeUpdates();
    historyView.setShowLiveValues (! processor.isBypassed());

    if (const auto limiter = processor.getLimiter())
    {
        // Has to come before feedMeters(), which asks the limiter for one channel per meter and
        // relies on the counts being equal.
        setNumChannelMeters (limiter->getNumChannels());
        feedMeters (*limiter);
    }
}

void Visualization::feedMeters (const HistoryTruePeakBrickWallLimiter& limiter)
{
    // A bypassed limiter still holds the last levels that it saw.
    const auto isBypassed = processor.isBypassed();
    auto channel = 0;

    for (const auto& meter : channelMeters)
    {
        meter->setLevel (isBypassed ? minusInfinityDb : limiter.getChannelTruePeakLevel (channel), truePeakBar);
        meter->setLevel (isBypassed ? minusInfinityDb : limiter.getChannelTruePeakOutputLevel (channel), outputBar);
        ++channel;
    }

    mainMeter.setGainReduction (isBypassed ? minusInfinityDb : limiter.getGainReduction());
    mainMeter.setLevel (minusInfinityDb, 0.0f);
}

void Visualization::updateThresholdLine()
{
    // The scale shares its bottom edge with this component but begins lower, so the height is
    // taken from the scale and measured up from the bottom. With a component of 400 pixels, a
    // scale of 300 and a proportion of 0.5, the line lies at 250.
    const auto aboveBottom = static_cast<float> (rightScale.getHeight()) * converter->toProportion (thresholdValue);
    placeLine (thresholdLine, leftScale.getX(), getWidth(), static_cast<float> (getHeight()) - aboveBottom);
}

void Visualization::updateHoverLine()
{
    const auto pointerY = getMouseXYRelative().y;
    // Children cover most of the surface, so they have to count as part of it. The strip above the
    // scales does not, as it shows no levels.
    const auto isHovering = isMouseOver (true) && pointerY > rightScale.getY();

    // Called on each update, even without a change, because the pointer is often over the graph,
    // where the scales get no mouse events of their own.
    leftScale.setShowHoverLevel (isHovering);
    rightScale.setShowHoverLevel (isHovering);
    hoverLine.setVisible (isHovering);

    if (isHovering)
        placeLine (hoverLine, 0, getWidth(), static_cast<float> (pointerY));
}

void Visualization::onScalingChanged()
{
    // The labels have to be rebuilt before the grid, which takes its positions from the right
    // scale.
    leftScale.updateLabels (0.0f);
    rightScale.updateLabels (0.0f);
    horizontalLines.setTickPositions (rightScale.getTickPositions(), LevelTicks::noHighlight);
    processor.verticalScaling = converter->getScalingValue();
}

void Visualization::resized()
{
    // The extra bar is the main meter. Stereo makes three bars with 33 pixels each: a width of 15
    // and a gap of 10. Eight channels make nine bars with 11 pixels each: a width of 9 and a gap
    // of 2.
    const auto numBars = static_cast<int> (channelMeters.size()) + 1;
    const auto roomPerBar = roomForBars / numBars;
    const auto barWidth = std::min (widestBar, roomPerBar - narrowestGap);
    const auto gap = std::min (widestGap, roomPerBar - barWidth);
    // At a width of 140 or less nothing is left for the history, which is then hidden.
    const auto historyWidth = std::max (0, getWidth() - meterColumnWidth);

    historyView.setVisible (historyWidth > 0);
    historyView.setBounds (0, 0, historyWidth, getHeight());

    auto x = historyWidth + gap / 2;

    const auto placeNext = [&] (juce::Component& component, int width)
    {
        // Everything placed here begins at the top of the graph and ends at the same bottom edge,
        // so that equal levels line up across the columns.
        component.setBounds (x, HistoryView::graphTop, width, getHeight() - HistoryView::graphTop);
        x += width;
    };

    placeNext (leftScale, scaleWidth);

    for (const auto& meter : channelMeters)
    {
        placeNext (*meter, barWidth);
        x += gap;
    }

    placeNext (mainMeter, barWidth);
    placeNext (rightScale, scaleWidth);

    horizontalLines.setBarLayout (barWidth, numBars, gap);
    horizontalLines.setHistoryWidth (historyWidth);
    // Needs the right scale in place: setting its bounds rebuilds its labels when the size
    // changes.
    horizontalLines.setTickPositions (rightScale.getTickPositions(), LevelTicks::noHighlight);
    horizontalLines.setBounds (0, rightScale.getY(), rightScale.getX(), rightScale.getHeight());

    // Comes last because it reads the new bounds of both scales.
    updateThresholdLine();
}
} // namespace morva
