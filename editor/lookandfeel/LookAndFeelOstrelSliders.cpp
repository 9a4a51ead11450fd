/*
 * Draws linear and rotary sliders, creates their text boxes and divides a slider's bounds between
 * track and text. JUCE's arguments for a linear slider are packed into a Track, and drawTrack()
 * picks a routine by style or falls back on LookAndFeel_V4. For the bar styles it works out the
 * fill for a one-sided range, which the bar routines change if zero lies inside the range. Knobs
 * are drawn as arcs on a Dial. Nothing here is kept between calls: each drawing follows from the
 * slider, its colours and the positions passed in.
 */
#include "editor/lookandfeel/LookAndFeelOstrel.h"

#include "resources/Palette.h"

namespace morva
{
namespace
{

using juce::Slider;

// Zero must lie strictly inside: -12 to 12 counts, while 0 to 10 and -60 to 0 don't and are filled
// from one end.
bool isBipolar (const Slider& slider)
{
    return slider.getMinimum() < 0.0 && slider.getMaximum() > 0.0;
}

void drawBar (juce::Graphics& g, const Slider& slider, juce::Rectangle<int> outline, juce::Rectangle<float> fill)
{
    g.setColour (slider.findColour (Slider::trackColourId));

    if (! outline.isEmpty())
        g.drawRect (outline.toFloat(), 1.0f);

    // Near its origin, the margins leave the fill less than no room.
    if (! fill.isEmpty())
        g.fillRect (fill);
}

/** The ring on which a knob's arcs lie. */
struct Dial
{
    // The radius follows from the width alone; the height just places the centre.
    explicit Dial (juce::Rectangle<float> area)
    {
        const auto inside = area.reduced (2.0f);
        const auto outerRadius = inside.getWidth() / 2.0f;

        centre = inside.getCentre();
        // Rings with an outer radius below 16 get thinner in proportion, so that small knobs keep
        // a hole in the middle.
        thickness = std::min (outerRadius / 2.0f, 8.0f);
        // A stroke spreads to both sides of its path, so the path lies half a thickness inside the
        // outer edge. A width of 60 gives an outer radius of 28, a thickness of 8 and a path at
        // 24, which paints from 20 to 28.
        radius = outerRadius - thickness / 2.0f;
    }

    void drawArc (juce::Graphics& g, float fromAngle, float toAngle) const
    {
        juce::Path arc;
        // JUCE counts these angles clockwise from twelve o'clock, in radians. The end may be
        // smaller than the start, which the bipolar and threshold knobs rely on.
        arc.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, fromAngle, toAngle, true);
        g.strokePath (arc, juce::PathStrokeType (thickness));
    }

    // The mark is 7 pixels high and starts 3.5 above the path, so it straddles the middle of the
    // ring at twelve o'clock.
    void drawZeroMark (juce::Graphics& g) const { g.drawRect (centre.x, centre.y - radius - 3.5f, 1.0f, 7.0f, 1.0f); }

    juce::Point<float> centre;
    float thickness, radius;
};

// Shrinks the wanted text box to what the slider can spare: 30 pixels of width stay free if the
// text is beside the track, otherwise 15 of height. A box of 80 to the left in a slider 100 wide
// becomes 70. The outer max() turns a negative size into an empty box when the slider is tiny.
juce::Rectangle<int> getTextBoxBounds (const Slider& slider)
{
    const auto position = slider.getTextBoxPosition();
    const auto isBeside = position == Slider::TextBoxLeft || position == Slider::TextBoxRight;

    const auto width = std::max (0, std::min (slider.getTextBoxWidth(), slider.getWidth() - (isBeside ? 30 : 0)));
    const auto height = std::max (0, std::min (slider.getTextBoxHeight(), slider.getHeight() - (isBeside ? 0 : 15)));

    // Shares out the room left over on one axis: none before a box at the start, all of it before
    // one at the end, otherwise half. A box 60 wide below a slider 100 wide thus starts at 20.
    const auto offset = [] (int room, bool atStart, bool atEnd) { return atStart ? 0 : (atEnd ? room : room / 2); };

    return { offset (slider.getWidth() - width, position == Slider::TextBoxLeft, position == Slider::TextBoxRight),
             offset (slider.getHeight() - height, position == Slider::TextBoxAbove, position == Slider::TextBoxBelow),
             width, height };
}

} // namespace

