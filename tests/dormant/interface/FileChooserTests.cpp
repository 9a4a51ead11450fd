/*
 * Drives a file chooser as a user would, by typing and clicking in a test window over a scratch
 * folder, and checks what gets listed, chosen, refused or created. Each chooser test begins with
 * open(), which fills the folder and builds the chooser and its window, because the other helpers
 * reach through those optional members. The path of an accepted file arrives by callback in a
 * string, where an empty value means that nothing has been accepted yet. The last test stands
 * apart and checks a component that hands over its file by dragging.
 */
#include "dormant/interface/chooser/FileChooserWindow.h"
#include "dormant/interface/chooser/NormalisedFileDragSource.h"
#include "editor/lookandfeel/DefaultLookAndFeel.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/ScratchHome.h"
#include "tests/support/TestWindow.h"

#include <gtest/gtest.h>

namespace morva::test
{
namespace
{

using Mode = FileChooserWindow::Mode;

class FileChooser : public testing::Test
{
protected:
    void open (Mode mode, bool isEmbedded = false)
    {
        // Creating stems/bass.wav makes the folder stems on the way, which the tests list, enter
        // and delete.
        for (const auto* name : { "mix.wav", "mix.aiff", "stems/bass.wav" })
            ASSERT_TRUE (folder.getChildFile (name).create());

        FileChooserWindow::Options options;
        options.mode = mode;
        options.folder = folder;
        // The combo box numbers these formats from 1 in this order. An extension may be given with
        // or without its dot.
        options.formats = { { "WAV", { "wav" } }, { "AIFF", { ".aif", "aiff" } }, { "All files", {} } };
        options.embedded = isEmbedded;

        chooser.emplace (options);
        chooser->onFileChosen = [this] (const juce::File& file) { chosen = file.getRelativePathFrom (folder); };

        editor.setSize (600, 460);
        // Added without being made visible, so that the visibility seen by the tests comes from
        // show() and from what follows it.
        editor.addChildComponent (*chooser);
        chooser->setBounds (editor.getLocalBounds());
        window.emplace (editor);
        chooser->show();
    }

    template <typename Type>
    Type& find (const juce::String& name = {})
    {
        return findChildNamed<Type> (*chooser, name);
    }

    juce::FileBrowserComponent& browser() { return find<juce::FileBrowserComponent>(); }
    void click (const juce::String& buttonName) { window->click (find<juce::Button> (buttonName)); }

    void selectFormat (int id) { find<juce::ComboBox> ("formatBox").setSelectedId (id, juce::sendNotificationSync); }

    void typeName (const juce::String& name) { window->typeInto (findChildNamed<juce::TextEditor> (browser()), name); }

    void expectListed (const juce::StringArray& expected)
    {
        const auto& list = browser().getDisplayComponent()->directoryContentsList;

        // The folder is scanned in the background, so this is asked repeatedly until it holds. The
        // names are sorted with regard to case, so the expected ones must come in that order too.
        // The last row must also have its component, since a test may click on a row straight
        // afterwards.
        const auto isListed = [&]
        {
            juce::StringArray names;

            for (int i = 0; i < list.getNumFiles(); ++i)
                names.add (list.getFile (i).getFileName());

            names.sort (false);
            return names == expected && find<juce::ListBox>().getComponentForRowNumber (names.size() - 1) != nullptr;
        };

        EXPECT_TRUE (waitUntil (isListed)) << expected.joinIntoString (" ");
        deliverPendingMessages();
    }

