#pragma once

#include "dormant/interface/chooser/FileFormatEntry.h"
#include "dormant/interface/chooser/NewFolderPrompt.h"
#include "editor/overlays/DialogueBox.h"

namespace morva
{

/** A file chooser drawn inside the editor, in place of the system's dialog. Message thread only. */
class FileChooserWindow final : public BlurBackgroundComponent
{
public:
    enum class Mode
    {
        open, // Accepts only a file that exists.
        save
    };

    struct Options
    {
        Mode mode = Mode::open;
        juce::File folder;                    // Where browsing starts.
        std::vector<FileFormatEntry> formats; // The first starts selected.
        bool hasCancelButton = true;
        bool hasNewFolderButton = true;
        bool embedded = false; // A permanent part of its parent, which shows and places it, rather than an overlay.
        int boxWidth = 500;
        int boxHeight = 400;
    };

    explicit FileChooserWindow (Options);

    /** Gets the accepted file, with an extension of the selected format. */
    std::function<void (const juce::File&)> onFileChosen;

    /** Reads the folder again and, unless embedded, opens the overlay. */
    void show() override;

    /** Makes a folder directly inside the current one, and returns whether it now exists.
        A name that is a path is refused. That and any failure are reported in a message box. */
    bool createFolder (const juce::String& name);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    juce::Rectangle<int> getBox() const;
    const FileFormatEntry* getSelectedFormat() const;
    void applySelectedFormat();
    void askForNewFolder();
    void accept();

    const Options options; // Holds the filters, and so has to outlive the browser.
    juce::FileBrowserComponent browser;
    juce::ComboBox formatBox { "formatBox" };
    juce::TextButton acceptButton, cancelButton { "Cancel" }, newFolderButton { "New Folder" };
    NewFolderPrompt newFolderPrompt;
    DialogueBox messageBox;
};

} // namespace morva
