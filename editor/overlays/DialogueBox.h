#pragma once

#include "editor/overlays/BlurBackgroundComponent.h"

namespace morva
{

/** A message with an "Ok" button, or a question with "Yes" and "No".
    Any answer closes the box and sends a change message.

    Message thread only.
*/
class DialogueBox final : public BlurBackgroundComponent, public juce::ChangeBroadcaster, private juce::Button::Listener
{
public:
    DialogueBox();

    void showMessage (const juce::String& text);
    void askQuestion (const juce::String& text);

    const juce::String& getMessage() const { return message; }

    /** True if the last question was answered with "Yes". */
    bool getResult() const { return result; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void open (const juce::String& text, bool isQuestion);
    void buttonClicked (juce::Button*) override;

    bool result = false;
    juce::TextButton yesButton { "Yes" }, noButton { "No" }, okButton { "Ok" };
    juce::String message;
};

} // namespace morva
