#include "dormant/interface/workflow/CaptionedTextEditor.h"

#include "resources/Fonts.h"
#include "resources/Icons.h"
#include "resources/Palette.h"

namespace morva
{

CaptionedTextEditor::CaptionedTextEditor (const juce::String& captionText)
    : TextEditor (captionText),
      caption (captionText),
      commitButton ("commit", Palette::muted, Palette::good, Palette::good)
{
    // The caption's colour is made for a light ground.
    setColour (backgroundColourId, juce::Colours::white);
    setColour (textColourId, Palette::background);
    setColour (juce::CaretComponent::caretColourId, Palette::background);
    setFont (openSansRegular().withHeight (18.0f));
    setJustification (juce::Justification::bottomLeft);
    setBorder ({ 1, 2, 4, 28 });
    onReturnKey = [this] { commit(); };

    commitButton.setShape (getIconPath (Icon::tick), false, true, false);
    commitButton.setBorderSize (juce::BorderSize<int> (4));
    commitButton.setMouseCursor (juce::MouseCursor::NormalCursor);
    commitButton.setWantsKeyboardFocus (false);
    commitButton.onClick = onReturnKey;
    addAndMakeVisible (commitButton);
}

void CaptionedTextEditor::mouseDown (const juce::MouseEvent& event)
{
    TextEditor::mouseDown (event);

    if (getText().contains ("input"))
        setText ({}, true);
}

void CaptionedTextEditor::resized()
{
    TextEditor::resized();
    commitButton.setBounds (getWidth() - 27, getHeight() - 25, 24, 24);
}

void CaptionedTextEditor::paint (juce::Graphics& g)
{
    TextEditor::paint (g);

    g.setColour (Palette::muted.withAlpha (0.6f));
    g.setFont (12.0f);
    g.drawText (caption, 6, 2, getWidth(), getHeight() / 4, juce::Justification::left, true);
}

void CaptionedTextEditor::commit()
{
    const BailOutChecker checker (this);

    if (onCommit != nullptr)
        onCommit();

    if (checker.shouldBailOut())
        return;

    // A parent that takes no focus itself would leave it with us.
    if (auto* parent = getParentComponent();
        parent != nullptr && parent->getWantsKeyboardFocus() && parent->isShowing())
        parent->grabKeyboardFocus();
    else
        giveAwayKeyboardFocus();
}

} // namespace morva
