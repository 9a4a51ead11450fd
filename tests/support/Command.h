#pragma once

#include <juce_core/juce_core.h>

namespace morva::test
{

struct CommandResult
{
    int exitStatus = 0;

    /** Standard output and standard error together. */
    juce::String output;
};

/** Runs a program, found on the PATH if need be, to its end. Throws if it can't be started. */
CommandResult runCommand (const juce::StringArray& programAndArguments);

/** The command, to be run as if the disk had room for only so many bytes in any file that it writes. A write beyond
    that sends the program the signal SIGXFSZ, which ends it unless it ignores the signal. */
juce::StringArray withRoomFor (juce::int64 numBytes, const juce::StringArray& programAndArguments);

/** The command, to be run with SIGXFSZ ignored, as a full disk sends no signal. */
juce::StringArray asOnAFullDisk (const juce::StringArray& programAndArguments);

} // namespace morva::test