// clang-format off
void LookAndFeelOstrel::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                          float minSliderPos, float maxSliderPos, Slider::SliderStyle style,
                                          Slider& slider)
// clang-format on
{
    // Goes through drawTrack(), which ThresholdSliderLookAndFeel overrides to change a single
    // style.
    drawTrack (g, { style, { x, y, width, height }, sliderPos, minSliderPos, maxSliderPos }, slider);
}

void LookAndFeelOstrel::drawTrack (juce::Graphics& g, const Track& track, Slider& slider)
{
    const auto x = track.area.getX(), y = track.area.getY(), width = track.area.getWidth();
    // A range from zero upwards is filled from its low end to the position, any other range from
    // the position to its high end.
    const auto growsFromStart = slider.getMinimum() >= 0.0;

    if (track.style == Slider::LinearBar)
    {
        // The bar takes the upper 66 percent and leaves the rest to the text: a height of 40 gives
        // a bar of 26, and getBarTextBoxTop() starts the text at 28.
        const auto barHeight = juce::roundToInt (0.66 * slider.getHeight());
        // With x at 1, a width of 98 and the position at 51, a fill from the start covers 4 to 46,
        // and one towards the end covers 54 to 97.
        const auto left = growsFromStart ? x + 3 : juce::roundToInt (track.position + 3.0f);
        const auto length =
            juce::roundToInt (growsFromStart ? track.position - 9.0f : (float) width - track.position - 4.0f);
        drawHorizontalBar (g, track, slider, barHeight, { left, y + 3, length, barHeight - 8 });
    }
    else if (track.style == Slider::LinearBarVertical)
    {
        const auto position = (int) track.position;
        // Vertical positions count downwards, so the low end is at the bottom. With y at 1, a
        // height of 100 and the position at 40, this covers 43 to 96 and the other rectangle 4 to
        // 37.
        const juce::Rectangle<int> below (x + 3, position + 3, width - 6, slider.getHeight() - position - 7);
        const juce::Rectangle<int> above (x + 3, y + 3, width - 7, position + y - 8);
        drawVerticalBar (g, track, slider, growsFromStart ? below : above);
    }
    else if (track.style == Slider::LinearVertical || track.style == Slider::TwoValueVertical)
    {
        drawVerticalFader (g, track, slider);
    }
    else
    {
        // Styles such as LinearHorizontal keep JUCE's own drawing.
        LookAndFeel_V4::drawLinearSlider (g, x, y, width, track.area.getHeight(), track.position, track.minPosition,
                                          track.maxPosition, track.style, slider);
    }
}

void LookAndFeelOstrel::drawHorizontalBar (juce::Graphics& g, const Track& track, const Slider& slider, int barHeight,
                                           juce::Rectangle<int> unipolarFill)
{
    auto fill = unipolarFill.toFloat();

    if (isBipolar (slider))
    {
        // The fill grows from halfway along the track, which is where zero lies in a symmetric
        // linear range such as -12 to 12. Only x and width change; the vertical place stays that
        // of the one-sided fill.
        const auto middle = (float) (track.area.getWidth() / 2);
        const auto isNegative = slider.getValue() < 0.0;
        fill.setX (isNegative ? track.position + 3.0f : middle);
        fill.setWidth (isNegative ? middle - track.position : track.position - middle - 3.0f);
    }

    // The outline is 6 pixels higher than the fill that drawTrack() passes in, which leaves a
    // margin of 3 above and below.
    drawBar (g, slider, track.area.withHeight (barHeight - 2), fill);
}

