/*
 * Steps a guided tour over a small page and checks, from the pixels of snapshots, which area stays
 * undimmed and where the explaining text lands. The page is painted in one flat colour and the
 * overlay is its child, so a snapshot of the page shows both and any dimming changes a known
 * value. The tour hands its steps to the overlay, whose buttons lead on to the next step or end
 * the tour.
 */
#include "dormant/interface/tour/GuidedTour.h"
#include "dormant/interface/workflow/WorkflowMenu.h"
#include "editor/lookandfeel/DefaultLookAndFeel.h"
#include "tests/support/TestWindow.h"

#include <gtest/gtest.h>

namespace morva::test
{
namespace
{

class Tour : public testing::Test
{
protected:
    struct Page : juce::Component
    {
        void paint (juce::Graphics& g) override { g.fillAll (Palette::backgroundDark); }
    };

    Tour()
    {
        page.setSize (400, 260);
        page.addAndMakeVisible (menu);
        page.addChildComponent (overlay);
        window.emplace (page);
    }

    /** Whether the page shows undimmed in the area. */
    bool isSharp (juce::Rectangle<int> area)
    {
        // One pixel stands for the area, two in from its right edge and two down from its top.
        return page.createComponentSnapshot (area).getPixelAt (area.getWidth() - 2, 2) == Palette::backgroundDark;
    }

    /** The bounds of all the white that lies outside the area's frame and above the buttons. */
    juce::Rectangle<int> findText (juce::Rectangle<int> area)
    {
        const auto image = page.createComponentSnapshot (page.getLocalBounds());
        juce::Rectangle<int> text;

        // Stops above the buttons, so that their labels don't count as text. Each light pixel
        // widens the rectangle, which stays empty if there is none.
        for (int y = 0; y < overlay.nextButton.getY(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (! area.expanded (5).contains (x, y) && image.getPixelAt (x, y).getRed() > 150)
                    text = text.getUnion ({ x, y, 1, 1 });

        return text;
    }

    DefaultLookAndFeel look;
    Page page;
    WorkflowMenu menu;
    // Declared after the page, which it takes when it is built.
    GuidedTourWindow overlay { page };
    std::optional<TestWindow> window;
};

TEST_F (Tour, NextWalksTheStepsAndCloseStartsOver)
{
    const juce::Rectangle<int> first (5, 25, 180, 30), second (5, 85, 180, 60), third (5, 145, 180, 30);
    GuidedTour tour (overlay, { { first, "Start with the settings" },
                                { second, "Load a file, then export it" },
                                { third, "Read about the plug-in" } });

    tour.next();
    EXPECT_TRUE (isSharp (first) && ! isSharp (second));

    window->click (overlay.nextButton);
    EXPECT_TRUE (isSharp (second) && ! isSharp (first));
    window->takePicture ("guided-tour");

    window->click (overlay.nextButton);
    EXPECT_TRUE (isSharp (third) && ! isSharp (second));

    window->click (overlay.closeButton);
    EXPECT_FALSE (overlay.isVisible());

    // From step 1 two clicks lead to step 3 and the third one ends the tour. The second round
    // shows that running to the end rewinds it just as closing does.
    for (int round = 0; round < 2; ++round)
    {
        tour.next();
        EXPECT_TRUE (isSharp (first) && ! isSharp (second));

        for (int step = 1; step <= 3; ++step)
            window->click (overlay.nextButton);

        EXPECT_FALSE (overlay.isVisible());
    }

    // A tour without steps shows nothing.
    GuidedTour (overlay, {}).next();
    EXPECT_FALSE (overlay.isVisible());
}

TEST_F (Tour, TextFindsRoomBesideItsAreaAndInsideTheWindow)
{
    // One pixel decides the side: an area that starts at 30 gets its text below, one at 31 above.
    // Centred on their areas the texts would sit at 20 and 380, so the page's edges push them in
    // to 50 and 350.
    const juce::Rectangle<int> high (0, 30, 40, 40), low (360, 31, 40, 40);

    overlay.showStep (high, "Pre Gain Knob");
    EXPECT_GT (findText (high).getY(), high.getBottom());
    EXPECT_NEAR (findText (high).getCentreX(), 50, 2);
    overlay.hide();

    overlay.showStep (low, "Pre Gain Knob");
    EXPECT_LT (findText (low).getBottom(), low.getY());
    EXPECT_NEAR (findText (low).getCentreX(), 350, 2);
}

} // namespace
} // namespace morva::test
