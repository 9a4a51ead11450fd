/*
 * Restyles toggle buttons, combo boxes with their menus, and linear sliders on top of
 * LookAndFeelOstrel. The base class takes JUCE's paint calls for menus and combo boxes and calls
 * the overrides here for the content. These choose colours and geometry, and leave the outline,
 * the chevron and the horizontal and vertical bars to the base's helpers.
 */
#include "editor/lookandfeel/LookAndFeelLimiter.h"

#include "resources/Palette.h"

namespace morva
{
namespace
{

/** A gain of up to 20 dB either way, as a bar that grows from the middle of the slider's right third. */
void drawGainBar (juce::Graphics& g, const juce::Slider& slider)
{
    constexpr auto fullScaleDb = 20.0;

    const auto third = slider.getWidth() / 3;
    const juce::Rectangle<int> frame (2 * third, 0, third,
                                      std::max (0, slider.getHeight() - slider.getTextBoxHeight()));
    const auto middle = frame.getHeight() / 2;
    // In a frame 100 high the middle is 50, so 10 dB gives a length of 25: +10 fills from 25 to
    // 50, and -10 from 50 to 75.
    const auto length = (int) (std::abs (slider.getValue()) / fullScaleDb * middle);
    const auto glowX = (float) (third / 2);

    g.setGradientFill ({ Palette::truePeakDark, glowX, (float) middle, Palette::truePeak, glowX,
                         1.4f * (float) frame.getHeight(), true });
    // The bar has no length at 0 dB, and this line still marks the middle.
    g.fillRect (frame.withY (middle - 1).withHeight (1));
    g.fillRect (frame.withY (slider.getValue() > 0.0 ? middle - length : middle).withHeight (length));

    g.setColour (slider.findColour (juce::Slider::trackColourId));
    g.drawRect (frame);
}

} // namespace

LookAndFeelLimiter::LookAndFeelLimiter()
{
    setColour (juce::Slider::backgroundColourId, Palette::background);
    setColour (juce::Slider::trackColourId, Palette::muted);
    setColour (juce::Slider::textBoxOutlineColourId, Palette::muted);
}

void LookAndFeelLimiter::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool, bool)
{
    if (button.getToggleState())
        g.fillAll (Palette::output);

    g.setColour (button.getToggleState() ? Palette::toggleTextOn : Palette::toggleTextOff);
    // Starts from the full height of the button; drawFittedText then wraps and squeezes the text
    // until it fits.
    g.setFont ((float) button.getHeight());
    g.drawFittedText (button.getButtonText(), button.getLocalBounds(), juce::Justification::centred, 10, 0.1f);

    g.setColour (Palette::muted);
    g.drawRect (button.getLocalBounds().toFloat(), 1.0f);
}

void LookAndFeelLimiter::positionComboBoxText (juce::ComboBox&, juce::Label& label)
{
    label.setVisible (false);
}

void LookAndFeelLimiter::drawMenuItemContent (juce::Graphics& g, juce::Rectangle<int> area, const juce::String& text,
                                              bool isTicked)
{
    // The ticked item is the fainter one.
    g.setColour (Palette::release.withAlpha (isTicked ? 0.4f : 1.0f));
    drawMenuItemText (g, area, text);
}

void LookAndFeelLimiter::drawComboBoxContent (juce::Graphics& g, juce::Rectangle<int> area, juce::ComboBox& box)
{
    const auto text = box.getText();

    g.setColour (Palette::release);
    // Shortens only what is drawn. The item keeps its full name, and the match depends on that
    // exact spelling.
    g.drawFittedText (text == "Exponential" ? "Exp." : text, area.withTrimmedLeft (5), juce::Justification::left, 1);
    drawComboBoxOutline (g, area);

    // In a box of 80 by 20 the tip is at (69, 13) and the arms end at (62.5, 8) and (75.5, 8).
    const juce::Point<float> tip ((float) area.getWidth() - 11.0f, (float) area.getHeight() * 0.5f + 3.0f);
    drawChevron (g, { tip.x - 6.5f, (float) (area.getHeight() / 2 - 2) }, tip, tip.translated (6.5f, -5.0f), 0.5f);
}

void LookAndFeelLimiter::drawTrack (juce::Graphics& g, const Track& track, juce::Slider& slider)
{
    const auto area = track.area.toFloat();
    const auto top = track.area.getY() + 3;
    const auto pastThumb = (int) (track.position + 3.0f);
    // A range above zero, such as 1 to 500, is filled from its start to the thumb. One that ends
    // at zero, such as -60 to 0, is filled from the thumb to its end, so the bar shows the
    // distance from zero. A minimum of exactly 0 counts as the second kind.
    const auto growsFromStart = slider.getMinimum() > 0.0;

    if (track.style == juce::Slider::LinearVertical)
    {
        drawGainBar (g, slider);
    }
    else if (track.style == juce::Slider::LinearBar)
    {
        // Stays above the 0.7 of the height that getBarTextBoxTop returns: a slider 45 high has a
        // bar of 29 and a text box top of 31.
        const auto barHeight = (int) (0.66 * slider.getHeight());
        const auto left = growsFromStart ? track.area.getX() + 3 : pastThumb;
        const auto length =
            growsFromStart ? track.position - area.getX() - 6.0f : area.getWidth() - track.position - 4.0f;
        drawHorizontalBar (g, track, slider, barHeight, { left, top, (int) length, barHeight - 8 });
    }
    else if (track.style == juce::Slider::LinearBarVertical)
    {
        const auto left = (int) (area.getX() + 3.5f), width = track.area.getWidth();
        const juce::Rectangle<int> below (left, pastThumb, width - 6,
                                          (int) ((float) slider.getHeight() - track.position - 7.0f));
        const juce::Rectangle<int> above (left, top, width - 7, (int) (area.getY() + track.position - 8.0f));
        drawVerticalBar (g, track, slider, growsFromStart ? below : above);
    }
}

juce::FillType LookAndFeelLimiter::getBipolarKnobFill (const juce::Slider&, juce::Rectangle<float> area) const
{
    return juce::ColourGradient::vertical (Palette::truePeakDark, Palette::truePeak, area);
}

int LookAndFeelLimiter::getBarTextBoxTop (int sliderHeight) const
{
    return (int) (0.7 * sliderHeight);
}

} // namespace morva
