/*
 * Exercises the workflow's tabs, header, menu, text field, list entry and progress bar by clicking
 * them in a window or painting them to an image. The Workflow fixture listens to the components
 * and turns what they report into short strings in one list, so a test can compare the whole
 * sequence of events at its end. Appearance is checked by probing single pixels or searching for
 * the area that a colour covers. A test may also set a hook that runs inside a notification, to
 * change or delete the component that is still sending it.
 */
#include "dormant/interface/workflow/CaptionedTextEditor.h"
#include "dormant/interface/workflow/HelpButton.h"
#include "dormant/interface/workflow/StateProgressBar.h"
#include "dormant/interface/workflow/WhitePanel.h"
#include "dormant/interface/workflow/WorkflowHeader.h"
#include "dormant/interface/workflow/WorkflowListEntry.h"
#include "dormant/interface/workflow/WorkflowMenu.h"
#include "dormant/interface/workflow/WorkflowTabButton.h"
#include "dormant/interface/workflow/WorkflowTabbedComponent.h"
#include "editor/lookandfeel/DefaultLookAndFeel.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/PictureProbes.h"
#include "tests/support/TestWindow.h"

#include <gmock/gmock.h>

namespace morva::test
{
namespace
{

using testing::ElementsAre;

/** Writes down whatever the workflow's components report. */
class Workflow : public testing::Test,
                 public WorkflowTabbedComponent::Listener,
                 public WorkflowHeader::Listener,
                 public juce::ActionListener
{
protected:
    // Written as previous>current, where -1 stands for no tab: the first tab added is heard as
    // -1>0.
    void workflowTabChanged (int index, int previous) override
    {
        hear (juce::String (previous) + ">" + juce::String (index));
    }
    void headerToggleChanged (bool isOn) override { hear (isOn ? "on" : "off"); }
    void headerButtonPressed() override { hear ("pressed"); }
    void actionListenerCallback (const juce::String& message) override { hear (message); }

    // Stores the event before running the hook, because a hook may look at the latest entry to
    // decide whether to act.
    void hear (const juce::String& event)
    {
        heard.push_back (event.toStdString());

        if (onEvent != nullptr)
            onEvent();
    }

    DefaultLookAndFeel look;
    std::vector<std::string> heard;
    // Runs within the component's own callback, after every event; empty unless a test sets it.
    std::function<void()> onEvent;
};

TEST_F (Workflow, TabChangesOnThePressUnlessDisabled)
{
    // Shared by four tabs and owned by none of them, hence the false passed to addTab. Declared
    // before the tabs so that it outlives them.
    juce::Component page;
    WorkflowTabbedComponent tabs;
    tabs.addListener (this);

    // Naming the type as juce::String makes the comparison below one of text; with plain character
    // pointers it would compare addresses.
    for (const juce::String name : { "Preset", "import file", "comply to preset", "export file", "analyse" })
        tabs.addTab (name, {}, name == "analyse" ? nullptr : &page, false);

    tabs.setSize (400, 500);
    TestWindow window (tabs);
    const auto tab = [&] (int index) -> juce::Button& { return *tabs.getTabbedButtonBar().getTabButton (index); };
    tab (3).setEnabled (false);
    // Five tabs share a height of 500, so each gets about 100, and the probes at y = 50 below hit
    // the middle of a tab.
    EXPECT_NEAR (tab (4).getHeight(), 100, 2);

    window.press (tab (2), { 50, 50 });
    // Checked before the release, since the press alone must change the tab.
    EXPECT_EQ (tabs.getCurrentTabIndex(), 2);
    window.release();
    window.takePicture ("workflow-tabs");

    // With a page, the current tab ends in a point; without one, in a block.
    const auto right = tab (2).getWidth() - 4;
    EXPECT_TRUE (getPixel (tab (2), right, 50).isOpaque());
    EXPECT_TRUE (getPixel (tab (2), right, 10).isTransparent());

    // The disabled tab must leave no trace: the list below goes straight from 2 to 4.
    window.click (tab (3));
    window.click (tab (4));
    EXPECT_TRUE (getPixel (tab (4), right, 10).isOpaque());
    EXPECT_THAT (heard, ElementsAre ("-1>0", "0>2", "2>4"));
}

TEST_F (Workflow, ListenerThatMovesOnLeavesTheOthersTheTrueOrder)
{
    WorkflowTabbedComponent tabs;
    tabs.addListener (this);

    for (const auto* name : { "preset", "import file", "analyse" })
        tabs.addTab (name, {}, nullptr, false);

    // Moves on to tab 2 from inside the report of 0>1, while the first change is still being
    // announced. The nested change must be heard as 1>2, and the later return to 0 as 2>0, not
    // 1>0.
    onEvent = [&]
    {
        if (heard.back() == "0>1")
            tabs.setCurrentTabIndex (2);
    };

    tabs.setCurrentTabIndex (1);
    tabs.setCurrentTabIndex (0);
    EXPECT_THAT (heard, ElementsAre ("-1>0", "0>1", "1>2", "2>0"));
}

TEST_F (Workflow, TabHasAnIconOnlyForTheNameOfAStep)
{
    WorkflowTabbedComponent tabs;
    tabs.setSize (400, 100);

    // Upper and lower case make no difference to the match, but the trailing space in the second
    // name does, so that tab gets no icon.
    for (const auto& [name, hasIcon] : { std::pair ("Import File", true), std::pair ("import file ", false) })
    {
        tabs.clearTabs();
        tabs.addTab (name, {}, nullptr, false);

        const auto image = paintToImage (*tabs.getTabbedButtonBar().getTabButton (0));
        // Looks for the icon's colour only in a window 100 wide and 45 high from (10, 18); a
        // height of 0 means that nothing was found there.
        const auto icon = findPixels (image, { 10, 18, 100, 45 }, isColour (Palette::text.getARGB()));
        EXPECT_EQ (icon.getHeight(), hasIcon ? 40 : 0) << name;

        // The caption hangs from the icon, or from the top where there is none.
        const auto captionTop = hasIcon ? icon.getBottom() : 0;
        // Searches from the caption's expected top to the very bottom for bright, pale pixels, so
        // a caption that hung too low would still be found and fail the limit of 16 pixels.
        const auto caption = findPixels (image, image.getBounds().withTop (captionTop),
                                         [] (juce::Colour pixel)
                                         { return pixel.getBrightness() > 0.6f && pixel.getSaturation() < 0.3f; });
        EXPECT_FALSE (caption.isEmpty()) << name;
        EXPECT_LE (caption.getBottom(), captionTop + 16) << name;
    }
}

TEST_F (Workflow, PagesLieOnTheBackgroundColourAndTheTabsOnTheColumn)
{
    WorkflowTabbedComponent tabs;
    tabs.setBackgroundColour (juce::Colours::darkslategrey);
    tabs.addTab ("preset", {}, nullptr, false);
    tabs.addTab ("analyse", {}, nullptr, false);
    tabs.setSize (400, 200);

    // Beside the second tab, which isn't current and so has no frame and no pointer.
    const auto barWidth = tabs.getTabbedButtonBar().getWidth();
    // Two tabs share a height of 200, so y = 150 is the middle of the second. The neighbouring
    // pixels at 17 and 16 from the bar's right edge pin down the border: the last 16 columns
    // already have the page's colour.
    const auto image = paintToImage (tabs);
    EXPECT_TRUE (isColour (Palette::muted.getARGB()) (image.getPixelAt (barWidth - 17, 150)));
    EXPECT_TRUE (isColour (juce::Colours::darkslategrey.getARGB()) (image.getPixelAt (barWidth - 16, 150)));
    EXPECT_EQ (image.getPixelAt (300, 150), juce::Colours::darkslategrey);
}

TEST_F (Workflow, TabSharesItsWidthWithAnExtraComponent)
{
    juce::TabbedButtonBar bar (juce::TabbedButtonBar::TabsAtLeft);
    WorkflowTabButton button ("preset", bar);

    // Narrower than the 17 pixels that the text area leaves free, so the area must come out empty
    // and not negative.
    button.setSize (10, 80);
    EXPECT_TRUE (button.getTextArea().isEmpty());

    button.setSize (203, 80);
    // 203 - 17 = 186.
    EXPECT_EQ (button.getTextArea(), juce::Rectangle<int> (186, 80));

    // The button takes ownership of the component. Of the 186 pixels it gets 103 and the text
    // keeps 83, so the component starts at x = 83, with one pixel spare above and below.
    button.setExtraComponent (new juce::Component, juce::TabBarButton::afterText);
    EXPECT_EQ (button.getTextArea(), juce::Rectangle<int> (83, 80));
    EXPECT_EQ (button.getExtraComponent()->getBounds(), juce::Rectangle<int> (83, 1, 103, 78));
}

TEST_F (Workflow, HeaderReportsItsButtonsAndMayBeDeletedByAListener)
{
    // Held by pointer so that the hook at the end can delete it during a notification.
    auto header = std::make_unique<WorkflowHeader> ("Presets");
    header->setSize (300, 45);
    header->setBadgeVisible (true);
    header->addListener (this);
    TestWindow window (*header);
    window.takePicture ("workflow-header");

    auto& toggle = findChildNamed<juce::Button> (*header, "iconToggle");
    // The area of everything painted, which tells the two icons apart without comparing them pixel
    // by pixel.
    const auto getIconBounds = [&]
    {
        return findPixels (paintToImage (toggle), toggle.getLocalBounds(),
                           [] (juce::Colour pixel) { return ! pixel.isTransparent(); });
    };
    const auto offIcon = getIconBounds();

    window.click (toggle);
    EXPECT_NE (getIconBounds(), offIcon);
    window.takePicture ("workflow-header-on");
    window.click (toggle);
    EXPECT_EQ (getIconBounds(), offIcon);
    window.click (findChildNamed<juce::Button> (*header, "actionButton"));

    // Deletes the header, and the toggle with it, while the click is still being reported. From
    // here on the toggle reference is dead, so only the list of events is checked.
    onEvent = [&] { header.reset(); };
    window.click (toggle);
    EXPECT_THAT (heard, ElementsAre ("on", "off", "pressed", "on"));
}

TEST_F (Workflow, MenuSendsTheActionOfEachRow)
{
    WorkflowMenu menu;
    menu.setDotVisible (true);
    menu.addActionListener (this);
    TestWindow window (menu);

    // Presses at y = 32, 62 and so on to 182, one in each of the six rows. The dot must not
    // swallow the press that lands on it.
    for (int y = 30; y <= 180; y += 30)
    {
        window.press (menu, { 32, y + 2 }); // In the fifth row, on the dot.
        window.release();
    }

    window.takePicture ("workflow-menu");
    EXPECT_THAT (heard, ElementsAre ("settings", "save", "load", "export", "information", "help"));
}

TEST_F (Workflow, TextFieldClearsAPromptAndLetsGoOfTheFocusOnCommit)
{
    CaptionedTextEditor field ("Preset name");
    field.onCommit = [&] { hear (field.getText()); };
    field.setSize (260, 48);
    TestWindow window (field);

    // A click empties the field only if it holds a prompt; the word Input by itself is kept as the
    // user's text.
    for (const auto& [before, after] : { std::pair ("Please input a name", ""), std::pair ("Input", "Input") })
    {
        field.setText (before);
        window.click (field);
        EXPECT_EQ (field.getText(), after);
    }

    window.typeInto (field, "Vinyl");
    window.pressKey (juce::KeyPress::returnKey);
    // Passing true also counts a focused child, so the focus must have left the field altogether.
    EXPECT_FALSE (field.hasKeyboardFocus (true));

    window.typeInto (field, "Streaming");
    // Clicking the button both commits and drops the focus, yet the text may be heard only once: a
    // second commit would add another Streaming to the list.
    window.click (findChildNamed<juce::Button> (field, "commit"));
    EXPECT_FALSE (field.hasKeyboardFocus (true));
    EXPECT_THAT (heard, ElementsAre ("Vinyl", "Streaming"));
    window.takePicture ("workflow-text-field");
}

TEST_F (Workflow, ListEntryIsBrightestUnderThePointer)
{
    WorkflowListEntry entry ("Streaming", "Integrated loudness, -1 dB true peak", "-14");
    entry.setMarkerVisible (true);
    entry.setSize (260, 44);
    TestWindow window (entry);
    // The opacity at one point near the lower edge: 0.1 at rest, 0.2 when selected and 0.4 under
    // the pointer.
    const auto getVeil = [&] { return getPixel (entry, 200, 42).getFloatAlpha(); };

    EXPECT_NEAR (getVeil(), 0.1f, 0.01f);
    entry.setSelected (true);
    EXPECT_NEAR (getVeil(), 0.2f, 0.01f);
    window.takePicture ("workflow-list-entry");

    window.moveTo (entry, { 40, 8 }); // On the title.
    EXPECT_NEAR (getVeil(), 0.4f, 0.01f);
    // The pointer outranks the selection, so deselecting makes no difference while it is there.
    entry.setSelected (false);
    EXPECT_NEAR (getVeil(), 0.4f, 0.01f);
}

TEST_F (Workflow, ProgressBarCoversWhatIsLeftAndShowsItsState)
{
    // State 9 is none of the four known ones and falls back to the colour of state 0.
    const struct
    {
        int state;
        float progress;
        juce::Colour startColour;
    } cases[] = { { 0, 0.25f, Palette::good },
                  { 1, 0.5f, Palette::cautionDark },
                  { 2, 0.75f, Palette::error },
                  { 3, 1.0f, Palette::truePeakDark },
                  { 9, 0.0f, Palette::good } };

    WhitePanel panel;
    HelpButton help;
    juce::OwnedArray<StateProgressBar> bars;

    for (const auto& c : cases)
    {
        auto& bar = *bars.add (std::make_unique<StateProgressBar>());
        // The size already includes the new bar, so the first lies at y = 10 and the fifth at 130.
        bar.setBounds (10, 30 * bars.size() - 20, 200, 20);
        bar.setState (c.state);
        bar.setProgress (c.progress);
        panel.addAndMakeVisible (bar);

        const auto image = paintToImage (bar);
        auto numWhite = 0;

        for (int x = 0; x < 200; ++x)
            numWhite += image.getPixelAt (x, 10) == juce::Colours::white ? 1 : 0;

        // White covers the part not yet done: a progress of 0.25 leaves 150 of the 200 pixels
        // white, and 1.0 leaves none.
        EXPECT_EQ (numWhite, juce::roundToInt (200.0f * (1.0f - c.progress)));
        // Read in the corner, which shows the start colour even at a progress of 0, when the whole
        // middle row is white.
        EXPECT_NEAR (image.getPixelAt (0, 0).getHue(), c.startColour.getHue(), 0.005f);
    }

    help.setTopLeftPosition (218, 13);
    panel.addAndMakeVisible (help);
    panel.setSize (240, 160);
    TestWindow (panel).takePicture ("workflow-progress");
}

} // namespace
} // namespace morva::test
