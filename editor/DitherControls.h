#pragma once

#include "editor/controls/DitherComponent.h"
#include "editor/controls/DitherIconButton.h"

namespace morva
{

class MorvaLimiterAudioProcessor;

/** The dither panel and its icon, wired to the processor's dither settings.
    The audio is not dithered, so the editor builds them but shows neither.

    Message thread only.
*/
class DitherControls final : private juce::Button::Listener
{
public:
    explicit DitherControls (MorvaLimiterAudioProcessor&);

    DitherComponent panel;
    DitherIconButton iconButton;

private:
    void buttonClicked (juce::Button*) override;

    MorvaLimiterAudioProcessor& processor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DitherControls)
};

} // namespace morva
