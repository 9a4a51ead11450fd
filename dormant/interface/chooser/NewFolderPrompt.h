#pragma once

#include "editor/overlays/BlurBackgroundComponent.h"

namespace morva
{

/** Asks for the name of a new folder. Message thread only. */
class NewFolderPrompt final : public BlurBackgroundComponent
{
public:
    NewFolderPrompt();

    /** Gets the name as it was typed, after the prompt has closed. */
    std::function<void (const juce::String&)> onNameEntered;

    /** Opens with the field empty and ready for typing. */
    void show() override;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void accept();

    juce::Label question { {}, "Name of the new folder" };
    juce::TextEditor nameField;
    juce::TextButton cancelButton { "Cancel" }, createButton { "Create" };
};

} // namespace morva
