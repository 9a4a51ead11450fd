#pragma once

#include "editor/lookandfeel/LookAndFeelOstrel.h"

namespace morva
{

/** The look of the control panel: teal gain knobs, and a combo box and menu in the colour of the release.
    Of the linear sliders it draws the two bars and LinearVertical, and no others. Message thread only.
*/
class LookAndFeelLimiter final : public LookAndFeelOstrel
{
public:
    LookAndFeelLimiter();

    void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool highlighted, bool down) override;

    /** Hides the label: the box draws its text itself. */
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;

private:
    void drawMenuItemContent (juce::Graphics&, juce::Rectangle<int>, const juce::String&, bool isTicked) override;
    void drawComboBoxContent (juce::Graphics&, juce::Rectangle<int>, juce::ComboBox&) override;
    void drawTrack (juce::Graphics&, const Track&, juce::Slider&) override;
    juce::FillType getBipolarKnobFill (const juce::Slider&, juce::Rectangle<float>) const override;
    int getBarTextBoxTop (int sliderHeight) const override;
};

} // namespace morva
