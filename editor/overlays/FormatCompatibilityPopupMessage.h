#pragma once

#include "engine/processor/HostEnvironment.h"

namespace morva
{

/** The speech bubble that says that the history cannot follow this host's play head. Its arrow points up.

    Message thread only.
*/
class FormatCompatibilityPopupMessage final : public juce::Component
{
public:
    explicit FormatCompatibilityPopupMessage (const HostEnvironment&);

    const juce::String& getMessage() const { return message; }

    /** Empty where no other format would help. */
    const juce::String& getHint() const { return hint; }

    void paint (juce::Graphics&) override;

private:
    const juce::String message, hint;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FormatCompatibilityPopupMessage)
};

} // namespace morva
