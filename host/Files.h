#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace morva::host
{

/** Lets a signal that ends the program, or a call to exit(), first remove the file that writeWholeFile is part way
    through. Call it once, at the start. */
void removeUnfinishedFileOnExit();

/** Throws a Failure unless a whole file could be written there. */
void checkCanWrite (const juce::File&);

/** Writes beside the file and moves the result into place, so that a failure leaves nothing behind.
    The callback returns whether it wrote everything. */
void writeWholeFile (const juce::File&, const std::function<bool (std::unique_ptr<juce::OutputStream>)>& write);

juce::MemoryBlock readWholeFile (const juce::File&);

/** Whether the two lead to one file, by whatever spellings and links. Never for a file that doesn't exist. */
bool isSameFile (const juce::File&, const juce::File&);

} // namespace morva::host
