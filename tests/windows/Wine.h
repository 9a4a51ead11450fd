#pragma once

#include "tests/support/Command.h"

#include <optional>

namespace morva::test
{

/** Windows programs under Wine, in a prefix of the test program's own: made when first used, and removed with
    everything in it when the program ends. */
namespace wine
{

/** Runs a Windows program to its end in the folder, and gives up on it after two minutes. With a size, it runs as on a
    disk with room for only so many bytes in any file that it writes. */
CommandResult run (const juce::File& program, const juce::StringArray& arguments, const juce::File& folder,
                   std::optional<juce::int64> roomInBytes = {});

/** The path by which a Windows program finds the file. */
juce::String toWindowsPath (const juce::File&);

/** A drive letter of the prefix's own, which leads to a folder for as long as this lives, so that a test can write into
    a drive's root without touching a real one. */
class Drive
{
public:
    Drive (char letter, const juce::File& root);
    ~Drive();

    /** The path by which a Windows program finds the file on this drive, such as Q:\sub\in.wav. */
    juce::String toWindowsPath (const juce::File&) const;

    const juce::String name;
    const juce::File root;

private:
    const juce::File link;

    JUCE_DECLARE_NON_COPYABLE (Drive)
};

/** Where the user's roaming application data is. */
juce::File getRoamingFolder();

/** The system's own libraries. */
juce::File getSystemFolder();

} // namespace wine
} // namespace morva::test
