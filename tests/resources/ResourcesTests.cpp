/*
 * Draws the icons, the logo and the fonts into images in memory and judges them by how much of an
 * area is covered, without comparing against stored pictures. One helper makes the image, another
 * averages its alpha, and the tests set bounds on the result. Icon outlines are also checked as
 * numbers, before any drawing. One test saves a sheet of all icons to be looked at.
 */
#include "resources/Fonts.h"
#include "resources/Icons.h"
#include "resources/Logo.h"
#include "resources/Palette.h"
#include "tests/support/Pictures.h"

#include <gtest/gtest.h>

namespace morva::test
{
namespace
{

juce::Image draw (int width, int height, const std::function<void (juce::Graphics&)>& painter)
{
    // The image starts fully transparent, so any alpha found later was put there by the painter.
    juce::Image image (juce::Image::ARGB, width, height, true);
    juce::Graphics g (image);
    g.setColour (juce::Colours::white);
    painter (g);
    return image;
}

/** How much of the area is covered, from 0 to 1. */
float getCoverage (const juce::Image& image, juce::Rectangle<int> area)
{
    auto ink = 0.0f;

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            ink += image.getPixelAt (x, y).getFloatAlpha();

    // The area must not be empty, as its size is the divisor.
    return ink / (float) (area.getWidth() * area.getHeight());
}

void drawIcon (juce::Graphics& g, int id, juce::Rectangle<int> area)
{
    const auto icon = getIconPath (id);
    // Proportions are kept, so an oblong icon leaves part of the square bare: icon 10, at 16 by
    // 11, fills only 11 of 16 rows.
    g.fillPath (icon, icon.getTransformToScaleToFit (area.toFloat(), true));
}

TEST (Icons, HaveTheirExtents)
{
    const struct
    {
        int id;
        float left, right, top, bottom;
    } cases[] = { { 0, 0.0f, 28.6f, 0.0f, 28.6f },   { 7, -0.1f, 33.6f, 0.0f, 28.5f },
                  { 10, 0.0f, 16.0f, 3.0f, 14.0f },  { 14, -0.1f, 21.1f, 0.0f, 13.8f },
                  { 15, 0.0f, 13.7f, -0.1f, 21.0f }, { 25, -0.1f, 71.2f, -2.2f, 73.0f },
                  { 31, 0.0f, 43.2f, 0.0f, 20.5f },  { 32, -0.2f, 28.7f, 0.0f, 32.7f } };

    for (const auto& expected : cases)
    {
        SCOPED_TRACE (expected.id);
        const auto bounds = getIconPath (expected.id).getBounds();
        EXPECT_NEAR (bounds.getX(), expected.left, 0.01f);
        EXPECT_NEAR (bounds.getRight(), expected.right, 0.01f);
        EXPECT_NEAR (bounds.getY(), expected.top, 0.01f);
        EXPECT_NEAR (bounds.getBottom(), expected.bottom, 0.01f);
    }

    // Ids on either side of the valid range give an empty path.
    EXPECT_TRUE (getIconPath (-1).isEmpty());
    EXPECT_TRUE (getIconPath (33).isEmpty());
}

TEST (Icons, AreNeitherSpecksNorBlotsAtButtonSize)
{
    for (int id = 0; id < Icon::numIcons; ++id)
    {
        // Both limits matter: an icon that came out nearly empty fails the first, and one filled
        // in as a solid block fails the second.
        const auto image = draw (16, 16, [id] (auto& g) { drawIcon (g, id, { 16, 16 }); });
        EXPECT_GT (getCoverage (image, image.getBounds()), 0.1f) << id;
        EXPECT_LT (getCoverage (image, image.getBounds()), 0.8f) << id;
    }

    // Nine columns and the four rows below leave room for 36 icons. Cells are 130 wide and 150
    // high.
    constexpr auto cell = 130, numColumns = 9;

    const auto paintSheet = [&] (juce::Graphics& g)
    {
        g.fillAll (Palette::background);

        for (int id = 0; id < Icon::numIcons; ++id)
        {
            // Icon 10 falls in the second column of the second row, so its corner is at 140, 160.
            const juce::Point<int> corner (id % numColumns * cell + 10, id / numColumns * (cell + 20) + 10);
            g.setColour (Palette::text);
            // Each cell shows the icon at 84, 40 and 16 pixels, then at 16 again in the muted
            // colour.
            drawIcon (g, id, juce::Rectangle<int> (84, 84) + corner);
            drawIcon (g, id, juce::Rectangle<int> (0, 90, 40, 40) + corner);
            drawIcon (g, id, juce::Rectangle<int> (48, 102, 16, 16) + corner);
            g.setColour (Palette::muted);
            drawIcon (g, id, juce::Rectangle<int> (72, 102, 16, 16) + corner);
        }
    };

    savePicture (draw (numColumns * cell, 4 * (cell + 20), paintSheet), "icons");
}

TEST (Logo, StaysOnItsCanvasAndKeepsTheMarkClearOfTheName)
{
    // The ten spare pixels to the right and below catch anything drawn past the logo's edges,
    // which a tight image would clip away unnoticed.
    const auto image = draw (logoWidth + 10, logoHeight + 10, drawLogo);

    // The mark lies left of 40 and the name between 44 and 217. The gap and the margins must be
    // exactly zero, so one faint edge pixel there is enough to fail.
    EXPECT_GT (getCoverage (image, { 40, 40 }), 0.2f);
    EXPECT_EQ (getCoverage (image, { 40, 0, 4, 40 }), 0.0f);
    EXPECT_GT (getCoverage (image, { 44, 0, 173, 40 }), 0.1f);
    EXPECT_EQ (getCoverage (image, image.getBounds().withLeft (217)), 0.0f);
    EXPECT_EQ (getCoverage (image, image.getBounds().withTop (40)), 0.0f);
}

TEST (Fonts, EachFaceDrawsInItsOwnWeight)
{
    const auto getInk = [] (const juce::Font& font)
    {
        // A substitute typeface would leave ink too, so the name is checked before the weight is
        // measured.
        EXPECT_TRUE (font.getTypefaceName().startsWith ("Open Sans"));
        EXPECT_EQ (font.getHeight(), 14.0f);

        const auto paint = [&] (juce::Graphics& g)
        {
            g.setFont (font.withHeight (40.0f));
            g.drawSingleLineText ("-12.5 dB", 0, 35);
        };

        return getCoverage (draw (200, 50, paint), { 200, 50 });
    };

    // Each weight needs over a fifth more ink than the one before, which puts semibold above 1.44
    // times light. Loading the same face twice would therefore fail.
    EXPECT_GT (getInk (openSansRegular()), 1.2f * getInk (openSansLight()));
    EXPECT_GT (getInk (openSansSemibold()), 1.2f * getInk (openSansRegular()));
}

} // namespace
} // namespace morva::test