void LookAndFeelOstrel::drawVerticalBar (juce::Graphics& g, const Track& track, const Slider& slider,
                                         juce::Rectangle<int> unipolarFill)
{
    auto fill = unipolarFill.toFloat();

    if (isBipolar (slider))
    {
        const auto area = track.area.toFloat();
        const auto middle = (float) (slider.getHeight() / 2);
        const auto isNegative = slider.getValue() < 0.0;
        // Negative values lie below the middle, so the middle is then the upper edge. With a
        // height of 100 and y at 1, position 70 fills from 53 to 67, and position 30, for a
        // positive value, from 33 to 48.
        const auto top = isNegative ? middle : track.position;
        const auto bottom = isNegative ? track.position : middle + area.getY();
        fill = { area.getX() + 3.0f, top + 3.0f, area.getWidth() - 6.0f, bottom - top - 6.0f };
    }

    drawBar (g, slider, track.area.withHeight (slider.getHeight() - 2), fill);
}

float LookAndFeelOstrel::getRailX (const Track& track)
{
    // The rail's centre line, shared by everything that is drawn on or beside the rail: in an area
    // 50 wide it lies 20 from the left.
    return (float) track.area.getX() + 0.4f * (float) track.area.getWidth();
}

void LookAndFeelOstrel::drawRail (juce::Graphics& g, const Track& track, float fromY, float toY, float thickness)
{
    juce::Path rail;
    rail.startNewSubPath (getRailX (track), fromY);
    rail.lineTo (getRailX (track), toY);
    // Square caps lengthen the line by half its thickness at both ends, so a rail of 15 reaches
    // 7.5 pixels past fromY and toY.
    g.strokePath (rail, { thickness, juce::PathStrokeType::mitered, juce::PathStrokeType::square });
}

void LookAndFeelOstrel::drawVerticalFader (juce::Graphics& g, const Track& track, const Slider& slider)
{
    constexpr auto railWidth = 15.0f, pointerSize = 10.0f;
    constexpr auto pointingRight = 1;

    const auto area = track.area.toFloat();
    const auto isTwoValue = track.style == Slider::TwoValueVertical;
    // With two values the fill runs between them; with one it runs from the bottom up to the
    // value.
    const auto lower = isTwoValue ? track.minPosition : area.getBottom();
    const auto upper = isTwoValue ? track.maxPosition : track.position;

    g.setColour (slider.findColour (Slider::backgroundColourId));
    drawRail (g, track, area.getBottom(), area.getY(), railWidth);

    g.setColour (slider.findColour (Slider::trackColourId));
    // Half a rail width more at the top and bottom makes the outline enclose the square caps. It
    // has to follow the background rail, which would otherwise paint over it.
    g.drawRect ((int) (getRailX (track) - railWidth / 2.0f), (int) (area.getY() - railWidth / 2.0f), 16,
                (int) (area.getHeight() + railWidth));
    drawRail (g, track, lower, upper, railWidth);

    const auto thumbColour = slider.findColour (Slider::thumbColourId);

    if (isTwoValue)
        drawPointer (g, area.getX(), std::min (area.getBottom() - 5.0f, lower), pointerSize, thumbColour,
                     pointingRight);

    // Raises the pointer above the value by up to 15 pixels, less if the area is narrower than
    // 37.5. A width of 30 lifts it by 12, so a value at 60 puts it at 48. The max() below stops it
    // at the top edge.
    const auto lift = std::min (0.4f * area.getWidth(), railWidth);
    drawPointer (g, area.getX(), std::max (2.5f, upper - lift), pointerSize, thumbColour, pointingRight);
}

//==============================================================================
// clang-format off
void LookAndFeelOstrel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                                          float proportion, float startAngle, float endAngle, Slider& slider)
// clang-format on
{
    const auto area = juce::Rectangle<int> (x, y, width, height).toFloat();
    const auto valueAngle = startAngle + proportion * (endAngle - startAngle);
    const auto id = slider.getComponentID();
    const Dial dial (area);

    // This knob has no background ring, so it paints nothing at all while it is disabled.
    if (id != KnobId::automaticRelease)
    {
        g.setColour (slider.findColour (Slider::rotarySliderOutlineColourId));
        dial.drawArc (g, startAngle, endAngle);
    }

    // A disabled knob shows at most its background ring, without a value.
    if (! slider.isEnabled())
        return;

    if (isBipolar (slider))
    {
        g.setFillType (id == KnobId::postGain
                           ? juce::ColourGradient::vertical (Palette::outputDark, Palette::output, area)
                           : getBipolarKnobFill (slider, area));
        // Twelve o'clock has to be written as two pi here, not zero, because JUCE's usual knob
        // angles run from 1.2 to 2.8 pi. A proportion of 0.25 then gives 1.6 pi and a short arc to
        // the left; from zero it would sweep the long way round.
        dial.drawArc (g, juce::MathConstants<float>::twoPi, valueAngle);
        dial.drawZeroMark (g);
    }
    else
    {
        g.setColour (slider.findColour (Slider::trackColourId));
        // The threshold arc runs backwards from the end of the range, so it is empty at the
        // maximum and grows as the value falls.
        dial.drawArc (g, id == KnobId::threshold ? endAngle : startAngle, valueAngle);
    }
}

