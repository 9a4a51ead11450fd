/*
 * Formats times and history values as rows of text and draws them in a box beside the pointer. The
 * caller fills in the rows and also sets the first row's position and the box height, since draw
 * does not fit the box to its rows.
 */
#include "visualisation/HoverReadout.h"

#include "resources/Fonts.h"
#include "resources/Palette.h"

namespace morva
{
namespace
{
constexpr int rowPitch = 14;
constexpr float markerSize = 8.0f;

void drawMarker (juce::Graphics& g, HoverReadout::Marker marker, juce::Point<int> corner)
{
    using Marker = HoverReadout::Marker;
    const auto area = juce::Rectangle<float> (markerSize, markerSize) + corner.toFloat();

    if (marker == Marker::over || marker == Marker::inBand)
    {
        g.setColour (marker == Marker::over ? Palette::error : Palette::good);
        g.fillEllipse (area);
    }
    else if (marker != Marker::none)
    {
        // One that points down looks centred only when it is drawn a pixel lower.
        const auto baseY = marker == Marker::aboveBand ? area.getBottom() : area.getY() + 1.0f;
        const auto tipY = marker == Marker::aboveBand ? area.getY() : area.getBottom() + 1.0f;

        juce::Path triangle;
        triangle.addTriangle (area.getX(), baseY, area.getCentreX(), tipY, area.getRight(), baseY);
        g.setColour (Palette::warning);
        g.fillPath (triangle);
    }
}
} // namespace

HoverReadout::Row HoverReadout::Row::markedAsOver (bool isOver) const
{
    return isOver ? Row { text, Palette::error, Marker::over } : *this;
}

HoverReadout::Row HoverReadout::makeTimeRow (Milliseconds timeMs)
{
    // 3725430 ms leaves 125430 without the hour, which is shown as 02:05.43. The remainder also
    // fits an int.
    const auto msOfHour = static_cast<int> (timeMs % 3600000);
    return { juce::String::formatted ("%02d:%02d.%02d", msOfHour / 60000, msOfHour / 1000 % 60, msOfHour % 1000 / 10),
             juce::Colours::white };
}

juce::String HoverReadout::formatValue (const HistoryVector& history, Milliseconds timeMs, const juce::String& unit,
                                        float offsetDb)
{
    const auto value = history.getValueAt (history.getIndexForTime (timeMs, 0.0f));

    // Compared before the offset is added, since the sum would no longer equal the default.
    if (value == history.getDefaultValue())
        return "Not Available";

    const auto shown = value + offsetDb;
    // A value of -20 with an offset of 23 gives +3.0. Negative numbers bring their own sign, and
    // zero gets none.
    return (offsetDb != 0.0f && shown > 0.0f ? "+" : "") + juce::String (shown, 1) + unit;
}

uint64_t HoverReadout::getRangePosition (Milliseconds timeMs, float sampleRate)
{
    // HistoryView shifts its range bars by the same interval, so a row is marked where a bar is
    // drawn.
    return timeToPosition (timeMs + HistoryVector::updateRateMs, sampleRate);
}

void HoverReadout::draw (juce::Graphics& g, int pointerX) const
{
    // At 90 the box just fits on the left, from 0 to 82. At 89 it goes to the right, from 99 to
    // 181.
    const auto left = pointerX < 90 ? pointerX : pointerX - 100;

    g.setColour (Palette::background.withAlpha (0.6f));
    g.fillRoundedRectangle (juce::Rectangle<int> (left + 10, 5, 82, boxHeight).toFloat(), 4.0f);
    g.setFont (openSansRegular().withHeight (14.0f));

    auto y = firstRowY;

    for (const auto& row : rows)
    {
        g.setColour (row.colour);
        g.drawText (row.text, left, y, 80, 15, juce::Justification::right);
        // The text ends at 80 and the marker takes up 82 to 90, just inside the box's right edge
        // at 92.
        drawMarker (g, row.marker, { left + 82, y + 4 });
        y += rowPitch;
    }
}
} // namespace morva
