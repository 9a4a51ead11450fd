/*
 * Runs programs through the shell and collects their output and how they ended. The two wrappers
 * only put words in front of a command, so they can be nested before it goes to runCommand().
 */
#include "tests/support/Command.h"

#include <sys/wait.h>

#include <cstdio>
#include <stdexcept>

namespace morva::test
{

// Not through juce::ChildProcess, which reports a crash as an exit status of zero.
CommandResult runCommand (const juce::StringArray& programAndArguments)
{
    // The program takes the shell's place, so pclose() reports its own end, signals included.
    juce::String command ("exec");

    for (const auto& word : programAndArguments)
        command << " '" << word.replace ("'", "'\\''") << "'";

    auto* pipe = popen ((command + " 2>&1").toRawUTF8(), "r");

    if (pipe == nullptr)
        throw std::runtime_error ("Can't start " + programAndArguments[0].toStdString());

    juce::MemoryOutputStream output;
    char chunk[4096];

    while (const auto size = std::fread (chunk, 1, sizeof (chunk), pipe))
        output.write (chunk, size);

    // Called after reading to the end, or a program with much output could block on a full pipe.
    const auto status = pclose (pipe);
    // A signal gives a negative number: -11 for signal 11.
    return { WIFEXITED (status) ? WEXITSTATUS (status) : -WTERMSIG (status), output.toUTF8() };
}

juce::StringArray withRoomFor (juce::int64 numBytes, const juce::StringArray& programAndArguments)
{
    juce::StringArray command { "prlimit", "--fsize=" + juce::String (numBytes) };
    command.addArray (programAndArguments);
    return command;
}

juce::StringArray asOnAFullDisk (const juce::StringArray& programAndArguments)
{
    // The second "sh" becomes $0, so "$@" starts at the program. An ignored signal stays ignored
    // across exec.
    juce::StringArray command { "sh", "-c", "trap '' XFSZ && exec \"$@\"", "sh" };
    command.addArray (programAndArguments);
    return command;
}

} // namespace morva::test
