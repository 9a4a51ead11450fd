/*
 * Checks the editor's look-and-feel classes by painting components into images, without a window,
 * and reading pixels back. LookAndFeelOstrel is the one that DefaultLookAndFeel installs as JUCE's
 * default, while LookAndFeelLimiter is set on a component or called directly. A test that holds a
 * DefaultLookAndFeel keeps it installed for its whole scope, which affects components without a
 * look of their own and the typeface that a plain font resolves to. Most expected values sit in
 * tables of cases, with sample points chosen to lie inside or just beside a drawn shape.
 */
#include "editor/lookandfeel/DefaultLookAndFeel.h"
#include "editor/lookandfeel/LookAndFeelLimiter.h"
#include "resources/Fonts.h"
#include "resources/Palette.h"
#include "tests/support/PictureProbes.h"
#include "tests/support/Pictures.h"

#include <gtest/gtest.h>

namespace morva::test
{
namespace
{

using juce::Slider;

/** A slider that is painted on nothing, with a red track. */
struct PaintedSlider : Slider
{
    PaintedSlider (juce::LookAndFeel& look, SliderStyle style, juce::Range<double> range, double value)
        : Slider (style, NoTextBox)
    {
        setLookAndFeel (&look);
        setTextBoxStyle (NoTextBox, true, 0, 0);
        setColour (trackColourId, juce::Colours::red);
        setRange (range, 0.0);
        // The range has to be set before the value, because a slider clips its value to the range
        // it has: -12 would become 0 in JUCE's initial range of 0 to 10.
        setValue (value, juce::dontSendNotification);
    }

