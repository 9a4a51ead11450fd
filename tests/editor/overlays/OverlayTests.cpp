/*
 * Checks the overlays by drawing and clicking them: a test puts an overlay on a page inside a
 * window, shows it, then reads pixels, looks up child components by name or presses buttons.
 * Answers arrive as change messages, which have to be delivered before the results can be
 * compared.
 */
#include "editor/lookandfeel/DefaultLookAndFeel.h"
#include "editor/overlays/DialogueBox.h"
#include "editor/overlays/InformationWindow.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/TestWindow.h"

#include <gtest/gtest.h>

namespace morva::test
{
namespace
{

class Overlays : public testing::Test
{
protected:
    struct Page final : juce::Component
    {
        Page() { setSize (800, 600); }
        void paint (juce::Graphics& g) override { g.fillAll (colour); }

        juce::Colour colour = juce::Colours::white;
    };

    // The order of these members matters: the look-and-feel is built before the page and window
    // and outlives them, and the page outlives the window that refers to it.
    DefaultLookAndFeel lookAndFeel;
    Page page;
    TestWindow window { page };
};

TEST_F (Overlays, ShowAFrozenDimmedPictureOfTheirParent)
{
    DialogueBox box;
    page.addChildComponent (box);
    box.showMessage ("Something has happened");
    // Turning the page black after the overlay is up tells a frozen picture from a live one. White
    // under the tint gives a red of about 101 (35 at 70% over 255), whereas a page drawn afresh in
    // black would give about 24.
    page.colour = juce::Colours::black;

    const auto shown = window.takePicture ("overlay-message").getPixelAt (5, 5);
    const auto dimmedWhite = juce::Colours::white.overlaidWith (juce::Colour (0xb223183e));

    EXPECT_NEAR (shown.getRed(), dimmedWhite.getRed(), 2);
    EXPECT_NEAR (shown.getBlue(), dimmedWhite.getBlue(), 2);
}

TEST_F (Overlays, DialogueBoxClosesOnAnyAnswerAndReportsIt)
{
    struct Answers final : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster* source) override
        {
            results.push_back (dynamic_cast<DialogueBox&> (*source).getResult());
        }

        std::vector<bool> results;
    } answers;

    // Declared after the listener, so the box is destroyed first and its pointer to the listener
    // never dangles.
    DialogueBox box;
    box.addChangeListener (&answers);
    page.addChildComponent (box);

    for (const juce::String answer : { "Yes", "Ok", "No" })
    {
        if (answer == "Ok")
            box.showMessage ("Done");
        else
            box.askQuestion ("Overwrite the file?");

        EXPECT_EQ (findChildNamed<juce::Button> (box, "Ok").isVisible(), answer == "Ok");
        window.takePicture ("overlay-question");
        window.click (findChildNamed<juce::Button> (box, answer));
        // A change broadcaster merges messages that are still undelivered, so pumping them in each
        // round keeps one result per answer.
        deliverPendingMessages();
        EXPECT_FALSE (box.isVisible());
    }

    EXPECT_EQ (answers.results, (std::vector<bool> { true, true, false }));
}

TEST_F (Overlays, AboutWindowOffersOnlyAVersionThatIsLaterByNumber)
{
    // The running version is 2.0.3. Comparison goes number by number: 2.0.10 is later although its
    // text sorts before 2.0.3, a trailing .0 makes no difference, and an empty version offers
    // nothing.
    const std::pair<const char*, bool> cases[] = { { "", false },      { "2.0.3", false }, { "2.0.3.0", false },
                                                   { "1.9.9", false }, { "2.0.10", true }, { "10.0", true },
                                                   { "2.1.0", true } };

    for (const auto& [version, isOffered] : cases)
    {
        InformationWindow about (version, "https://example.com/download");
        page.addChildComponent (about);
        about.show();

        const auto& link = findChildNamed<juce::HyperlinkButton> (about);
        EXPECT_EQ (link.isVisible(), isOffered) << version;
        EXPECT_EQ (link.getURL().toString (true), "https://example.com/download");
        window.takePicture ("overlay-about-update");
    }
}

TEST_F (Overlays, AboutWindowNamesTheVersionAndUnfoldsTheLicences)
{
    InformationWindow about ({}, {});
    page.addChildComponent (about);
    about.show();

    auto& licenceButton = findChildNamed<juce::Button> (about, "licenceButton");
    const auto& licenceBox = findChildNamed<juce::TextEditor> (about);
    EXPECT_EQ (findChildNamed<juce::Label> (about, "versionLabel").getText(), "Limiter Stereo 2.0.3");
    // Centred on the page: 325 + 150 / 2 is 400, half of 800.
    EXPECT_EQ (findChildNamed<juce::Button> (about, "okButton").getBounds().toString(), "325 385 150 24");
    EXPECT_EQ (licenceButton.getButtonText(), "Licences");
    EXPECT_FALSE (licenceBox.isVisible());

    window.click (licenceButton);
    window.takePicture ("overlay-about-licences");
    EXPECT_TRUE (licenceBox.isVisible());

    for (const auto* name : { "JUCE", "VST3 SDK", "FST", "Boost", "KISS FFT", "Open Sans" })
    {
        EXPECT_TRUE (findChildNamed<juce::Label> (about, "creditLabel").getText().contains (name)) << name;
        EXPECT_TRUE (licenceBox.getText().contains (name)) << name;
    }

    // Showing the window again starts it folded, so the open state must not survive hiding.
    about.hide();
    about.show();
    EXPECT_FALSE (licenceBox.isVisible());
}

} // namespace
} // namespace morva::test
