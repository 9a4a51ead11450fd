#include "tests/hosted/HostedTest.h"
#include "tests/support/Command.h"
#include "tests/support/Measurements.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/ScratchHome.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

// The program behind ./run, which passes on its arguments after naming the VST3.

namespace morva::test
{
namespace
{

using testing::HasSubstr;

/** A program that runs beside the test until it is stopped, with its output in a file of its own. */
class BackgroundProgram
{
public:
    /** In a group of its own, a program and those that it starts are signalled together, as by Ctrl-C in a terminal. */
    enum class Group
    {
        theTests,
        itsOwn
    };

    explicit BackgroundProgram (const juce::StringArray& command, Group groupToJoin = Group::theTests)
        : group (groupToJoin)
    {
        std::vector<std::string> words;
        std::vector<char*> arguments;

        for (const auto& word : command)
            words.push_back (word.toStdString());

        for (auto& word : words)
            arguments.push_back (word.data());

        arguments.push_back (nullptr);

        // Whatever this program ignores, the other one is started as a shell starts it.
        sigset_t defaults;
        sigemptyset (&defaults);
        sigaddset (&defaults, SIGINT);
        sigaddset (&defaults, SIGTERM);

        posix_spawnattr_t attributes;
        posix_spawnattr_init (&attributes);
        posix_spawnattr_setsigdefault (&attributes, &defaults);
        posix_spawnattr_setpgroup (&attributes, 0);
        posix_spawnattr_setflags (&attributes,
                                  POSIX_SPAWN_SETSIGDEF | (group == Group::itsOwn ? POSIX_SPAWN_SETPGROUP : 0));

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init (&actions);
        posix_spawn_file_actions_addopen (&actions, STDOUT_FILENO, log.getFile().getFullPathName().toRawUTF8(),
                                          O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2 (&actions, STDOUT_FILENO, STDERR_FILENO);

        const auto failure = posix_spawnp (&pid, arguments[0], &actions, &attributes, arguments.data(), environ);
        posix_spawn_file_actions_destroy (&actions);
        posix_spawnattr_destroy (&attributes);

        if (failure != 0)
            throw std::runtime_error ("Can't start " + words[0]);
    }

    ~BackgroundProgram()
    {
        if (pid != 0)
            stop (SIGKILL);
    }

    juce::String getOutput() const { return log.getFile().loadFileAsString(); }

    /** Waits for the program to end, and gives its exit status as runCommand does. */
    int wait()
    {
        int status = 0;
        waitpid (std::exchange (pid, 0), &status, 0);
        return WIFEXITED (status) ? WEXITSTATUS (status) : -WTERMSIG (status);
    }

    int stop (int signal)
    {
        kill (group == Group::itsOwn ? -pid : pid, signal);
        return wait();
    }

private:
    const juce::TemporaryFile log { ".log" };
    const Group group;
    pid_t pid = 0;
};

class HostProgram : public testing::Test
{
protected:
    HostProgram() { folder.createDirectory(); }

    /** Runs the program in the folder, with the variables given first. */
    juce::StringArray getCommand (const juce::String& arguments, const juce::StringArray& variables = {}) const
    {
        juce::StringArray command { "env", "--chdir", folder.getFullPathName() };
        command.addArray (variables);
        command.addArray ({ MORVA_HOST_PROGRAM, "--plugin", getLibrary (Format::vst3).getFullPathName() });
        command.addTokens (arguments.trim(), false);

        for (auto& word : command)
            word = word.replace ("VST2", getLibrary (Format::vst2).getFullPathName());

        return command;
    }

    CommandResult run (const juce::String& arguments) const
    {
        auto result = runCommand (getCommand (arguments));

        // JUCE introduces itself in a build with assertions.
        result.output = result.output.replace (juce::SystemStats::getJUCEVersion() + "\n", "");
        EXPECT_FALSE (result.output.contains ("JUCE Assertion failure")) << result.output;
        return result;
    }

    static double readFigure (const CommandResult& result, const char* caption)
    {
        return result.output.fromFirstOccurrenceOf (caption, false, false).trimStart().getDoubleValue();
    }

    int countFiles() const { return folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories); }

    /** Long enough that a render of it isn't done before a signal comes. */
    void writeLongInput() const { writeWavFile (in, sine ({ 48000.0, 240.0, 1 }, 440.0), 48000.0); }

    /** Starts a render, stops it by the signal once its unfinished output is there, and expects no file left. */
    void expectStoppedRenderToLeaveNoFile (const juce::StringArray& command, int signal,
                                           BackgroundProgram::Group group = BackgroundProgram::Group::theTests) const
    {
        SCOPED_TRACE (strsignal (signal));
        const auto numFiles = countFiles();
        BackgroundProgram program (command, group);

        // The output is written beside its place until it is whole.
        ASSERT_TRUE (waitUntil ([&] { return countFiles() > numFiles; })) << program.getOutput();

        // A program that ends before its host would leave the host's file.
        EXPECT_NE (program.stop (signal), 0);
        EXPECT_EQ (countFiles(), numFiles) << program.getOutput();
    }