juce::FillType LookAndFeelOstrel::getBipolarKnobFill (const Slider& slider, juce::Rectangle<float>) const
{
    return slider.findColour (Slider::trackColourId);
}

//==============================================================================
juce::Label* LookAndFeelOstrel::createSliderTextBox (Slider& slider)
{
    auto label = std::make_unique<juce::Label>();
    label->setJustificationType (juce::Justification::centred);
    label->setKeyboardType (juce::TextInputTarget::decimalKeyboard);
    // A text too wide for its box is squeezed, down to a tenth of its width, before it is cut
    // short.
    label->setMinimumHorizontalScale (0.1f);

    if (slider.getSliderStyle() == Slider::LinearBarVertical)
        label->setFont (label->getFont().withHeight (12.0f));

    const auto text = slider.findColour (Slider::textBoxTextColourId);
    const auto background = slider.findColour (Slider::textBoxBackgroundColourId);
    const auto outline = slider.findColour (Slider::textBoxOutlineColourId);

    label->setColour (juce::Label::textColourId, text);
    // On a bar the text box lies inside the slider's own bounds, so the label stays clear and lets
    // the slider show through.
    label->setColour (juce::Label::backgroundColourId, slider.isBar() ? juce::Colours::transparentBlack : background);
    label->setColour (juce::Label::outlineColourId, outline);
    // The label hands these colours on to the editor that it opens for typing, which is why they
    // are set on the label.
    label->setColour (juce::TextEditor::textColourId, text);
    label->setColour (juce::TextEditor::backgroundColourId, background.withAlpha (slider.isBar() ? 0.7f : 1.0f));
    label->setColour (juce::TextEditor::outlineColourId, outline);
    label->setColour (juce::TextEditor::highlightColourId, slider.findColour (Slider::textBoxHighlightColourId));
    // The slider that asked for the label takes ownership of it.
    return label.release();
}

Slider::SliderLayout LookAndFeelOstrel::getSliderLayout (Slider& slider)
{
    const auto bounds = slider.getLocalBounds();
    Slider::SliderLayout layout;

    if (slider.isBar())
    {
        // A bar fills the whole slider but for a 1 pixel border, and its text box overlaps the
        // lower part of those bounds.
        layout.sliderBounds = bounds.reduced (1);
        layout.textBoxBounds = bounds.withTop (getBarTextBoxTop (slider.getHeight()));
    }
    else
    {
        // The room for the text box stays free even without one, so that a knob doesn't move when it loses its text.
        const auto thumbRadius = getSliderThumbRadius (slider);
        layout.textBoxBounds = getTextBoxBounds (slider);
        // The thumb's radius comes off both ends of the direction of travel, so that the thumb
        // stays inside at either extreme. Knobs are neither horizontal nor vertical and lose
        // nothing.
        layout.sliderBounds =
            bounds.withTrimmedBottom (layout.textBoxBounds.getHeight())
                .reduced (slider.isHorizontal() ? thumbRadius : 0, slider.isVertical() ? thumbRadius : 0);
    }

    // Emptied last, because the slider's bounds above are derived from the height of this box.
    if (slider.getTextBoxPosition() == Slider::NoTextBox)
        layout.textBoxBounds = {};

    return layout;
}

int LookAndFeelOstrel::getBarTextBoxTop (int sliderHeight) const
{
    return juce::roundToInt (0.7 * sliderHeight);
}

} // namespace morva
