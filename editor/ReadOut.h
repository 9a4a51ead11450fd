#pragma once

#include "editor/PeakHold.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace morva
{

/** One held level as a number, with a caption and a unit that reads upwards beside it: three labels on a panel.

    Message thread only.
*/
class ReadOut
{
public:
    struct Style
    {
        juce::Rectangle<int> valueBounds, captionBounds;
        float valueFontHeight;
        juce::Font unitFont;
        juce::Point<int> unitOffset; /**< From the bottom right corner of the value. */
        int unitLength;
        float captionAlpha, unitAlpha;
    };

    /** Adds the labels to the panel, named "<name>Value", "<name>Caption" and "<name>Unit". */
    ReadOut (juce::Component& panel, const juce::String& name, const juce::String& unitText, const Style&);

    void setCaption (const juce::String& text, juce::Colour colour);
    void setHoldTicks (int numTicks) { hold.holdTicks = numTicks; }

    /** Lets a long number be squeezed rather than cut short. */
    void allowSqueezing() { value.setMinimumHorizontalScale (0.01f); }

    /** Takes one tick's level. */
    void show (float levelDb);

    /** Trades held levels with another read-out, for when the two trade signals, so that each number on show stays
        with the signal that it was measured on. */
    void swapHeldLevel (ReadOut& other);

private:
    const float captionAlpha, unitAlpha;
    PeakHold hold;
    juce::Label value, caption, unit;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ReadOut)
};

} // namespace morva
