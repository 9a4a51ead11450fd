/*
 * Resizes the editor or clicks its buttons and compares sizes and positions as text, which makes a
 * mismatch easy to read. The editor snaps to a collapsed, a narrow or a wide mode, and the expand
 * button switches between the collapsed size and the one before it. Overlays may enlarge the
 * editor for as long as they are open, but the size underneath is the one that is restored and
 * saved. Reopening on the same processor checks what is remembered.
 */
#include "tests/editor/EditorTest.h"

namespace morva::test
{
namespace
{

using Layout = EditorTest;

TEST_F (Layout, PlacesEverythingAtTheDefaultSize)
{
    open();

    // The pairs refer to components of the open editor, so it must not be reopened before the loop
    // is done. Bounds are converted to editor coordinates, whatever the parent.
    const std::pair<const juce::Component&, const char*> places[] = {
        { *editor, "0 0 800 600" },
        { find<Title>(), "10 10 110 20" },
        { find<juce::Button> ("formatNotificationButton"), "660 10 20 20" },
        { find<juce::Button> ("expandButton"), "772 10 20 20" },
        { find<FormatCompatibilityPopupMessage>(), "531 30 278 75" },
        { find<Visualization>(), "10 40 730 550" },
        { find<ThresholdSlider>(), "740 102 55 520" },
        { find<LimiterControls>(), "114 500 380 97" },
        { find<ReadOutPanel>(), "615 40 175 90" },
        { find<juce::Label> ("mainValue"), "622 62 75 30" },
        { find<juce::Label> ("gainReductionValue"), "709 62 58 30" },
        { find<juce::Label> ("secondValue"), "709 100 58 30" },
        { find<juce::Button> ("captionSwitch"), "625 107 48 15" },
    };

    for (const auto& [component, bounds] : places)
        EXPECT_EQ (getBoundsInEditor (component).toString(), bounds);
}

TEST_F (Layout, SnapsToOneOfThreeModes)
{
    // The first four cases straddle the limits: height 174 collapses and 175 is kept, width 574
    // snaps to 278 and 575 is kept. 400 x 300 shows that the narrow mode raises the height to 555,
    // and 190 x 135 that a low height collapses the editor even when it is narrow.
    const struct
    {
        int width, height;
        const char* size;
        const char* controlPanel;
        bool isExpanded;
    } cases[] = {
        { 900, 174, "580 x 135", "10 35 380 97", false }, { 900, 175, "900 x 175", "164 75 380 97", true },
        { 574, 600, "278 x 600", "2 35 88 520", true },   { 575, 600, "575 x 600", "1 500 380 97", true },
        { 400, 300, "278 x 555", "2 35 88 520", true },   { 190, 135, "580 x 135", "10 35 380 97", false },
    };

    open();

    // One editor goes through all cases, so each starts in the mode that the last one left.
    for (const auto& expected : cases)
    {
        SCOPED_TRACE (testing::Message() << expected.width << " x " << expected.height);
        editor->setSize (expected.width, expected.height);

        EXPECT_EQ (getSize(), expected.size);
        EXPECT_EQ (find<LimiterControls>().getBounds().toString(), expected.controlPanel);
        EXPECT_EQ (processor.isViewExpanded, expected.isExpanded);
        EXPECT_EQ (find<Visualization>().isVisible(), expected.isExpanded);
        EXPECT_EQ (find<ThresholdSlider>().isVisible(), expected.isExpanded);
        // The timer ticks half as often while the editor is collapsed.
        EXPECT_EQ (editor->getTimerInterval(), expected.isExpanded ? 50 : 100);
        window->takePicture ("editor-" + juce::String (expected.width) + "x" + juce::String (expected.height));
    }
}

TEST_F (Layout, CollapsesAndExpandsToTheSizeItHad)
{
    open();
    // A size other than the default 800 x 600, so that falling back to the default would be
    // noticed.
    editor->setSize (700, 500);

    click ("expandButton");
    EXPECT_EQ (getSize(), "580 x 135");
    EXPECT_FALSE (editor->isResizable());

    click ("expandButton");
    EXPECT_EQ (getSize(), "700 x 500");
    EXPECT_TRUE (editor->isResizable());

    open();
    EXPECT_EQ (getSize(), "700 x 500");
}

TEST_F (Layout, EditorClosedWhileCollapsedReopensSoAndCanStillExpand)
{
    open();
    click ("expandButton");

    open();
    EXPECT_EQ (getSize(), "580 x 135");

    // This editor object was never expanded, so it cannot know an earlier size by itself. It must
    // still find one to expand to.
    click ("expandButton");
    EXPECT_EQ (getSize(), "800 x 600");
}

TEST_F (Layout, MakesRoomForTheAboutWindowAndGivesItBack)
{
    // The expected sizes fit a need of 575 x 460, and only a side that is too short grows: 580 x
    // 135 gains height, 278 x 560 gains width.
    const struct
    {
        int width, height;
        const char* sizeWithWindow;
    } cases[] = { { 800, 600, "800 x 600" }, { 580, 135, "580 x 460" }, { 278, 560, "575 x 560" } };

    open();

    for (const auto& [width, height, sizeWithWindow] : cases)
    {
        editor->setSize (width, height);
        // Read back after setSize(), because the editor may snap to another size than the one
        // asked for.
        const auto sizeBefore = getSize();

        click ("infoButton");
        EXPECT_EQ (getSize(), sizeWithWindow);
        EXPECT_EQ (find<InformationWindow>().getBounds(), editor->getLocalBounds());
        EXPECT_FALSE (editor->isResizable());

        click ("okButton");
        EXPECT_FALSE (find<InformationWindow>().isVisible());
        EXPECT_EQ (getSize(), sizeBefore);
        // This holds at 580 x 135 too, since setSize() led there. Only a collapse by expandButton
        // takes the resizing away.
        EXPECT_TRUE (editor->isResizable());
    }
}

TEST_F (Layout, TheRoomThatAnOverlayTakesIsNeitherSavedNorReopened)
{
    open();
    click ("expandButton");
    click ("infoButton");
    ASSERT_EQ (getSize(), "580 x 460");

    // Saved while the window is still open, so the height must be stored as 135 and not as the 460
    // on screen.
    juce::MemoryBlock state;
    processor.getStateInformation (state);
    const auto saved = juce::AudioProcessor::getXmlFromBinary (state.getData(), static_cast<int> (state.getSize()));
    ASSERT_NE (saved, nullptr);
    EXPECT_EQ (saved->getIntAttribute ("WindowWidth"), 580);
    EXPECT_EQ (saved->getIntAttribute ("WindowHeight"), 135);
    EXPECT_EQ (saved->getIntAttribute ("IsViewExpanded"), 0);

    // Closes the editor with the window still open, which must not carry the extra height over.
    open();
    EXPECT_EQ (getSize(), "580 x 135");
}

} // namespace
} // namespace morva::test
