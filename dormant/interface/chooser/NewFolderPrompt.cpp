/*
 * Shows a small panel over a blurred background and passes the typed name to a callback. Return
 * and the create button both lead to accept(), Escape and the cancel button just hide the prompt.
 */
#include "dormant/interface/chooser/NewFolderPrompt.h"

#include "resources/Palette.h"

namespace morva
{

NewFolderPrompt::NewFolderPrompt()
{
    question.setColour (juce::Label::textColourId, Palette::text);
    question.setBorderSize ({});
    nameField.onReturnKey = createButton.onClick = [this] { accept(); };
    nameField.onEscapeKey = cancelButton.onClick = [this] { hide(); };

    for (auto* child : std::initializer_list<Component*> { &question, &nameField, &cancelButton, &createButton })
        addAndMakeVisible (child);
}

void NewFolderPrompt::show()
{
    // Emptied on opening and not on closing, because accept() still reads the text after hide().
    nameField.clear();
    BlurBackgroundComponent::show();

    // JUCE gives keyboard focus only to a component that is on screen.
    if (isShowing())
        nameField.grabKeyboardFocus();
}

void NewFolderPrompt::accept()
{
    hide();

    if (onNameEntered != nullptr)
        onNameEntered (nameField.getText());
}

void NewFolderPrompt::paint (juce::Graphics& g)
{
    paintBlurredBackground (g);
    paintPanel (g, getLocalBounds().withSizeKeepingCentre (getWidth(), 140).toFloat());
}

void NewFolderPrompt::resized()
{
    // Of the 95 pixels, two rows of 25 come off the top and the buttons take 25 at the bottom,
    // which leaves a gap of 20.
    auto area = getLocalBounds().withSizeKeepingCentre (260, 95);

    question.setBounds (area.removeFromTop (25));
    nameField.setBounds (area.removeFromTop (25));

    auto buttons = area.removeFromBottom (25);
    createButton.setBounds (buttons.removeFromRight (60));
    cancelButton.setBounds (buttons.withTrimmedRight (10).removeFromRight (60));
}

} // namespace morva
