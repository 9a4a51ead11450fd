#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace morva::host
{

/** Lets a signal that ends the program, or a call to exit(), first remove the file that writeWholeFile is part way
    through, and lets a file beyond the limit on file sizes fail as on a full disk. Call it once, at the start. */
void prepareToWriteFiles();

/** Throws a Failure where something stands at the path that is neither a regular file nor a link that leads to one:
    a folder, a device, a named pipe or a link that leads nowhere. Nothing at all is fine.
    `role` names the file for the user, as in "the output". */
void checkIsFileIfThere (const juce::File&, const juce::String& role);

/** The file that a path typed by the user names: relative to the current folder, and on Windows "D:name" to the
    current folder of drive D. */
juce::File toFile (const juce::String& typed);

/** The file that the path leads to through any links. For a file that is yet to be written, the place in the folder
    that the folder's own path leads to. */
juce::File followLinks (const juce::File&);

/** Whether the name is a link that leads to a file of another name or in another folder, whatever links its own
    folders are reached by. */
bool isLink (const juce::File&);

/** Throws a Failure unless a whole file could be written there, or where a link there leads. A file that is there
    must be writable. */
void checkCanWrite (const juce::File&);

/** Writes the file that the path leads to. The content goes to a file beside it, and takes its place only once it is
    whole on the disk, so that a failure leaves the old file as it was, and nothing else behind. A link stays a link.

    The callback returns whether it wrote everything. It may hand the stream on to a writer that deletes it; a failure
    that the writer doesn't report still counts. */
void writeWholeFile (const juce::File&, const std::function<bool (std::unique_ptr<juce::OutputStream>)>& write);

juce::MemoryBlock readWholeFile (const juce::File&);

/** Whether the two lead to one file, by whatever spellings and links. Never for a file that doesn't exist. */
bool isSameFile (const juce::File&, const juce::File&);

/** Whether the file is the folder or lies anywhere inside it, by whatever spellings and links. */
bool isWithin (const juce::File& file, const juce::File& folder);

} // namespace morva::host
