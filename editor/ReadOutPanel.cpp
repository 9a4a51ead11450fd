/*
 * Lays out three read-outs at fixed places and routes each tick's levels to them. One flag,
 * emphasisOnOutput, decides which true peak goes to the large read-out and which to the small one,
 * and captions and colours are picked by the same flag. setEmphasisOnOutput therefore changes them
 * together, and show then sends the next levels to match. Gain reduction stands outside this swap.
 */
#include "editor/ReadOutPanel.h"

#include "resources/Fonts.h"
#include "resources/Palette.h"

#include <utility>

namespace morva
{
namespace
{

constexpr float cornerSize = 12.0f;
constexpr int leftColumn = 7, rightColumn = 94;

juce::Font getCaptionFont()
{
    return openSansRegular().withHeight (12.0f);
}

ReadOut::Style makeLargeStyle (int x, int valueWidth, const juce::Font& unitFont)
{
    ReadOut::Style style;
    style.valueBounds = { x, 22, valueWidth, 30 };
    style.captionBounds = { x, 5, 140, 30 };
    style.valueFontHeight = 40.0f;
    style.unitFont = unitFont;
    style.unitLength = 90;
    style.captionAlpha = 0.8f;
    style.unitAlpha = 0.7f;
    return style;
}

// The value's bounds end at y = 90, the bottom edge of the panel, so there is no room for a taller
// one.
ReadOut::Style makeSmallStyle()
{
    ReadOut::Style style;
    style.valueBounds = { rightColumn, 60, 58, 30 };
    style.captionBounds = { rightColumn, 53, 68, 20 };
    style.valueFontHeight = 25.0f;
    style.unitFont = getCaptionFont().withHorizontalScale (0.75f);
    style.unitOffset = { 2, -3 };
    style.unitLength = 60;
    style.captionAlpha = 1.0f;
    style.unitAlpha = 1.0f;
    return style;
}

void captionAsTruePeak (ReadOut& readOut, bool isOutput)
{
    readOut.setCaption (isOutput ? "True Peak Output" : "True Peak", isOutput ? Palette::output : Palette::truePeak);
}

} // namespace

ReadOutPanel::ReadOutPanel()
    : mainReadOut (*this, "main", "dBFS", makeLargeStyle (leftColumn, 75, getCaptionFont())),
      gainReductionReadOut (*this, "gainReduction", "dB", makeLargeStyle (rightColumn, 58, openSansRegular())),
      secondReadOut (*this, "second", "dBFS", makeSmallStyle())
{
    // Clicks on the bare panel go through to what lies behind it, while the switch still gets its
    // own.
    setInterceptsMouseClicks (false, true);

    mainReadOut.allowSqueezing();
    secondReadOut.allowSqueezing();
    gainReductionReadOut.setCaption ("Gain Reduction", Palette::gainReduction);

    switchCaption.setFont (getCaptionFont());
    switchCaption.setBounds (5, 52, 68, 15);
    addAndMakeVisible (switchCaption);

    captionSwitch.setName ("captionSwitch");
    captionSwitch.setTooltip ("Switch to display True Peak or True Peak Output");
    captionSwitch.setTexts ("Output", "Limiter");
    captionSwitch.setBounds (10, 67, 48, 15);
    addAndMakeVisible (captionSwitch);

    // The flag is already false, so no held levels are swapped; this only gives the captions, the
    // colours and the switch their first state.
    setEmphasisOnOutput (false);
}

void ReadOutPanel::setEmphasisOnOutput (bool shouldEmphasiseOutput)
{
    // Otherwise, until its hold ran out, the large number would be the other signal's peak under the new caption.
    if (std::exchange (emphasisOnOutput, shouldEmphasiseOutput) != shouldEmphasiseOutput)
        mainReadOut.swapHeldLevel (secondReadOut);

    // The two calls take opposite flags, so the read-outs never bear the same caption.
    captionAsTruePeak (mainReadOut, emphasisOnOutput);
    captionAsTruePeak (secondReadOut, ! emphasisOnOutput);

    const auto colour = emphasisOnOutput ? Palette::output : Palette::truePeak;
    switchCaption.setColour (juce::Label::textColourId, colour);
    captionSwitch.setColours (colour, Palette::text, colour);
    // Silent, so that an owner who calls this from the switch's listener isn't called again.
    captionSwitch.setToggleState (emphasisOnOutput, juce::dontSendNotification);
}

void ReadOutPanel::show (const Levels& levels)
{
    // With the emphasis on the output, a true peak of -3 and an output peak of -1 put -1 in the
    // large read-out and -3 in the small one.
    mainReadOut.show (emphasisOnOutput ? levels.truePeakOutputDb : levels.truePeakDb);
    secondReadOut.show (emphasisOnOutput ? levels.truePeakDb : levels.truePeakOutputDb);
    gainReductionReadOut.show (levels.gainReductionDb);
}

void ReadOutPanel::paint (juce::Graphics& g)
{
    g.setColour (Palette::panel);
    g.fillRoundedRectangle (getLocalBounds().toFloat(), cornerSize);
}

} // namespace morva
