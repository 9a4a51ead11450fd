/*
 * Lays out and draws dB labels along a height, and turns drags into a new vertical scaling.
 * updateLabels() computes the positions through the shared converter and stores them; painting and
 * getTickPositions() read that list, so it has to be rebuilt whenever the scaling or the height
 * changes. A drag changes just the converter, whose callbacks are expected to lead back to
 * updateLabels(). The level at the pointer is worked out afresh on each paint.
 */
#include "visualisation/VerticalScale.h"

#include "resources/Fonts.h"
#include "resources/Palette.h"

namespace morva
{
juce::String formatDbLabel (float levelDb)
{
    const auto magnitude = std::abs (levelDb);
    // Only a fraction just above a whole number counts as nearly whole: 12.1 shows as +12, but
    // 12.9 as +12.9.
    const auto isShownWhole = magnitude > 100.0f || magnitude - std::floor (magnitude) < 0.2f;
    const auto number = isShownWhole ? juce::String (juce::roundToInt (levelDb)) : juce::String (levelDb, 1);
    return levelDb > 0.0f ? "+" + number : number;
}

VerticalScale::VerticalScale (std::shared_ptr<ScalingValueConverter> sharedConverter)
    : labelColour (Palette::scaleLabel),
      converter (std::move (sharedConverter))
{
    setMouseCursor (juce::MouseCursor::DraggingHandCursor);
    // Painting goes through a cached image, so a change shows up only after repaint().
    setBufferedToImage (true);
}

void VerticalScale::updateLabels (float newReferenceDb)
{
    referenceDb = newReferenceDb;
    labels.clear();

    const auto spacing = getLabelSpacing();
    // Finite even for the bottom of the scale, which lets the loop below end.
    const auto lowestDb = converter->toDecibels (0.0f);
    addLabel (referenceDb);

    for (auto levelDb = referenceDb - 1.0f; levelDb >= lowestDb; levelDb -= 1.0f)
        if (levelToY (levelDb) > labels.back().y + spacing)
            addLabel (levelDb);

    // The last label in the list is now the lowest one, so the way up has to start from the
    // reference at the front.
    auto highestY = labels.front().y;

    for (auto levelDb = referenceDb + 1.0f; levelDb <= 0.0f; levelDb += 1.0f)
    {
        if (levelToY (levelDb) < highestY - spacing)
        {
            addLabel (levelDb);
            highestY = labels.back().y;
        }
    }

    // Steps from a reference such as -10.5 miss 0 dB, so the top gets its own label. With a
    // reference of 0 dB the top is already taken and nothing is added.
    if (highestY > 0.0f)
        addLabel (0.0f);

    repaint();
}

float VerticalScale::getLabelSpacing() const
{
    const auto height = getUsableHeight();

    if (height <= 0.0f)
        return 0.0f;

    // The stretch above a reference is divided evenly, so that its labels meet the one at the top.
    const auto stretch = referenceDb < 0.0f ? levelToY (referenceDb) : height;
    // Labels lie at least height / fontHeight pixels apart. With a height of 240 and a font of 12
    // that is 20, so a stretch of 50 holds two steps of 25. The lower limit of 1 prevents a
    // division by zero when the stretch is shorter than one step.
    return stretch / std::max (1.0f, std::floor (stretch / (height / fontHeight)));
}

void VerticalScale::addLabel (float levelDb)
{
    // The offset changes the text but not the position: with an offset of 14, the label at -10 dB
    // reads +4.
    labels.push_back ({ levelToY (levelDb), formatDbLabel (levelDb + converter->getReferenceOffset()) });
}

float VerticalScale::levelToY (float levelDb) const
{
    const auto height = getUsableHeight();
    return height - converter->toProportion (levelDb) * height;
}

float VerticalScale::yToLevel (float y) const
{
    return converter->toDecibels (1.0f - y / std::max (1.0f, getUsableHeight()));
}

std::vector<float> VerticalScale::getTickPositions() const
{
    std::vector<float> positions (labels.size());
    std::transform (labels.begin(), labels.end(), positions.begin(), [] (const Label& label) { return label.y; });
    // The labels are stored outwards from the reference, not from top to bottom.
    std::sort (positions.begin(), positions.end());
    return positions;
}

void VerticalScale::setShowHoverLevel (bool shouldShow)
{
    // Repaints on every call while on, to follow the pointer, and once more when switched off, to
    // erase the level.
    if (std::exchange (showHoverLevel, shouldShow) || shouldShow)
        repaint();
}

void VerticalScale::mouseMove (const juce::MouseEvent&)
{
    repaint();
}

void VerticalScale::mouseExit (const juce::MouseEvent&)
{
    repaint();
}

void VerticalScale::mouseDown (const juce::MouseEvent& event)
{
    // Kept for the whole drag, so that each move solves for the same level and rounding does not
    // add up.
    grabbedDb = yToLevel (event.position.y);
}

void VerticalScale::mouseDrag (const juce::MouseEvent& event)
{
    if (getUsableHeight() <= 0.0f)
        return;

    // The scaling at which the grabbed level lies under the pointer. Below the scale there is none.
    const auto y = std::trunc (event.position.y - fontHeight);
    const auto scaling = ScalingValueConverter::getScalingFor (grabbedDb, 1.0f - y / getUsableHeight());

    // Dragging a level below 0 dB above the top gives a negative scaling. Clipping turns it into
    // the lower limit, which setScalingValue() accepts without throwing.
    if (! std::isnan (scaling))
        converter->setScalingValue (scalingRange.clipValue (scaling));
}

void VerticalScale::paint (juce::Graphics& g)
{
    drawLabels (
        g, [&] (const juce::String& text, float top)
        { g.drawText (text, 0, static_cast<int> (top), getWidth(), getWidth() / 3, juce::Justification::centred); });

    drawHoverLevel (g, 0, getWidth());
}

void VerticalScale::drawLabels (juce::Graphics& g, const std::function<void (const juce::String&, float)>& draw) const
{
    g.setFont (openSansRegular().withHeight (fontHeight));
    g.setColour (highlightTopLabel ? Palette::text : labelColour);

    for (const auto& label : labels)
    {
        // Labels near the top are not raised, so that they are not cut off.
        draw (label.text, label.y > fontHeight ? label.y - fontHeight * 0.25f : label.y);
        // Ends the highlight after the first label, which is the reference.
        g.setColour (labelColour);
    }
}

void VerticalScale::drawHoverLevel (juce::Graphics& g, int x, int width) const
{
    if (! showHoverLevel)
        return;

    const auto y = static_cast<float> (getMouseXYRelative().y);
    g.setColour (Palette::text);
    g.drawText (formatDbLabel (yToLevel (y) + converter->getReferenceOffset()),
                juce::Rectangle<int> (x, static_cast<int> (y - fontHeight * 0.25f), width, width / 3),
                juce::Justification::centred, false);
}

void VerticalScale::resized()
{
    // The label positions are in pixels, so a new height makes them stale.
    updateLabels (referenceDb);
}
} // namespace morva
