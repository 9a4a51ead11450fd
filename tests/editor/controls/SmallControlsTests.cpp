/*
 * Paints the small editor controls and reads single pixels back, so that colours, fades and layout
 * are checked as they appear. Each test builds its own control, and where the pointer matters a
 * TestWindow brings moves and clicks to it. A fade is read once at the moment of the click and
 * then polled until it reaches its final colour.
 */
#include "editor/controls/DitherComponent.h"
#include "editor/controls/DitherIconButton.h"
#include "editor/controls/Title.h"
#include "editor/lookandfeel/DefaultLookAndFeel.h"
#include "resources/Palette.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/PictureProbes.h"
#include "tests/support/TestWindow.h"

#include <gtest/gtest.h>

namespace morva::test
{
namespace
{

TEST (Title, KeepsTheMarkAtItsLeftWhenCropped)
{
    Title title;
    TestWindow (title).takePicture ("title");

    for (const auto width : { 110, 20 })
    {
        title.setSize (width, 20);
        // The same pixel is read at both widths, so cropping may neither move the mark nor take
        // its colour away.
        EXPECT_GT (getPixel (title, 10, 1).getAlpha(), 200);
        EXPECT_NEAR (getPixel (title, 10, 1).getHue(), Palette::threshold.getHue(), 0.01f);
        TestWindow (title).takePicture ("title-" + juce::String (width));
    }
}

TEST (ToggleSwitch, KnobChangesSidesOnAClickAndKeepsItsColourUnderThePointer)
{
    const DefaultLookAndFeel look;
    ToggleSwitch toggle;
    toggle.setTexts ("Auto", "Far too long");
    toggle.setColours (Palette::release, juce::Colours::red, {});
    toggle.setSize (60, 20);
    TestWindow window (toggle);

    EXPECT_EQ (getPixel (toggle, 10, 10), Palette::release);
    EXPECT_GT (getPixel (toggle, 30, 0).getGreen(), 200);

    // A text too long for the room beside the knob is made smaller until all of it fits there, rather than cut off.
    const auto isText = [] (juce::Colour pixel) { return pixel.getGreen() > 100; };
    // The room searched runs from x = 20 to 54. The text has to span nearly all of it and still be
    // less than 10 high, which shows that it was scaled down.
    const auto longText = findPixels (paintToImage (toggle), { 20, 3, 34, 14 }, isText);
    EXPECT_LE (longText.getX(), 21);
    EXPECT_GE (longText.getRight(), 54);
    EXPECT_LT (longText.getHeight(), 10);

    window.moveTo (toggle, { 30, 10 });
    EXPECT_EQ (getPixel (toggle, 10, 10), Palette::release);
    // The edge has turned to the red set above, whose green is 0, while the knob keeps its own
    // colour.
    EXPECT_EQ (getPixel (toggle, 30, 0).getGreen(), 0);

    window.click (toggle);
    EXPECT_TRUE (toggle.getToggleState());
    EXPECT_EQ (getPixel (toggle, 50, 10), Palette::release);
}

TEST (DitherComponent, StartsOnTheGivenShape)
{
    // 7 and -1 match none of the three nodes, so no button may be on for them.
    for (const auto shape : { 0, 1, 2, 7, -1 })
    {
        DitherComponent panel (shape);

        for (const auto node : { 0, 1, 2 })
            EXPECT_EQ (panel.getNodeButton (node)->getToggleState(), node == shape);

        // An index of 7 yields the middle button instead of a null pointer.
        EXPECT_EQ (panel.getNodeButton (7), panel.getNodeButton (1));
    }
}

TEST (DitherComponent, ClickSelectsOneNodeWhoseDotFadesIn)
{
    struct : juce::Button::Listener
    {
        void buttonClicked (juce::Button* button) override { last = button; }
        juce::Button* last = nullptr;
    } listener;

    const DefaultLookAndFeel look;
    DitherComponent panel (0);
    panel.setColours (Palette::muted, Palette::background);
    panel.addButtonListener (&listener);
    panel.setSize (100, 150);
    TestWindow window (panel);

    auto& high = *panel.getNodeButton (2);
    // This runs inside the click, before the fade has advanced, so the dot must still have its
    // unselected colour. The wait further down sees it arrive at the selected one.
    high.onClick = [&] { EXPECT_EQ (getPixel (high, 10, 10), Palette::muted); };
    window.click (high);
    EXPECT_EQ (listener.last, &high);
    EXPECT_FALSE (panel.getNodeButton (0)->getToggleState());
    EXPECT_TRUE (waitUntil ([&] { return getPixel (high, 10, 10) == Palette::good; }));

    window.click (*panel.getDitherSwitch());
    EXPECT_EQ (listener.last, panel.getDitherSwitch());
    window.takePicture ("dither-panel", 2.0f);

    panel.setNodesEnabled (false);
    window.click (*panel.getNodeButton (1));
    // The click on the disabled node 1 must leave the selection on node 2.
    EXPECT_TRUE (high.getToggleState());
}

TEST (DitherIconButton, FadesColumnByColumnAndLightsUnderThePointer)
{
    DitherIconButton button ("Dither", Palette::muted, Palette::text, Palette::good);
    button.setSize (20, 20);
    TestWindow window (button);
    window.takePicture ("dither-icon", 6.0f);

    // Each column has three quarters of the alpha of the one before: 255 * 0.75 is about 191, then
    // 143, 107 and 80. Columns are 4 pixels wide and are sampled at x = 1, 5, 9, 13 and 17.
    const int alphas[] = { 255, 191, 143, 107, 80 };

    for (int column = 0; column < 5; ++column)
        EXPECT_NEAR (getPixel (button, 4 * column + 1, 5).getAlpha(), alphas[column], 1);

    EXPECT_NEAR (getPixel (button, 5, 1).getBlue(), Palette::muted.getBlue(), 2);
    // The second row is darker by a factor of 5 / 7, which is what juce::Colour::darker (0.4f)
    // gives. The tolerance covers rounding in pixels that are partly transparent.
    EXPECT_NEAR (getPixel (button, 5, 5).getBlue(), Palette::muted.getBlue() * 5 / 7, 2);

    button.setActive (true);
    EXPECT_EQ (getPixel (button, 1, 1), Palette::good);

    // The button is still active here, so the pointer's colour has to win over the active one.
    window.moveTo (button, { 10, 10 });
    EXPECT_EQ (getPixel (button, 1, 1), Palette::text);
}

} // namespace
} // namespace morva::test