    // Members are destroyed in reverse order: the window goes before the chooser, the chooser
    // before the editor that holds it, and the look and feel last.
    DefaultLookAndFeel look;
    const juce::File folder = ScratchHome::getFolder().getChildFile ("Masters.v2");
    juce::Component editor;
    std::optional<FileChooserWindow> chooser;
    std::optional<TestWindow> window;
    juce::String chosen;
};

TEST_F (FileChooser, OpensAListedFileOfTheSelectedFormat)
{
    open (Mode::open);
    // The first format applies without being selected, and folders stay listed whatever the
    // format.
    expectListed ({ "mix.wav", "stems" });
    selectFormat (2);
    expectListed ({ "mix.aiff", "stems" });

    // A name without a file behind it is not accepted in open mode, and the chooser stays up for
    // another try.
    typeName ("missing.aiff");
    click ("Open");
    EXPECT_EQ (chosen, "");
    EXPECT_TRUE (chooser->isVisible());

    // Two entries are listed, and either may come first. If row 0 is the folder, the file must be
    // row 1.
    const auto row = browser().getDisplayComponent()->directoryContentsList.getFile (0).isDirectory() ? 1 : 0;
    window->click (*find<juce::ListBox>().getComponentForRowNumber (row));
    window->takePicture ("file-chooser");
    click ("Open");
    EXPECT_EQ (chosen, "mix.aiff");
    EXPECT_FALSE (chooser->isVisible());
}

TEST_F (FileChooser, SavesWithAnExtensionOfTheFormat)
{
    // A name gets the format's first extension unless it already ends in one of them: with format
    // 2, take1 becomes take1.aif, but take1.aiff stays. A foreign extension is kept as part of the
    // name, and so is one in capitals. Format 3 has no extensions and id 0 deselects the format,
    // so both leave the name alone.
    const struct
    {
        int formatId;
        const char *typed, *expected;
    } cases[] = {
        { 1, "take1", "take1.wav" },     { 1, "take1.wav", "take1.wav" }, { 1, "take1.mp3", "take1.mp3.wav" },
        { 1, "MIX.WAV", "MIX.WAV.wav" }, { 2, "take1", "take1.aif" },     { 2, "take1.aiff", "take1.aiff" },
        { 3, "take2", "take2" },         { 0, "take3", "take3" },
    };

    open (Mode::save);

    for (const auto& c : cases)
    {
        // Shown anew each time, so that no case depends on whether the one before closed the
        // chooser.
        chooser->show();
        selectFormat (c.formatId);
        typeName (c.typed);
        click ("Save");
        EXPECT_EQ (chosen, c.expected);
    }
}

TEST_F (FileChooser, AcceptingAFolderEntersIt)
{
    open (Mode::save);
    typeName ("stems");
    click ("Save");
    // The first click already enters the folder. The second finds no file name to accept, so it
    // must neither choose anything nor leave the folder.
    click ("Save");

    EXPECT_EQ (browser().getRoot(), folder.getChildFile ("stems"));
    EXPECT_EQ (chosen, "");
    EXPECT_TRUE (chooser->isVisible());
}

TEST_F (FileChooser, EmbeddedOneIsShownByItsParentAndClosedOnlyByCancel)
{
    open (Mode::save, true);
    // For an embedded chooser the show() in open() has no effect.
    EXPECT_FALSE (chooser->isVisible());
    // The browser keeps 20 pixels from the left, top and right of the 600 by 460 chooser, which
    // leaves 90 below it.
    EXPECT_EQ (browser().getBounds(), juce::Rectangle<int> (20, 20, 560, 350));

    chooser->setVisible (true);
    typeName ("take1");
    click ("Save");
    EXPECT_EQ (chosen, "take1.wav");
    EXPECT_TRUE (chooser->isVisible());

    click ("Cancel");
    EXPECT_FALSE (chooser->isVisible());
}

TEST_F (FileChooser, MakesTheFolderTypedIntoThePrompt)
{
    open (Mode::save);
    click ("New Folder");
    window->typeInto (findChildNamed<juce::TextEditor> (find<NewFolderPrompt>()), "bounces");
    window->takePicture ("file-chooser-new-folder");
    click ("Create");

    EXPECT_FALSE (find<NewFolderPrompt>().isVisible());
    expectListed ({ "bounces", "mix.wav", "stems" });

    // A folder that already exists counts as success. An empty name fails, but quietly, without a
    // message.
    EXPECT_TRUE (chooser->createFolder ("stems"));
    EXPECT_FALSE (chooser->createFolder (""));
    EXPECT_FALSE (find<DialogueBox>().isVisible());

    // JUCE reads a leading tilde in a path as the home folder, so this makes sure that a folder of
    // that very name appears in the current one.
    EXPECT_TRUE (chooser->createFolder ("~"));
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findDirectories, "~"), 1);
}

TEST_F (FileChooser, AsksForNoNewFolderWhereTheFolderHasGone)
{
    open (Mode::save);
    typeName ("stems");
    click ("Save");
    // Checked before the deletion, as the click below only means something if the folder on show
    // is the one that has gone.
    ASSERT_EQ (browser().getRoot(), folder.getChildFile ("stems"));
    ASSERT_TRUE (folder.getChildFile ("stems").deleteRecursively());

    click ("New Folder");
    EXPECT_FALSE (find<NewFolderPrompt>().isVisible());
}

TEST_F (FileChooser, RefusesAFolderThatIsNoDirectChildOrCannotBeMade)
{
    open (Mode::save);
    // Looks through the whole scratch folder and not just the chooser's, so that a folder made one
    // level up would be noticed.
    const auto listAll = [] { return ScratchHome::getFolder().findChildFiles (juce::File::findDirectories, true); };
    const auto before = listAll();
    const auto absolute = folder.getSiblingFile ("x").getFullPathName();

    // The first name is taken by a file. The others point at the folder itself, above it, below a
    // child or to another place altogether.
    for (const auto& name :
         juce::StringArray { "mix.wav", "..\\x", "stems/x", "~/x", "..", ".", ".. ", "C:x", absolute, "../x" })
    {
        EXPECT_FALSE (chooser->createFolder (name)) << name;
        EXPECT_TRUE (find<DialogueBox>().isVisible()) << name;
        window->takePicture ("file-chooser-message");
        // Dismissed in each round, or the message of one name would satisfy the check for the
        // next.
        click ("Ok");
    }

    EXPECT_EQ (listAll(), before);
}

TEST (NormalisedFileDragSource, DragsACopyOfItsFile)
{
    const DefaultLookAndFeel look;
    const auto file = ScratchHome::getFolder().getChildFile ("mix normalised.wav");
    NormalisedFileDragSource source (file);
    source.setSize (200, 56);
    TestWindow window (source);
    window.takePicture ("file-drag-source");

    window.press (source, { 20, 20 });
    window.dragBy (20, 10);
    EXPECT_EQ (source.getCurrentDragDescription().toString(), "Normalised wav file");
    window.release();

    juce::StringArray files;
    // Starts as true, so that false afterwards proves that the source itself ruled out moving the
    // file.
    auto canMove = true;
    EXPECT_TRUE (source.shouldDropFilesWhenDraggedExternally ({ {}, &source, {} }, files, canMove));
    EXPECT_EQ (files, juce::StringArray (file.getFullPathName()));
    EXPECT_FALSE (canMove);
}

} // namespace
} // namespace morva::test
