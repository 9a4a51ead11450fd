/*
 * Shows a text in a band across the dimmed parent and reports the answer. Messages and questions
 * both go through open(), which sets the text, buttons and required size before show(), because
 * show() notifies the listeners at once. A click stores the answer and hides the box before the
 * change message goes out, so a receiver can read getResult().
 */
#include "editor/overlays/DialogueBox.h"

#include "resources/Palette.h"

namespace morva
{
namespace
{
constexpr int leastWidth = 300;
constexpr int bandHeight = 200;
constexpr int leastQuestionHeight = 100;
} // namespace

DialogueBox::DialogueBox()
{
    for (auto* button : { &yesButton, &noButton, &okButton })
    {
        button->addListener (this);
        addAndMakeVisible (button);
    }
}

void DialogueBox::showMessage (const juce::String& text)
{
    open (text, false);
}

void DialogueBox::askQuestion (const juce::String& text)
{
    open (text, true);
}

void DialogueBox::open (const juce::String& text, bool isQuestion)
{
    message = text;
    okButton.setVisible (! isQuestion);
    yesButton.setVisible (isQuestion);
    noButton.setVisible (isQuestion);
    setRequiredSize (leastWidth, isQuestion ? leastQuestionHeight : bandHeight);
    show();
}

void DialogueBox::buttonClicked (juce::Button* button)
{
    // "Ok" leaves the result alone, so the answer to the last question outlives a later message.
    if (button != &okButton)
        result = button == &yesButton;

    hide();
    sendChangeMessage();
}

void DialogueBox::paint (juce::Graphics& g)
{
    paintBlurredBackground (g);
    paintPanel (g, juce::Rectangle<int> (0, (getHeight() - bandHeight) / 2, getWidth(), bandHeight).toFloat());

    g.setColour (Palette::text);
    g.drawText (message, getLocalBounds().translated (0, -40), juce::Justification::centred, true);
}

void DialogueBox::resized()
{
    BlurBackgroundComponent::resized();

    // Starts at the centre line: "Yes" ends 10 pixels left of it, "No" begins 10 right of it, and
    // "Ok", 40 wide, is centred by moving back 20.
    const juce::Rectangle<int> button (getWidth() / 2, getHeight() / 2 + 10, 40, 25);
    yesButton.setBounds (button.translated (-50, 0));
    noButton.setBounds (button.translated (10, 0));
    okButton.setBounds (button.translated (-20, 0));
}

} // namespace morva