    juce::Image paintAt (int width, int height)
    {
        setSize (width, height);
        return createComponentSnapshot (getLocalBounds());
    }
};

/** The colour in which a menu item's text comes out, read from the stems of some large letters. */
juce::Colour getMenuTextColour (juce::LookAndFeel& look, bool isTicked = false)
{
    juce::Image image (juce::Image::ARGB, 200, 80, true);
    juce::Graphics g (image);
    g.setFont (70.0f);
    // The last argument is the item's own text colour. It is null, so the colour that comes out is
    // the look's choice.
    look.drawPopupMenuItem (g, image.getBounds(), false, true, false, isTicked, false, "HHH", {}, nullptr, nullptr);

    // Starts as transparent black, so any painted pixel beats it. Taking the highest alpha finds
    // the solid inside of a stem instead of a blended edge, and if nothing was painted the result
    // stays transparent.
    juce::Colour strongest;

    for (int x = 5; x < 195; ++x)
        if (const auto pixel = image.getPixelAt (x, 30); pixel.getAlpha() > strongest.getAlpha())
            strongest = pixel;

    return strongest;
}

TEST (LookAndFeel, MenuTextIsVisibleBeforeAnyComboBoxAndThenTakesItsColour)
{
    const DefaultLookAndFeel look;
    EXPECT_EQ (getMenuTextColour (look.get()), Palette::textDim);

    juce::ComboBox box;
    box.setColour (juce::ComboBox::textColourId, juce::Colours::orange);
    box.setSize (100, 30);
    // Painting is what matters here: the box has no look of its own, so the installed one draws it
    // and takes over its text colour for later menus.
    box.createComponentSnapshot (box.getLocalBounds());
    EXPECT_EQ (getMenuTextColour (look.get()), juce::Colours::orange);
}

TEST (LookAndFeel, ControlPanelMenuDimsTheCurrentChoice)
{
    // Not used by name, but while it is held a plain juce::Font resolves to the embedded typeface.
    const DefaultLookAndFeel typefaces;
    LookAndFeelLimiter look;
    EXPECT_EQ (getMenuTextColour (look), Palette::release);
    EXPECT_LT (getMenuTextColour (look, true).getFloatAlpha(), 0.7f);
}

TEST (LookAndFeel, ControlPanelComboBoxDrawsItsTextItselfAndShortensOnlyExponential)
{
    const DefaultLookAndFeel typefaces;
    LookAndFeelLimiter look;
    juce::ComboBox box;
    box.setLookAndFeel (&look);
    box.addItemList ({ "Exponential", "Exp.", "Exponential decay" }, 1);
    box.setSize (85, 32);

    const auto paintShowing = [&] (int itemId)
    {
        box.setSelectedId (itemId, juce::dontSendNotification);
        return box.createComponentSnapshot (box.getLocalBounds());
    };

    // Compares pixel by pixel over the size of the first image, so both must have the same size,
    // as two snapshots of one box do.
    const auto isSameAs = [] (const juce::Image& a, const juce::Image& b)
    {
        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
                if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                    return false;

        return true;
    };

    // Item IDs start at 1, so this paints "Exp." as the reference. "Exponential" has to give the
    // very same picture, while "Exponential decay" must not, since only the whole word is
    // shortened.
    const auto shortened = paintShowing (2);
    EXPECT_GT (findPixels (shortened, { 8, 10, 40, 12 }, isColour (Palette::release.getARGB())).getWidth(), 10);
    EXPECT_TRUE (isSameAs (paintShowing (1), shortened));
    EXPECT_FALSE (isSameAs (paintShowing (3), shortened));

    // The box's own label has to stay hidden, or the text would be drawn a second time over the
    // one the look paints.
    for (auto* child : box.getChildren())
        EXPECT_FALSE (child->isVisible());

    box.setLookAndFeel (nullptr);
}

TEST (DefaultLookAndFeel, StaysInstalledUntilItsLastHolderGoes)
{
    const auto isInstalled = []
    { return dynamic_cast<LookAndFeelOstrel*> (&juce::LookAndFeel::getDefaultLookAndFeel()) != nullptr; };

    juce::Font().getTypefacePtr(); // Leaves the system's face in JUCE's cache.

    auto first = std::make_unique<DefaultLookAndFeel>();
    auto second = std::make_unique<DefaultLookAndFeel>();
    // The earlier holder goes first, so the look must survive on the remaining holder and not
    // depend on whoever installed it.
    first.reset();
    EXPECT_TRUE (isInstalled());
    // The system's face was cached before the installation, so this also shows that the cached one
    // no longer answers for a plain font.
    EXPECT_EQ (juce::Font().getTypefacePtr()->getName(), "Open Sans");

    second.reset();
    EXPECT_FALSE (isInstalled());
}

TEST (DefaultLookAndFeel, GivesRegularToFontsWithoutAFaceAndLeavesTheEmbeddedFacesTheirOwn)
{
    // Sums the alpha of all pixels as a measure of stroke weight. Setting every font to the same
    // height leaves only the face to make a difference.
    const auto getInk = [] (const juce::Font& font)
    {
        juce::Image image (juce::Image::ARGB, 200, 50, true);
        juce::Graphics g (image);
        g.setColour (juce::Colours::white);
        g.setFont (font.withHeight (40.0f));
        g.drawSingleLineText ("-12.5 dB", 0, 35);

        auto ink = 0.0f;

        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                ink += image.getPixelAt (x, y).getFloatAlpha();

        return ink;
    };

    const DefaultLookAndFeel look;
    const auto regular = getInk (openSansRegular());

    // Exact equality works for these floats because the same face gives the same pixels, summed in
    // the same order.
    EXPECT_EQ (getInk (juce::Font (14.0f, juce::Font::plain)), regular);
    EXPECT_LT (getInk (openSansLight()), regular / 1.2f);
    EXPECT_GT (getInk (openSansSemibold()), regular * 1.2f);
}

TEST (LookAndFeel, KnobFillsFromWhereItsRangeAndIdSay)
{
    // A value of 6 in 0 to 12 fills half the arc, from the left end to the top. The
    // "ThresholdSlider" ID fills from the high end instead, and a range that is symmetric about 0
    // fills from the top to either side. "ReleaseSliderAuto" leaves out the background, and a
    // disabled knob has a background but no fill.
    const struct
    {
        const char* id;
        juce::Range<double> range;
        double value;
        bool isEnabled, fillsLeft, fillsRight, hasBackground;
    } cases[] = {
        { "", { 0.0, 12.0 }, 6.0, true, true, false, true },
        { "ThresholdSlider", { 0.0, 12.0 }, 6.0, true, false, true, true },
        { "ReleaseSliderAuto", { 0.0, 12.0 }, 6.0, true, true, false, false },
        { "", { -12.0, 12.0 }, 12.0, true, false, true, true },
        { "", { -12.0, 12.0 }, -12.0, true, true, false, true },
        { "", { 0.0, 12.0 }, 12.0, false, false, false, true },
    };

    LookAndFeelOstrel look;

    for (const auto& c : cases)
    {
        // The trace is the index of the case in the table.
        SCOPED_TRACE (&c - cases);
        PaintedSlider knob (look, Slider::Rotary, c.range, c.value);
        knob.setComponentID (c.id);
        knob.setEnabled (c.isEnabled);

        const auto image = knob.paintAt (50, 50);
        // Both points lie on the ring at the height of the knob's centre, one on each side.
        const auto left = image.getPixelAt (6, 25), right = image.getPixelAt (44, 25);
        EXPECT_EQ (left == juce::Colours::red, c.fillsLeft);
        EXPECT_EQ (right == juce::Colours::red, c.fillsRight);
        EXPECT_EQ (left.isOpaque() && right.isOpaque(), c.hasBackground);
    }
}

TEST (LookAndFeel, BarFillsBetweenItsOriginAndItsValue)
{
    // Which fifths of the bar are filled, from its low end.
    const struct
    {
        juce::Range<double> range;
        double value;
        const char* fifths;
    } cases[] = {
        { { -20.0, 20.0 }, -12.0, ".#..." }, { { -20.0, 20.0 }, 12.0, "...#." }, { { -20.0, 20.0 }, 0.0, "....." },
        { { 1.0, 11.0 }, 5.0, "##..." },     { { 1.0, 11.0 }, 1.0, "....." },    { { -10.0, 0.0 }, -4.0, "...##" },
        { { -10.0, 0.0 }, 0.0, "....." },
    };

    LookAndFeelOstrel shared;
    LookAndFeelLimiter panel;

    for (auto* look : std::initializer_list<juce::LookAndFeel*> { &shared, &panel })
    {
        for (const auto& c : cases)
        {
            const auto across = PaintedSlider (*look, Slider::LinearBar, c.range, c.value).paintAt (200, 50);
            const auto upright = PaintedSlider (*look, Slider::LinearBarVertical, c.range, c.value).paintAt (35, 200);
            std::string horizontal, vertical;

            for (const auto position : { 20, 60, 100, 140, 180 })
            {
                // In a symmetric range the middle sample falls on the origin itself, where the
                // fill begins, so it counts as empty whatever is painted there.
                const auto isOrigin = position == 100 && c.range.getStart() == -c.range.getEnd();
                horizontal += ! isOrigin && across.getPixelAt (position, 15).isOpaque() ? '#' : '.';
                // An upright bar has its low end at the bottom, so positions are counted upwards
                // from y = 200.
                vertical += ! isOrigin && upright.getPixelAt (17, 200 - position).isOpaque() ? '#' : '.';
            }

            EXPECT_EQ (horizontal, c.fifths) << c.value;
            EXPECT_EQ (vertical, c.fifths) << c.value;
        }
    }
}

TEST (LookAndFeel, ControlPanelGainBarGrowsFromItsMiddleAndOtherStylesStayBlank)
{
    LookAndFeelLimiter look;

    // In -20 to 20, the value 10 is at 75% of the height, which is y = 25 from the top. The fill
    // therefore begins at row 25 and ends before the middle at row 50.
    const auto bar = PaintedSlider (look, Slider::LinearVertical, { -20.0, 20.0 }, 10.0).paintAt (60, 100);
    EXPECT_TRUE (bar.getPixelAt (50, 24).isTransparent());
    EXPECT_TRUE (bar.getPixelAt (50, 25).isOpaque());
    EXPECT_TRUE (bar.getPixelAt (50, 50).isTransparent());

    const auto blank = PaintedSlider (look, Slider::LinearHorizontal, { 0.0, 1.0 }, 0.5).paintAt (100, 20);
    EXPECT_TRUE (blank.getPixelAt (50, 10).isTransparent());
}

TEST (LookAndFeel, SliderLosesItsTextHeightAtTheBottomWhereverTheTextIs)
{
    LookAndFeelOstrel look;
    Slider knob (Slider::Rotary, Slider::NoTextBox);
    knob.setSize (100, 64);

    // The text box is 38 by 17 in a component of 100 by 64. Centred below it starts at x = (100 -
    // 38) / 2 = 31 and y = 64 - 17 = 47; at the sides it starts at y = 47 / 2, cut to 23.
    const std::pair<Slider::TextEntryBoxPosition, juce::Rectangle<int>> cases[] = {
        { Slider::TextBoxBelow, { 31, 47, 38, 17 } },
        { Slider::TextBoxAbove, { 31, 0, 38, 17 } },
        { Slider::TextBoxLeft, { 0, 23, 38, 17 } },
        { Slider::TextBoxRight, { 62, 23, 38, 17 } },
        { Slider::NoTextBox, {} },
    };

    for (const auto& [position, textBox] : cases)
    {
        knob.setTextBoxStyle (position, false, 38, 17);
        EXPECT_EQ (look.getSliderLayout (knob).textBoxBounds, textBox);
        // The slider gets 64 - 17 = 47 in height and starts at the top in every case, even without
        // a text box, because the text height is still set.
        EXPECT_EQ (look.getSliderLayout (knob).sliderBounds, juce::Rectangle<int> (100, 47));
    }
}

TEST (LookAndFeel, ButtonsAndTooltipsHaveSquareCorners)
{
    const DefaultLookAndFeel look;
    LookAndFeelLimiter panelLook;

    juce::TextButton plain ("Licences"), minus ("-"), plus ("+");
    juce::ToggleButton toggle ("LINK");
    minus.setConnectedEdges (juce::Button::ConnectedOnRight);
    plus.setConnectedEdges (juce::Button::ConnectedOnLeft);
    toggle.setLookAndFeel (&panelLook);
    toggle.setToggleState (true, juce::dontSendNotification);

    juce::Component row;
    row.setSize (420, 44);
    plain.setBounds (10, 10, 100, 24);
    minus.setBounds (120, 10, 40, 24);
    plus.setBounds (160, 10, 40, 24);
    toggle.setBounds (210, 10, 60, 24);

    juce::Image image (juce::Image::ARGB, row.getWidth(), row.getHeight(), true);
    juce::Graphics g (image);
    g.fillAll (Palette::background);

    for (auto* button : std::initializer_list<juce::Button*> { &plain, &minus, &plus, &toggle })
        row.addAndMakeVisible (button);

    row.paintEntireComponent (g, false);
    // Moves the origin to the right of the buttons, so that the tooltip, which is drawn at 0, 0,
    // ends up in the same picture.
    g.setOrigin (280, 10);
    look.get().drawTooltip (g, "Release Time", 120, 24);
    savePicture (image, "buttons");

    // A rounded corner would let the background show through at the outermost pixel, so an exact
    // match with the outline's colour means a square one.
    EXPECT_EQ (image.getPixelAt (10, 10), Palette::muted);
    EXPECT_EQ (image.getPixelAt (210, 10), Palette::muted);
    // Two pixels further in lies the fill of the switched-on toggle, past its outline.
    EXPECT_EQ (image.getPixelAt (212, 12), Palette::output);
    EXPECT_NE (image.getPixelAt (280, 10), Palette::background);
}

} // namespace
} // namespace morva::test
