/*
 * Lets the user browse to a file, and passes it to onFileChosen once it has been accepted. The
 * selected format drives two things: the filter of the browser, and the extension that accept()
 * puts on the file. Folders are never passed on; accepting one moves the browser into it. New
 * folders go from the prompt through createFolder(), which reports a failure in the message box.
 * An embedded chooser stays open after a choice, while an overlay hides itself.
 */
#include "dormant/interface/chooser/FileChooserWindow.h"

#include "resources/Palette.h"

namespace morva
{
namespace
{

int getBrowserFlags (FileChooserWindow::Mode mode)
{
    using Browser = juce::FileBrowserComponent;
    // Folders can be selected in both modes, which is what lets accept() enter them.
    const auto modeFlag = mode == FileChooserWindow::Mode::save ? Browser::saveMode : Browser::openMode;
    return modeFlag | Browser::canSelectFiles | Browser::canSelectDirectories;
}

/** By the rules of every platform at once. Windows drops trailing dots and blanks, so there ".. " is "..". */
bool namesDirectChild (const juce::String& name)
{
    // This refuses "a/b", "C:" and "..", and an empty name too, of which containsOnly() is true.
    // ".config" passes.
    return ! name.containsAnyOf ("/\\:") && ! name.containsOnly (". ");
}

juce::Result createChildFolder (const juce::File& parent, const juce::String& name)
{
    if (! namesDirectChild (name))
        return juce::Result::fail ("A folder name cannot be a path");

    // Not getChildFile(), which takes a leading tilde for the home folder.
    return juce::File (juce::File::addTrailingSeparator (parent.getFullPathName()) + name).createDirectory();
}

} // namespace

FileChooserWindow::FileChooserWindow (Options chooserOptions)
    : options (std::move (chooserOptions)),
      browser (getBrowserFlags (options.mode), options.folder, nullptr, nullptr),
      acceptButton (options.mode == Mode::save ? "Save" : "Open")
{
    // The IDs start at 1, because a combo box uses 0 for no selection; getSelectedFormat() takes
    // the 1 off again.
    for (const auto& format : options.formats)
        formatBox.addItem (format.name, formatBox.getNumItems() + 1);

    // No notification is sent and onChange isn't set yet, so the first filter has to be applied by
    // hand.
    formatBox.setSelectedItemIndex (0, juce::dontSendNotification);
    applySelectedFormat();

    formatBox.onChange = [this] { applySelectedFormat(); };
    acceptButton.onClick = [this] { accept(); };
    cancelButton.onClick = [this] { hide(); };
    newFolderButton.onClick = [this] { askForNewFolder(); };
    newFolderPrompt.onNameEntered = [this] (const juce::String& name) { createFolder (name); };

    addAndMakeVisible (browser);
    addAndMakeVisible (formatBox);
    addAndMakeVisible (acceptButton);

    if (options.hasCancelButton)
        addAndMakeVisible (cancelButton);

    if (options.hasNewFolderButton)
        addAndMakeVisible (newFolderButton);

    addChildComponent (newFolderPrompt);
    addChildComponent (messageBox);
    setRequiredSize (options.boxWidth, options.boxHeight);
}

void FileChooserWindow::show()
{
    browser.refresh();

    if (! options.embedded)
        BlurBackgroundComponent::show();
}

// Null if nothing is selected, as with an empty list of formats: the ID is then 0 and the index
// -1.
const FileFormatEntry* FileChooserWindow::getSelectedFormat() const
{
    const auto index = formatBox.getSelectedId() - 1;
    return juce::isPositiveAndBelow (index, options.formats.size()) ? &options.formats[(size_t) index] : nullptr;
}

void FileChooserWindow::applySelectedFormat()
{
    const auto* format = getSelectedFormat();
    // Without a format, the null filter lets every file through.
    browser.setFileFilter (format != nullptr ? &format->filter : nullptr);
}

void FileChooserWindow::askForNewFolder()
{
    if (browser.getRoot().isDirectory())
        newFolderPrompt.show();
}

bool FileChooserWindow::createFolder (const juce::String& name)
{
    if (name.isEmpty())
        return false;

    // createDirectory() also succeeds if the folder is already there, so entering an existing name
    // gives true.
    const auto result = createChildFolder (browser.getRoot(), name);

    if (result.wasOk())
        browser.refresh();
    else
        messageBox.showMessage (result.getErrorMessage());

    return result.wasOk();
}

void FileChooserWindow::accept()
{
    // There is neither a selected file nor a usable name in the text field.
    if (browser.getNumSelectedFiles() == 0 && ! browser.currentFileIsValid())
        return;

    auto file = browser.getSelectedFile (0);

    if (file.isDirectory())
    {
        browser.setRoot (file);
        browser.setFileName ({}); // The folder's name would otherwise be taken for that of a file inside it.
        return;
    }

    // The extension is set before the test for existence, so that the file tested is the very one
    // that would be passed on.
    if (const auto* format = getSelectedFormat())
        file = format->withMatchingExtension (file);

    if (! browser.isSaveMode() && ! file.exists())
        return;

    // The callback may delete this window. The checker notices that, and has to be asked before
    // options is read again.
    const BailOutChecker checker (this);

    if (onFileChosen != nullptr)
        onFileChosen (file);

    if (! checker.shouldBailOut() && ! options.embedded)
        hide();
}

juce::Rectangle<int> FileChooserWindow::getBox() const
{
    // An embedded chooser fills its component but doesn't shrink below the box size: with a
    // boxWidth of 500, a width of 800 gives 800 and one of 300 gives 500. An overlay keeps its box
    // size.
    const auto width = options.embedded ? std::max (getWidth(), options.boxWidth) : options.boxWidth;
    const auto height = options.embedded ? std::max (getHeight(), options.boxHeight) : options.boxHeight;
    return getLocalBounds().withSizeKeepingCentre (width, height);
}

void FileChooserWindow::paint (juce::Graphics& g)
{
    // 230 of 255, so about a tenth of the blurred background shows through.
    constexpr juce::uint8 alpha = 0xe6;
    const auto box = getBox().toFloat();

    paintBlurredBackground (g);
    g.setGradientFill ({ Palette::background.withAlpha (alpha), box.getTopLeft(),
                         Palette::backgroundDark.withAlpha (alpha), box.getBottomRight(), true });
    g.fillRect (box);
}

void FileChooserWindow::resized()
{
    const auto box = getBox();
    // Measured up from the bottom of the box, the buttons take 15 to 40, the format box 63 to 85,
    // and the browser starts at 90, so none of them overlap vertically.
    const auto buttonY = box.getBottom() - 40;

    browser.setBounds (box.reduced (20).withTrimmedBottom (70));
    formatBox.setBounds (box.getX() + 40, box.getBottom() - 85, box.getWidth() - 80, 22);
    newFolderButton.setBounds (box.getX() + 40, buttonY, 100, 25);
    cancelButton.setBounds (box.getRight() - 170, buttonY, 60, 25);
    acceptButton.setBounds (box.getRight() - 100, buttonY, 60, 25);
}

} // namespace morva