    const juce::File folder = ScratchHome::getFolder().getChildFile ("audio files");
    const juce::File in = folder.getChildFile ("in.wav"), out = folder.getChildFile ("out.wav");
};

TEST_F (HostProgram, LimitsAFileAndReportsItsTruePeaks)
{
    const auto input = withFades (musicLoop ("loop_amen", 44100.0), 441);
    writeWavFile (in, input, 44100.0);

    for (const juce::String library : { "", "--plugin VST2" })
    {
        const auto result = run ("in.wav out.wav --set Threshold=-1 --set PreGain=6dB " + library);
        ASSERT_EQ (result.exitStatus, 0) << result.output;

        const auto peak = truePeakDb (readAudioFile (out));
        EXPECT_NEAR (peak, -1.0, 0.15);
        EXPECT_NEAR (readFigure (result, "Output true peak:"), peak, 0.02);
        EXPECT_NEAR (readFigure (result, "Input true peak:"), truePeakDb (input), 0.02);
        EXPECT_GT (readFigure (result, "Latency:"), 0.0);
        out.deleteFile();
    }
}

TEST_F (HostProgram, LoadsOpensAndUnloadsEitherLibraryTwentyTimes)
{
    for (const juce::String library : { "", "--plugin VST2" })
        for (int time = 1; time <= 20; ++time)
            ASSERT_EQ (run ("--open-and-close " + library).exitStatus, 0) << library << ", time " << time;
}

TEST_F (HostProgram, KeepsALongMonoFileInPlaceAndShowsProgress)
{
    const auto input = withFades (sine ({ 22050.0, 31.0, 1 }, 440.0, -3.0), 2205);
    writeWavFile (in, input, 22050.0);

    const auto result = run ("in.wav out.wav");
    ASSERT_EQ (result.exitStatus, 0) << result.output;
    EXPECT_THAT (result.output.toStdString(), HasSubstr ("90% 100%\n"));

    double sampleRate = 0.0;
    const auto output = readAudioFile (out, &sampleRate);

    EXPECT_EQ (sampleRate, 22050.0);
    EXPECT_EQ (output.getNumSamples(), input.getNumSamples());
    EXPECT_LE (nullDepthDb (output, input), -110.0);
}

TEST_F (HostProgram, AnswersAMistakeWithOneLineAndNoFile)
{
    writeWavFile (in, sine ({}, 440.0), 48000.0);
    writeWavFile (folder.getChildFile ("surround.wav"), silence ({ 48000.0, 0.1, 6 }), 48000.0);
    writeWavFile (folder.getChildFile ("empty.wav"), silence ({ 48000.0, 0.0 }), 48000.0);
    folder.getChildFile ("text.wav").replaceWithText ("Not audio");

    juce::MemoryBlock bytes;
    in.loadFileAsData (bytes);
    folder.getChildFile ("cut.wav").replaceWithData (bytes.getData(), bytes.getSize() / 2);

    const auto link = folder.getChildFile ("link.wav");
    ASSERT_TRUE (in.createSymbolicLink (link, false));
    folder.getChildFile ("sub").createDirectory();

    folder.getChildFile ("garbage.state").replaceWithText ("Not a state");
    folder.getChildFile ("empty.state").create();

    // Each format's state at the defaults, which that format takes back.
    for (const juce::String library : { "", "--plugin VST2" })
    {
        const auto state = library.isEmpty() ? " vst3.state" : " vst2.state";
        ASSERT_EQ (run ("--no-audio --save-state" + juce::String (state) + " " + library).exitStatus, 0);
        ASSERT_EQ (run ("--no-audio --restore-state" + juce::String (state) + " " + library).exitStatus, 0);
    }

    const std::pair<const char*, const char*> mistakes[] = {
        { "missing.wav out.wav", "no file" },
        { "sub out.wav", "is a folder" },
        { "text.wav out.wav", "can't be read" },
        { "surround.wav out.wav", "mono or stereo" },
        { "empty.wav out.wav", "no audio" },
        { "cut.wav out.wav", "shorter than" },
        { "in.wav", "one output" },
        { "in.wav nowhere/out.wav", "Can't write" },
        { "in.wav .", "Can't write" },
        { "in.wav out.wav --save-state nowhere/saved.state", "Can't write" },
        { "in.wav in.wav", "over the input" },
        { "in.wav sub/../in.wav", "over the input" },
        { "in.wav link.wav", "over the input" },
        { "in.wav out.wav --save-state link.wav", "over the input" },
        { "in.wav out.wav --save-state out.wav", "over the output" },
        { "in.wav out.wav --restore-state garbage.state", "can't take the state" },
        { "in.wav out.wav --restore-state empty.state", "can't take the state" },
        { "in.wav out.wav --restore-state vst2.state", "can't take the state" },
        { "in.wav out.wav --restore-state vst3.state --plugin VST2", "can't take the state" },
        { "in.wav out.wav --loud", "--loud" },
        { "in.wav out.wav --set", "needs a value" },
        { "in.wav out.wav --set Threshold", "NAME=VALUE" },
        { "in.wav out.wav --set Ceiling=-1", "only Threshold, PreGain" },
        { "in.wav out.wav --set Threshold=", "-60.0dB to 0.0dB" },
        { "in.wav out.wav --set Threshold=low", "-60.0dB to 0.0dB" },
        { "in.wav out.wav --set Threshold=3", "-60.0dB to 0.0dB" },
        { "in.wav out.wav --set Threshold=-1,5", "-60.0dB to 0.0dB" },
        { "in.wav out.wav --set PreGain=nan", "-20.0dB to 20.0dB" },
        { "in.wav out.wav --set ReleaseTime=2s", "1ms to 5000ms" },
        { "in.wav out.wav --set AutoRelease=1", "Manual, Auto" },
        { "in.wav out.wav --set ReleaseCurve=Fast --plugin VST2", "Linear, Natural, Transparent, Smooth, Pumping" },
        { "in.wav out.wav --plugin missing.so", "no plug-in" },
        { "in.wav out.wav --plugin in.wav", "can't be loaded" }
    };

    const auto numFiles = countFiles();

    for (const auto& [arguments, explanation] : mistakes)
    {
        SCOPED_TRACE (arguments);
        const auto result = run (arguments);

        EXPECT_EQ (result.exitStatus, 1);
        EXPECT_THAT (result.output.toStdString(), testing::MatchesRegex ("Error: [^\n]+\n"));
        EXPECT_THAT (result.output.toStdString(), HasSubstr (explanation));
        EXPECT_EQ (countFiles(), numFiles);

        juce::MemoryBlock input;
        EXPECT_TRUE (in.loadFileAsData (input) && input == bytes) << "The input was written over";
        EXPECT_TRUE (link.isSymbolicLink());
    }
}

TEST_F (HostProgram, LeavesNoFileWhenStoppedPartWayThroughARender)
{
    writeLongInput();

    for (const auto signal : { SIGINT, SIGTERM })
        expectStoppedRenderToLeaveNoFile (getCommand ("in.wav out.wav"), signal);
}

TEST_F (HostProgram, RunPassesASignalOnToTheRenderAndLeavesNoFile)
{
#ifndef MORVA_RUN_SCRIPT
    GTEST_SKIP() << "./run builds and uses the release build, and this is another";
#else
    using Group = BackgroundProgram::Group;
    writeLongInput();

    // A kill reaches the script alone; Ctrl-C reaches every program in the terminal's foreground.
    for (const auto& [signal, group] : { std::pair { SIGTERM, Group::theTests }, std::pair { SIGINT, Group::itsOwn } })
        expectStoppedRenderToLeaveNoFile (
            { "env", "--chdir", folder.getFullPathName(), MORVA_RUN_SCRIPT, "in.wav", "out.wav" }, signal, group);
#endif
}

TEST_F (HostProgram, RendersWithoutTheDisplayThatTheEnvironmentNames)
{
    const auto input = sine ({ 48000.0, 60.0 }, 440.0, -6.0);
    writeWavFile (in, input, 48000.0);

    // A display that goes away part way through.
    BackgroundProgram server ({ "sh", "-c", "exec Xvfb -displayfd 1 -nolisten tcp 2>/dev/null" });
    ASSERT_TRUE (waitUntil ([&] { return server.getOutput().endsWithChar ('\n'); }));

    BackgroundProgram host (getCommand ("in.wav out.wav", { "DISPLAY=:" + server.getOutput().trim() }));
    ASSERT_TRUE (waitUntil ([&] { return folder.getNumberOfChildFiles (juce::File::findFiles) > 1; }));
    server.stop (SIGTERM);

    ASSERT_EQ (host.wait(), 0) << host.getOutput();
    EXPECT_EQ (readAudioFile (out).getNumSamples(), input.getNumSamples());
}

TEST_F (HostProgram, TakesAPictureOfTheEditor)
{
    const auto result = run ("--screenshot editor.png");
    ASSERT_EQ (result.exitStatus, 0) << result.output;

    const auto picture = juce::ImageFileFormat::loadFrom (folder.getChildFile ("editor.png"));
    ASSERT_EQ (picture.getBounds(), juce::Rectangle<int> (800, 600));

    std::set<juce::uint32> colours;

    for (int y = 0; y < picture.getHeight(); ++y)
        for (int x = 0; x < picture.getWidth(); ++x)
            colours.insert (picture.getPixelAt (x, y).getARGB());

    EXPECT_GT (colours.size(), 100u) << "The window was blank";
}

} // namespace
} // namespace morva::test
