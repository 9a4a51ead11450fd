/*
 * Sets up a vertical slider whose colours live in a look-and-feel that it owns.
 */
#include "dormant/interface/sliders/SmallVerticalSlider.h"

#include "resources/Palette.h"

namespace morva
{

SmallVerticalSlider::SmallVerticalSlider()
{
    lookAndFeel.setColour (backgroundColourId, Palette::shadow);
    lookAndFeel.setColour (trackColourId, Palette::outputDark);
    lookAndFeel.setColour (thumbColourId, Palette::text);
    lookAndFeel.setColour (textBoxTextColourId, Palette::text);
    lookAndFeel.setColour (textBoxOutlineColourId, juce::Colours::transparentBlack);
    setLookAndFeel (&lookAndFeel);

    setSliderStyle (LinearVertical);
    setTextBoxStyle (TextBoxBelow, false, 40, 17);
}

SmallVerticalSlider::~SmallVerticalSlider()
{
    // The member is destroyed before the Slider base class, which must not be left pointing at it.
    setLookAndFeel (nullptr);
}

} // namespace morva
