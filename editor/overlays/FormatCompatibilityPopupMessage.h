#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace morva
{

/** The speech bubble that says that the history cannot follow this host's play head. Its arrow points up. */
class FormatCompatibilityPopupMessage final : public juce::Component
{
public:
    FormatCompatibilityPopupMessage (const juce::String& formatName, const juce::String& hostName, bool isAbletonLive);

    const juce::String& getMessage() const { return message; }

    /** Empty where no other format would help. */
    const juce::String& getHint() const { return hint; }

    void paint (juce::Graphics&) override;

private:
    const juce::String message, hint;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FormatCompatibilityPopupMessage)
};

} // namespace morva
