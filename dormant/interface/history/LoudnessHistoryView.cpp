/*
 * Plots a meter's four measures and its gain reduction, and describes the values under the mouse.
 * The constructor registers the series and range sources once; bindProcessor() then points the
 * paths at the current meter's histories and refreshes the ranges that those sources read. The
 * meter is held as a reference to the owner's pointer, so a replaced or cleared meter is noticed
 * at the next call. Which measures are shown or emphasised decides what is enabled on binding, and
 * the emphasis also sets colours and opacity in paint().
 */
#include "dormant/interface/history/LoudnessHistoryView.h"

#include "dormant/interface/history/ProcessorSources.h"
#include "resources/Palette.h"

namespace morva
{
namespace
{
constexpr float dimmedOpacity = 0.65f;
constexpr float barsAboveGraph = 8.0f;

// A state that is neither inside nor above counts as below.
HoverReadout::Marker getComplianceMarker (const DualThresholdRangeList& bands, uint64_t position)
{
    const auto state = bands.getStateAt (position);

    if (state == DualThresholdRangeList::State::inside)
        return HoverReadout::Marker::inBand;

    return state == DualThresholdRangeList::State::above ? HoverReadout::Marker::aboveBand
                                                         : HoverReadout::Marker::belowBand;
}

// The source refers to the vector instead of copying it, so it sees whatever bindProcessor()
// assigns later. The vector must outlive the source and stay at its address.
RangeSource makeRangeSource (const std::vector<PositionRange>& ranges)
{
    return [&ranges] (PositionRange stretch, uint64_t gap) { return joinRanges (ranges, stretch, gap); };
}
} // namespace

// The base class is constructed before `meter` is bound, so its history sources are made from the
// parameter and not from the member.
LoudnessHistoryView::LoudnessHistoryView (std::shared_ptr<ScalingValueConverter> sharedConverter,
                                          const std::shared_ptr<LoudnessMeter>& storedPointer)
    : HistoryView (std::move (sharedConverter), LoudnessSources (storedPointer).history),
      meter (storedPointer)
{
    const LoudnessSources live (meter);

    addSeries ({ &getPath (Measure::truePeak), live.truePeak, true, Palette::truePeakDark, Palette::truePeakDark });
    addSeries ({ &getPath (Measure::rms), live.rms, true, Palette::output, Palette::outputDark });
    addSeries ({ &getPath (Measure::momentary), live.momentary, false, Palette::momentary, Palette::momentaryDark });
    addSeries ({ &getPath (Measure::shortTerm), live.shortTerm, false, Palette::shortTerm, Palette::shortTermDark });
    addSeries ({ &gainReductionPath, live.gainReduction, true });
    gainReductionPath.setInverted (true);

    // Both vectors are still empty here. Registering them once is enough, since later assignments
    // replace their contents and not the vectors themselves.
    setComplianceRanges (makeRangeSource (complianceRanges));
    setOverRanges (makeRangeSource (overRanges));
    setOpaque (true);
}

// Returns a shared pointer to the bound meter, so whoever holds the result keeps the meter alive;
// without a meter the result is null, and paths and ranges stay as they were.
std::shared_ptr<const void> LoudnessHistoryView::bindProcessor()
{
    if (meter == nullptr)
        return {};

    getPath (Measure::rms).setSource ({ meter, &meter->getRmsHistory() });
    getPath (Measure::truePeak).setSource ({ meter, &meter->getTruePeakHistory() });
    getPath (Measure::momentary).setSource ({ meter, &meter->getMomentaryHistory() });
    getPath (Measure::shortTerm).setSource ({ meter, &meter->getShortTermHistory() });
    gainReductionPath.setSource ({ meter, &meter->getGainReductionHistory() });

    // setShown() only stores a flag, which takes effect here. A change therefore reaches the paths
    // at the next binding.
    for (auto& trace : traces)
        trace.path.setEnabled (trace.isShown || trace.measure == emphasised);

    // Has to follow the loop, because it copies the state that the true peak's path was given
    // there.
    gainReductionPath.setEnabled (getPath (Measure::truePeak).isEnabled());

    complianceRanges = meter->getComplianceRanges();
    overRanges = meter->getOverThresholdRanges();
    return meter;
}

// Gives no read-out without a meter, which also keeps the calls below from going through a null
// pointer.
std::optional<HoverReadout> LoudnessHistoryView::makeReadout (Milliseconds timeMs) const
{
    if (meter == nullptr)
        return {};

    // The bands and overs are looked up by position and not by time, so one conversion serves
    // every row.
    const auto position = HoverReadout::getRangePosition (timeMs, meter->getSampleRate());
    const auto offsetLu = converter->getReferenceOffset();
    const auto& units = meter->getUnits();
    // The unit must match the offset passed to formatValue(): with exactly zero the loudness rows
    // are absolute, with any other offset relative. True peak and RMS are formatted without the
    // offset and keep units of their own.
    const auto loudnessUnit = offsetLu == 0.0f ? units.getAbsoluteUnitText() : units.getRelativeUnitText();

    const auto momentary = HoverReadout::formatValue (meter->getMomentaryHistory(), timeMs, loudnessUnit, offsetLu);
    const auto shortTerm = HoverReadout::formatValue (meter->getShortTermHistory(), timeMs, loudnessUnit, offsetLu);
    const auto truePeak =
        HoverReadout::formatValue (meter->getTruePeakHistory(), timeMs, LoudnessUnits::getTruePeakUnitText());
    const auto rms = HoverReadout::formatValue (meter->getRmsHistory(), timeMs, LoudnessUnits::getRmsUnitText());

    const auto makeRow = [position] (const juce::String& text, juce::Colour colour, const DualThresholdRangeList& bands)
    {
        return HoverReadout::Row { text, colour, getComplianceMarker (bands, position) };
    };

    HoverReadout readout;
    readout.firstRowY = 10;
    readout.boxHeight = 80;
    // Every row but the time carries a band marker; short-term and true peak can also be marked as
    // over.
    readout.rows = { HoverReadout::makeTimeRow (timeMs),
                     makeRow (momentary, Palette::momentary, meter->getMomentaryBands()),
                     makeRow (shortTerm, Palette::shortTerm, meter->getShortTermBands())
                         .markedAsOver (meter->getShortTermOvers().contains (position)),
                     makeRow (truePeak, Palette::truePeak, meter->getTruePeakBands())
                         .markedAsOver (meter->getTruePeakOvers().contains (position)),
                     makeRow (rms, Palette::output, meter->getRmsBands()) };
    return readout;
}

void LoudnessHistoryView::paint (juce::Graphics& g)
{
    g.setGradientFill (juce::ColourGradient::vertical (Palette::background, Palette::backgroundDark, getLocalBounds()));
    g.fillAll();

    const juce::Graphics::ScopedSaveState savedState (g);
    // From here y = 0 is the top of the graph, so the negative offset puts the range bars 8 pixels
    // above it. The saved state undoes the shift at the end of the method.
    g.setOrigin (0, graphTop);
    drawRangeBars (g, -barsAboveGraph);

    // Later drawing covers earlier, so the areas come first and the two loudness lines last, where
    // they stay visible on top.
    drawMeasure (g, Measure::rms, Palette::output,
                 emphasised == Measure::rms ? Palette::outputDark : Palette::rmsAreaBottom);

    if (emphasised == Measure::truePeak)
        drawMeasure (g, Measure::truePeak, Palette::truePeak, Palette::truePeakDark);
    else
        drawMeasure (g, Measure::truePeak, Palette::truePeakAreaTop, Palette::truePeakAreaBottom);

    drawGainReduction (g, gainReductionPath, 1.0f);
    drawMeasure (g, Measure::momentary, Palette::momentary, Palette::momentaryDark);
    drawMeasure (g, Measure::shortTerm, Palette::shortTerm, Palette::shortTermDark);
}

void LoudnessHistoryView::drawMeasure (juce::Graphics& g, Measure measure, juce::Colour top, juce::Colour bottom)
{
    // Without an emphasis value_or() yields the measure itself, so all are drawn at full opacity.
    // With RMS emphasised, RMS gets 1.0 and the other three 0.65.
    drawPath (g, getPath (measure), top, bottom, emphasised.value_or (measure) == measure ? 1.0f : dimmedOpacity);
}
} // namespace morva
