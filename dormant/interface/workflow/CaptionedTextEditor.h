#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace morva
{

/** A light one-line text field with a small caption inside it and a tick button in its corner. It looks best some 48
    pixels high.

    A text that contains "input" is taken for a prompt, and a click clears it. Message thread only.
*/
class CaptionedTextEditor final : public juce::TextEditor
{
public:
    explicit CaptionedTextEditor (const juce::String& captionText);

    /** Called for the return key and the tick button, after which the field gives up the focus. */
    std::function<void()> onCommit;

    void mouseDown (const juce::MouseEvent&) override;
    void resized() override;
    void paint (juce::Graphics&) override;

private:
    void commit();

    juce::String caption;
    juce::ShapeButton commitButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CaptionedTextEditor)
};

} // namespace morva
