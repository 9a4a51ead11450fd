#pragma once

#include "editor/overlays/BlurBackgroundComponent.h"

namespace morva
{

/** Shows an error that the processor has stored. The user cannot close it.

    Message thread only.
*/
class ErrorWindow final : public BlurBackgroundComponent
{
public:
    ErrorWindow();

    void setErrorText (const juce::String& text);
    const juce::String& getErrorText() const { return errorText; }

    void paint (juce::Graphics&) override;

private:
    juce::String errorText;
};

} // namespace morva
