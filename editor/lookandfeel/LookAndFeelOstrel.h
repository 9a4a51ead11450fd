#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace morva
{

/** The component IDs by which a knob asks to be drawn differently. */
namespace KnobId
{
inline constexpr auto threshold = "ThresholdSlider";          // Fills downwards from the top of its travel.
inline constexpr auto postGain = "PostGain";                  // Fills in the colours of the output.
inline constexpr auto automaticRelease = "ReleaseSliderAuto"; // Has no background arc: it lies over another knob.
} // namespace KnobId

/** The look of the whole plug-in: flat, translucent controls on dark purple, with all text in Open Sans.
    Message thread only.
*/
class LookAndFeelOstrel : public juce::LookAndFeel_V4
{
public:
    LookAndFeelOstrel();

    juce::Typeface::Ptr getTypefaceForFont (const juce::Font&) override;

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool highlighted,
                               bool down) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool highlighted, bool down) override;

    // clang-format off
    void drawPopupMenuItem (juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                            bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                            const juce::String& shortcut, const juce::Drawable* icon, const juce::Colour*) final;

    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown,
                       int buttonX, int buttonY, int buttonW, int buttonH, juce::ComboBox&) final;
    juce::Font getComboBoxFont (juce::ComboBox&) override;

    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos, float minSliderPos,
                           float maxSliderPos, juce::Slider::SliderStyle, juce::Slider&) final;
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height,
                           float proportion, float startAngle, float endAngle, juce::Slider&) final;
    // clang-format on

    juce::Label* createSliderTextBox (juce::Slider&) override;
    juce::Slider::SliderLayout getSliderLayout (juce::Slider&) override;

    void drawTooltip (juce::Graphics&, const juce::String& text, int width, int height) override;

protected:
    /** Where a linear slider and its thumbs are, in the slider's pixels. */
    struct Track
    {
        juce::Slider::SliderStyle style;
        juce::Rectangle<int> area;
        float position, minPosition, maxPosition;
    };

    // What the specialised looks change.
    virtual void drawMenuItemContent (juce::Graphics&, juce::Rectangle<int> area, const juce::String& text,
                                      bool isTicked);
    virtual void drawComboBoxContent (juce::Graphics&, juce::Rectangle<int> area, juce::ComboBox&);
    virtual void drawTrack (juce::Graphics&, const Track&, juce::Slider&);
    virtual juce::FillType getBipolarKnobFill (const juce::Slider&, juce::Rectangle<float> area) const;
    virtual int getBarTextBoxTop (int sliderHeight) const;

    // What they draw with.
    static void drawMenuItemText (juce::Graphics&, juce::Rectangle<int> area, const juce::String& text);
    static void drawComboBoxOutline (juce::Graphics&, juce::Rectangle<int> area);
    static void drawChevron (juce::Graphics&, juce::Point<float> left, juce::Point<float> tip, juce::Point<float> right,
                             float thickness);

    /** A bar is filled from its middle when its range spans zero, and otherwise with the rectangle given. */
    static void drawHorizontalBar (juce::Graphics&, const Track&, const juce::Slider&, int barHeight,
                                   juce::Rectangle<int> unipolarFill);
    static void drawVerticalBar (juce::Graphics&, const Track&, const juce::Slider&, juce::Rectangle<int> unipolarFill);

    /** The x of the line along which a vertical slider runs. */
    static float getRailX (const Track&);
    static void drawRail (juce::Graphics&, const Track&, float fromY, float toY, float thickness);

private:
    void drawVerticalFader (juce::Graphics&, const Track&, const juce::Slider&);

    juce::Typeface::Ptr typeface;

    /** Of the combo box painted last, which is the one whose menu opens next. */
    std::optional<juce::Colour> comboTextColour;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LookAndFeelOstrel)
};

} // namespace morva
