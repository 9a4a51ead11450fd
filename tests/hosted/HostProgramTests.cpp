/*
 * Runs the host program as a process of its own and judges it by its exit status, its output and
 * the files that it leaves. The fixture makes a folder for the program to start in, so the tests
 * name their files by relative paths. Runs that go to their end pass through runCommand, and those
 * that must be signalled or watched part way through are held by a BackgroundProgram. Several
 * tests count what is in the folder before and after a run, so a forgotten temporary file shows as
 * a difference; whatever a test puts there itself has to be in place before it counts.
 */
#include "tests/hosted/HostedTest.h"
#include "tests/support/Command.h"
#include "tests/support/Measurements.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/SavedState.h"
#include "tests/support/ScratchHome.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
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
        // Stays in the test's own process group, so a signal is sent to the one process alone.
        theTests,
        itsOwn
    };

    // Returns as soon as the program is started, and throws if it can't be. The command's first
    // word is looked up in PATH, so "env" and "sh" will do.
    explicit BackgroundProgram (const juce::StringArray& command, Group groupToJoin = Group::theTests)
        : group (groupToJoin)
    {
        std::vector<std::string> words;
        std::vector<char*> arguments;

        for (const auto& word : command)
            words.push_back (word.toStdString());

        // A second loop, because the pointers lead into the strings: adding another word could
        // move those before it and leave the pointers dangling.
        for (auto& word : words)
            arguments.push_back (word.data());

        arguments.push_back (nullptr);

        // Whatever this program ignores, the other one is started as a shell starts it.
        sigset_t defaults;
        // An ignored signal stays ignored in a spawned program. With SIGINT inherited that way,
        // stop (SIGINT) would wait until the render had run to its end.
        sigemptyset (&defaults);
        sigaddset (&defaults, SIGINT);
        sigaddset (&defaults, SIGTERM);

        posix_spawnattr_t attributes;
        posix_spawnattr_init (&attributes);
        posix_spawnattr_setsigdefault (&attributes, &defaults);
        // 0 makes the new process the leader of a group whose number is its own pid, which is what
        // lets stop() address the group as -pid. It has an effect only with the flag set below.
        posix_spawnattr_setpgroup (&attributes, 0);
        posix_spawnattr_setflags (&attributes,
                                  POSIX_SPAWN_SETSIGDEF | (group == Group::itsOwn ? POSIX_SPAWN_SETPGROUP : 0));

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init (&actions);
        // The actions are carried out in the order in which they are added: standard output is
        // opened on the log first, then standard error is made a copy of it. Sharing one open
        // file, the two add to each other's output instead of writing over it.
        posix_spawn_file_actions_addopen (&actions, STDOUT_FILENO, log.getFile().getFullPathName().toRawUTF8(),
                                          O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2 (&actions, STDOUT_FILENO, STDERR_FILENO);

        // Gives the error number as its result, with 0 for success.
        const auto failure = posix_spawnp (&pid, arguments[0], &actions, &attributes, arguments.data(), environ);
        posix_spawn_file_actions_destroy (&actions);
        posix_spawnattr_destroy (&attributes);

        if (failure != 0)
            throw std::runtime_error ("Can't start " + words[0]);
    }

    ~BackgroundProgram()
    {
        // After wait() the pid is 0, and kill() with 0 would signal the test's own process group.
        if (pid != 0)
            stop (SIGKILL);
    }

    // While the program runs, this is what it has written so far, so a test can poll it.
    juce::String getOutput() const { return log.getFile().loadFileAsString(); }

    /** Waits for the program to end, and gives its exit status as runCommand does. */
    int wait()
    {
        int status = 0;
        // Clears the pid before the process is reaped, since the system may give the number to
        // another process afterwards. Call either wait() or stop(), and only once: with the pid at
        // 0, both would address the test's own group.
        waitpid (std::exchange (pid, 0), &status, 0);
        // A program that exits with 1 gives 1; one that is killed by SIGTERM, signal 15, gives
        // -15.
        return WIFEXITED (status) ? WEXITSTATUS (status) : -WTERMSIG (status);
    }

    // Sends the signal and then waits, so whatever the program cleans up on its way out is done
    // when this returns. For a group, the status is that of its leader.
    int stop (int signal)
    {
        kill (group == Group::itsOwn ? -pid : pid, signal);
        return wait();
    }

private:
    // Deleted with this object, after the destructor's body has stopped the program that writes to
    // it.
    const juce::TemporaryFile log { ".log" };
    const Group group;
    pid_t pid = 0;
};

class HostProgram : public testing::Test
{
protected:
    // The folder has to be there before a command runs, since "env --chdir" fails without it.
    HostProgram() { folder.createDirectory(); }

    /** Runs the program in the folder, with the variables given first. */
    juce::StringArray getCommand (const juce::String& arguments, const juce::StringArray& variables = {}) const
    {
        // "env" replaces itself with the program that it starts, so a signal sent to the spawned
        // pid reaches the host itself. The variables must stand before the program's name.
        juce::StringArray command { "env", "--chdir", folder.getFullPathName() };
        command.addArray (variables);
        // A test that adds its own "--plugin" counts on the later one being taken.
        command.addArray ({ MORVA_HOST_PROGRAM, "--plugin", getLibrary (Format::vst3).getFullPathName() });
        juce::StringArray words;
        // Splits at white space and gives quotes no meaning, so a test can't pass an argument that
        // has a space in it. The empty words to remove come from doubled spaces and from an empty
        // library option.
        words.addTokens (arguments, false);
        words.removeEmptyStrings();
        command.addArray (words);

        // Done after the split, so that a library path with spaces in it stays one argument. It
        // applies to each word of the command, so a test's file names mustn't contain "VST2" in
        // capitals.
        for (auto& word : command)
            word = word.replace ("VST2", getLibrary (Format::vst2).getFullPathName());

        return command;
    }

    CommandResult run (const juce::String& arguments) const { return runToEnd (getCommand (arguments)); }


    // The version line has to go, because the tests of mistakes match the whole output against a
    // single line.
    static CommandResult runToEnd (const juce::StringArray& command)
    {
        auto result = runCommand (command);

        // JUCE introduces itself in a build with assertions.
        result.output = result.output.replace (juce::SystemStats::getJUCEVersion() + "\n", "");
        EXPECT_FALSE (result.output.contains ("JUCE Assertion failure")) << result.output;
        return result;
    }

    // The rest of the first line that has the caption, or an empty string if none has it.
    static juce::String readLine (const CommandResult& result, const char* caption)
    {
        return result.output.fromFirstOccurrenceOf (caption, false, false).upToFirstOccurrenceOf ("\n", false, false);
    }

    // Reads the number at the start and ignores what follows, such as a unit. A missing caption
    // gives 0.0, so a check against 0 must be strict, as the one on the latency is.
    static double readFigure (const CommandResult& result, const char* caption)
    {
        return readLine (result, caption).trimStart().getDoubleValue();
    }

    // Counts folders too, but nothing inside them.
    int countFiles() const { return folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories); }

    /** Long enough that a render of it isn't done before a signal comes. */
    void writeLongInput() const { writeWavFile (in, sine ({ 48000.0, 240.0, 1 }, 440.0), 48000.0); }

    /** Starts a render, stops it by the signal once its unfinished output is there, and expects no file left. */
    void expectStoppedRenderToLeaveNoFile (const juce::StringArray& command, int signal,
                                           BackgroundProgram::Group group = BackgroundProgram::Group::theTests) const
    {
        // Names the signal in a failure, since callers go through several.
        SCOPED_TRACE (strsignal (signal));
        const auto numFiles = countFiles();
        BackgroundProgram program (command, group);

        // The output is written beside its place until it is whole.
        ASSERT_TRUE (waitUntil ([&] { return countFiles() > numFiles; })) << program.getOutput();

        // A program that ends before its host would leave the host's file.
        EXPECT_NE (program.stop (signal), 0);
        // The program has been waited for by now, so a file that is still here is one that it
        // left. The status checked above is 0 if the render was done before the signal came, in
        // which case nothing was tested.
        EXPECT_EQ (countFiles(), numFiles) << program.getOutput();
    }

    // Declared before the two files below, which are initialised from it. The space in its name
    // puts paths with spaces to the test as well.
    const juce::File folder = ScratchHome::getFolder().getChildFile ("audio files");
    const juce::File in = folder.getChildFile ("in.wav"), out = folder.getChildFile ("out.wav");
};

TEST_F (HostProgram, LimitsAFileAndReportsItsTruePeaks)
{
    const auto input = withFades (musicLoop ("loop_amen", 44100.0), 441);
    writeWavFile (in, input, 44100.0);

    // The empty string leaves the VST3 that getCommand names first.
    for (const juce::String library : { "", "--plugin VST2" })
    {
        const auto result = run ("in.wav out.wav --set Threshold=-1 --set PreGain=6dB " + library);
        ASSERT_EQ (result.exitStatus, 0) << result.output;

        // The file is measured here independently, and the program's own report must then agree
        // with that measurement to 0.02 dB.
        const auto peak = truePeakDb (readAudioFile (out));
        EXPECT_NEAR (peak, -1.0, 0.15);
        EXPECT_NEAR (readFigure (result, "Output true peak:"), peak, 0.02);
        EXPECT_NEAR (readFigure (result, "Input true peak:"), truePeakDb (input), 0.02);
        EXPECT_GT (readFigure (result, "Latency:"), 0.0);
        // Otherwise the second library's run could pass on the file that the first one wrote.
        out.deleteFile();
    }
}

TEST_F (HostProgram, LoadsOpensAndUnloadsEitherLibraryTwentyTimes)
{
    // Each run is a new process, so a crash while unloading shows in its exit status.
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
    // The progress ends in a line break, so that what is printed next starts on a line of its own.
    EXPECT_THAT (result.output.toStdString(), HasSubstr ("90% 100%\n"));

    double sampleRate = 0.0;
    const auto output = readAudioFile (out, &sampleRate);

    EXPECT_EQ (sampleRate, 22050.0);
    EXPECT_EQ (output.getNumSamples(), input.getNumSamples());
    // Holds only if the plug-in's latency has been taken out exactly. At 22050 Hz, a shift of one
    // sample in a 440 Hz tone leaves 2 sin (pi x 440 / 22050) = 0.125 of it, only 18 dB down.
    EXPECT_LE (nullDepthDb (output, input), -110.0);
}

/** What stands at the path itself, as a link or whatever else: 0 for nothing. */
mode_t getKind (const juce::File& file)
{
    // lstat doesn't follow a link, so a link that has been replaced by an ordinary file goes from
    // S_IFLNK to S_IFREG even if its contents read the same.
    struct stat status {};
    return lstat (file.getFullPathName().toRawUTF8(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

/** A device like one of the system's, of the test's own where the test may make one, since the system's own might be
    destroyed by a mistake. Another user can't write over the system's. */
juce::String makeDevice (const juce::File& folder, const char* name, unsigned int minor)
{
    // The major number of Linux's memory devices, among which null has the minor number 3 and zero
    // has 5.
    constexpr unsigned int memoryDevices = 1;
    const auto device = folder.getChildFile (name);

    // Even root may be refused this, as in a container, and then the system's device is named. The
    // test's own is given by its bare name, which works because the program starts in the folder.
    if (geteuid() == 0
        && mknod (device.getFullPathName().toRawUTF8(), S_IFCHR | 0666, makedev (memoryDevices, minor)) == 0)
        return device.getFileName();

    return "/dev/" + juce::String (name);
}

// A file that can't be read is recorded as a failure, and the test goes on with what was loaded.
juce::MemoryBlock readBytes (const juce::File& file)
{
    juce::MemoryBlock bytes;
    EXPECT_TRUE (file.loadFileAsData (bytes)) << file.getFullPathName();
    return bytes;
}

// Builds a folder full of awkward files, notes what is there, and runs one mistake after another
// on it. As the runs share the folder, each must leave it as it was for the next to mean anything.
TEST_F (HostProgram, AnswersAMistakeWithOneLineAndNoFile)
{
    writeWavFile (in, sine ({}, 440.0), 48000.0);
    writeWavFile (folder.getChildFile ("surround.wav"), silence ({ 48000.0, 0.1, 6 }), 48000.0);
    writeWavFile (folder.getChildFile ("empty.wav"), silence ({ 48000.0, 0.0 }), 48000.0);
    folder.getChildFile ("text.wav").replaceWithText ("Not audio");

    const auto bytes = readBytes (in);
    // The header still tells the full length, while only half the bytes are there.
    folder.getChildFile ("cut.wav").replaceWithData (bytes.getData(), bytes.getSize() / 2);

    const auto link = folder.getChildFile ("link.wav");
    // The file is the target and the argument is where the link goes, here and below. With false,
    // something already at that place isn't replaced.
    ASSERT_TRUE (in.createSymbolicLink (link, false));
    folder.getChildFile ("sub").createDirectory();

    folder.getChildFile ("garbage.state").replaceWithText ("Not a state");
    folder.getChildFile ("empty.state").create();

    // Each format's state at the defaults, which that format takes back.
    for (const juce::String library : { "", "--plugin VST2" })
    {
        const auto state = library.isEmpty() ? " vst3.state" : " vst2.state";
        // Restoring each state in its own format first shows that the files are good, so their
        // refusal by the other format below comes from the mismatch.
        ASSERT_EQ (run ("--no-audio --save-state" + juce::String (state) + " " + library).exitStatus, 0);
        ASSERT_EQ (run ("--no-audio --restore-state" + juce::String (state) + " " + library).exitStatus, 0);
    }

    // What may stand where a file is expected, and must be left as it is.
    const auto null = makeDevice (folder, "null", 3), zero = makeDevice (folder, "zero", 5);
    // Opening a pipe to read blocks until something opens it to write, so the program has to look
    // at what it is before it opens it, or the run would hang.
    ASSERT_EQ (mkfifo (folder.getChildFile ("pipe.wav").getFullPathName().toRawUTF8(), 0644), 0);
    ASSERT_TRUE (folder.getChildFile ("missing.wav").createSymbolicLink (folder.getChildFile ("dangling.wav"), false));

    // Copies, which a mistake can't take from the other tests.
    const auto plugins = folder.getChildFile ("plugins");
    const auto vst3 = plugins.getChildFile ("MorvaLimiter2.vst3"), vst2 = plugins.getChildFile ("MorvaLimiter2.so");
    // The binary inside the bundle, which can also be reached as plugin.so in the folder.
    const auto vst3Binary = vst3.getChildFile ("Contents/x86_64-linux/MorvaLimiter2.so");
    ASSERT_TRUE (getLibrary (Format::vst3).copyDirectoryTo (vst3) && getLibrary (Format::vst2).copyFileTo (vst2));
    ASSERT_TRUE (vst3Binary.createSymbolicLink (folder.getChildFile ("plugin.so"), false));
    // Two ways to hide a bundle: Linked.vst3 is a link to a folder without the extension, and
    // Other.vst3 is a real bundle whose binary is a link into the first one.
    const auto built = plugins.getChildFile ("built"), other = plugins.getChildFile ("Other.vst3");
    ASSERT_TRUE (vst3.copyDirectoryTo (built)
                 && built.createSymbolicLink (plugins.getChildFile ("Linked.vst3"), false));
    ASSERT_TRUE (other.getChildFile ("Contents/x86_64-linux").createDirectory()
                 && vst3Binary.createSymbolicLink (other.getChildFile ("Contents/x86_64-linux/Other.so"), false));
    // Names the binary instead of its bundle; the whole bundle must be protected all the same.
    const auto withVst3Binary = " --plugin " + vst3Binary.getRelativePathFrom (folder);

    // A link from the folder to itself, which gives each file a second path: here/in.wav is
    // in.wav.
    ASSERT_TRUE (folder.createSymbolicLink (folder.getChildFile ("here"), false));
    // The link song.wav has the right extension, but the file that would be written is song.flac.
    ASSERT_TRUE (folder.getChildFile ("song.flac").replaceWithText ("Not yet audio"));
    ASSERT_TRUE (folder.getChildFile ("song.flac").createSymbolicLink (folder.getChildFile ("song.wav"), false));
    const juce::String withVst3 = " --plugin plugins/MorvaLimiter2.vst3",
                       withVst2 = " --plugin plugins/MorvaLimiter2.so";

    // The arguments, and a part of the message that shows which check answered. Without it, a
    // mistake caught for the wrong reason would pass, since the exit status is the same for all.
    const std::pair<juce::String, const char*> mistakes[] = {
        { "missing.wav out.wav", "no file" },
        { "sub out.wav", "is a folder" },
        { "text.wav out.wav", "can't be read" },
        { "surround.wav out.wav", "mono or stereo" },
        { "empty.wav out.wav", "no audio" },
        { "cut.wav out.wav", "shorter than" },
        { "in.wav", "one output" },
        { "in.wav nowhere/out.wav", "Can't write" },
        { "in.wav .", "is a folder" },
        { "in.wav out.wav --save-state nowhere/saved.state", "Can't write" },
        { "in.wav in.wav", "over the input" },
        { "in.wav sub/../in.wav", "over the input" },
        { "in.wav link.wav", "over the input" },
        { "link.wav in.wav", "link.wav, which leads to" },
        { "here/in.wav in.wav", "is the same file" },
        { "link.wav here/link.wav", "is the same file" },
        { "in.wav out.wav --save-state link.wav", "over the input" },
        { "in.wav out.wav --save-state out.wav", "over the output" },
        { "in.wav out.wav --save-state here/out.wav", "over the output" },
        { "--screenshot editor.png --save-state here/editor.png", "over the picture" },
        { "in.wav " + vst3Binary.getRelativePathFrom (folder) + withVst3, "Won't write into the plug-in" },
        { "in.wav " + vst3Binary.getRelativePathFrom (folder) + " --plugin plugins/Other.vst3",
          "Won't write into the plug-in" },
        { "in.wav plugins/MorvaLimiter2.vst3/Contents/new.wav" + withVst3, "Won't write into the plug-in" },
        { "in.wav plugins/MorvaLimiter2.vst3/Contents/new.wav" + withVst3Binary, "Won't write into the plug-in" },
        { "in.wav plugins/MorvaLimiter2.vst3/Contents/new.wav --plugin plugin.so", "Won't write into the plug-in" },
        { "in.wav plugins/Linked.vst3/Contents/new.wav --plugin plugins/Linked.vst3/Contents/x86_64-linux/MorvaLimiter2.so",
          "Won't write into the plug-in" },
        { "in.wav plugin.so" + withVst3, "Won't write into the plug-in" },
        { "in.wav out.wav --save-state plugin.so" + withVst3, "Won't write into the plug-in" },
        { "in.wav plugins/MorvaLimiter2.vst3" + withVst3, "is a folder" },
        { "in.wav plugins/MorvaLimiter2.so" + withVst2, "Won't write over the plug-in" },
        { "in.wav out.wav --save-state plugins/MorvaLimiter2.so" + withVst2, "Won't write over the plug-in" },
        { "in.wav " + null, "is a device" },
        { "in.wav out.wav --save-state " + null, "is a device" },
        { "in.wav out.wav --restore-state " + zero, "is a device" },
        { "--screenshot " + null, "is a device" },
        { "pipe.wav out.wav", "is a named pipe" },
        { "in.wav pipe.wav", "is a named pipe" },
        { "in.wav out.wav --restore-state pipe.wav", "is a named pipe" },
        { "in.wav dangling.wav", "leads to no file" },
        { "in.wav out.flac", "The output is a WAV file" },
        { "in.wav out.AIFF", "The output is a WAV file" },
        { "in.wav out.mp3", "The output is a WAV file" },
        { "in.wav song.wav", "The output is a WAV file" },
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
    // The count alone would miss a pipe, device or link that was replaced by a file of the same
    // name.
    std::map<juce::File, mode_t> kinds;

    for (const auto& file : folder.findChildFiles (juce::File::findFilesAndDirectories, false))
        kinds[file] = getKind (file);

    const auto vst3Bytes = readBytes (vst3Binary), vst2Bytes = readBytes (vst2);
    // countFiles doesn't look into folders, so a file added within a bundle shows only in these.
    const auto numInBundle = vst3.findChildFiles (juce::File::findFilesAndDirectories, true).size();
    const auto numBuilt = built.findChildFiles (juce::File::findFilesAndDirectories, true).size();

    for (const auto& [arguments, explanation] : mistakes)
    {
        SCOPED_TRACE (arguments);
        const auto result = run (arguments);

        EXPECT_EQ (result.exitStatus, 1);
        // The expression has to match the whole output, so a second line or a bit of progress
        // before the error fails it.
        EXPECT_THAT (result.output.toStdString(), testing::MatchesRegex ("Error: [^\n]+\n"));
        EXPECT_THAT (result.output.toStdString(), HasSubstr (explanation));
        EXPECT_EQ (countFiles(), numFiles);
        EXPECT_EQ (readBytes (in), bytes) << "The input was written over";

        for (const auto& [file, kind] : kinds)
            EXPECT_EQ (getKind (file), kind) << file.getFileName() << " was replaced";
    }

    EXPECT_EQ (readBytes (vst3Binary), vst3Bytes) << "The VST3 was written over";
    EXPECT_EQ (readBytes (vst2), vst2Bytes) << "The VST2 was written over";
    EXPECT_EQ (vst3.findChildFiles (juce::File::findFilesAndDirectories, true).size(), numInBundle);
    EXPECT_EQ (built.findChildFiles (juce::File::findFilesAndDirectories, true).size(), numBuilt);
}

// Each case runs once with enough room to learn the finished size, puts a marker in the file's
// place, and runs again with too little room.
TEST_F (HostProgram, LeavesTheOldFileWhenTheNewDoesNotFitOnTheDisk)
{
    writeWavFile (in, sine ({ 48000.0, 2.0 }, 440.0, -6.0), 48000.0);

    const struct
    {
        const char* arguments;
        const char* file;
        // How far the room falls short of the finished file. With 100 bytes too few, nearly all of
        // it can be written before the failure; with 33000, the writing fails earlier.
        juce::int64 bytesTooFew;
    } cases[] = {
        { "in.wav out.wav", "out.wav", 100 },
        { "in.wav out.wav", "out.wav", 33000 },
        { "--no-audio --save-state saved.state", "saved.state", 100 },
        { "--no-audio --save-state saved.state --plugin VST2", "saved.state", 1 },
        { "--screenshot editor.png", "editor.png", 20000 },
    };

    for (const auto& [arguments, name, bytesTooFew] : cases)
    {
        SCOPED_TRACE (arguments + juce::String (", ") + juce::String (bytesTooFew) + " bytes too few");
        const auto file = folder.getChildFile (name);

        ASSERT_EQ (run (arguments).exitStatus, 0);
        const auto size = file.getSize();
        // Otherwise no room at all would be left, or less than none.
        ASSERT_GT (size, bytesTooFew);

        ASSERT_TRUE (file.replaceWithText ("What was there before"));
        const auto numFiles = countFiles();
        // A finished size of 5000 bytes with 100 too few, for example, gives room for 4900.
        const auto result = runToEnd (withRoomFor (size - bytesTooFew, getCommand (arguments)));

        EXPECT_EQ (result.exitStatus, 1);
        EXPECT_THAT (result.output.toStdString(), testing::MatchesRegex ("Error: Can't write [^\n]+\n"));
        EXPECT_EQ (file.loadFileAsString(), "What was there before");
        EXPECT_EQ (countFiles(), numFiles);
    }
}

// Renders the same input twice, once from a restored state and once with the same settings given
// by "--set", and expects the same settings, parameters and audio.
TEST_F (HostProgram, RendersARestoredStateAsAFreshInstanceGivenItWould)
{
    writeWavFile (in, withFades (musicLoop ("loop_amen", 48000.0), 480), 48000.0);

    for (const juce::String library : { "", " --plugin VST2" })
    {
        SCOPED_TRACE (library);

        // The generated programme's settings, away from the defaults; and a state without them, of the view and the
        // dither, switched on. The user's own settings hold the view, but not the dither, so the state is seen to be
        // taken however often it is restored.
        ASSERT_EQ (run ("--no-audio --save-state full.state" + library).exitStatus, 0);
        const auto full = readBytes (folder.getChildFile ("full.state"));
        // Under another name, the element with the parameters is no longer found, as if the state
        // had none.
        const auto withoutParameters = replaceInPluginState (full, "MorvaLimiter>", "XorvaLimiter>");
        const auto view = replaceInPluginState (withoutParameters, "IsDitherActive=\"0\"", "IsDitherActive=\"1\"");
        ASSERT_TRUE (folder.getChildFile ("view.state").replaceWithData (view.getData(), view.getSize()));

        const struct
        {
            const char* state;
            const char* settings;
            // What a fresh instance needs to match. A setting given beside a state wins over it:
            // full.state holds a PreGain of 6, "--set PreGain=3" makes it 3, and the Threshold of
            // -1 stays. A state without parameters must leave those of a fresh instance.
            const char* sameAs;
        } cases[] = {
            { "full.state", "", "--set Threshold=-1 --set PreGain=6" },
            { "full.state", "--set PreGain=3", "--set Threshold=-1 --set PreGain=3" },
            { "view.state", "", "" },
            { "view.state", "--set PreGain=3", "--set PreGain=3" },
        };

        for (const auto& [state, settings, sameAs] : cases)
        {
            SCOPED_TRACE (state + juce::String (" ") + settings);
            const auto fresh = run ("in.wav fresh.wav --save-state fresh.state " + juce::String (sameAs) + library);
            const auto restored = run ("in.wav restored.wav --save-state restored.state --restore-state "
                                       + juce::String (state) + " " + settings + library);
            ASSERT_EQ (fresh.exitStatus, 0) << fresh.output;
            ASSERT_EQ (restored.exitStatus, 0) << restored.output;

            EXPECT_EQ (readLine (restored, "Settings:"), readLine (fresh, "Settings:"));

            const auto restoredState = getPluginState (readBytes (folder.getChildFile ("restored.state")));
            const auto freshState = getPluginState (readBytes (folder.getChildFile ("fresh.state")));
            ASSERT_TRUE (restoredState != nullptr && freshState != nullptr);
            const auto* restoredParameters = restoredState->getChildByName ("MorvaLimiter");
            ASSERT_NE (restoredParameters, nullptr);
            // Only this element is compared, since the dither outside it differs by design for
            // view.state. The order of the attributes counts too, and a missing element on the
            // other side fails the check.
            EXPECT_TRUE (restoredParameters->isEquivalentTo (freshState->getChildByName ("MorvaLimiter"), false))
                << restoredParameters->toString();
            const auto isFromView = juce::String (state) == "view.state";
            EXPECT_EQ (restoredState->getStringAttribute ("IsDitherActive"), isFromView ? "1" : "0");

            // Minus infinity means that no sample differs at all.
            EXPECT_EQ (nullDepthDb (readAudioFile (folder.getChildFile ("restored.wav")),
                                    readAudioFile (folder.getChildFile ("fresh.wav"))),
                       -std::numeric_limits<double>::infinity());
        }
    }
}

TEST_F (HostProgram, WritesThroughALinkToTheFileThatItLeadsTo)
{
    const auto input = sine ({ 48000.0, 0.5 }, 440.0, -6.0);
    writeWavFile (in, input, 48000.0);
    // Beside the test's folder, so that countFiles sees only the link and not what it leads to.
    const auto elsewhere = ScratchHome::getFolder().getChildFile ("elsewhere");

    for (const auto& [arguments, name] : { std::pair { "in.wav linked.wav", "linked.wav" },
                                           std::pair { "--no-audio --save-state linked.state", "linked.state" },
                                           std::pair { "--screenshot linked.png", "linked.png" } })
    {
        SCOPED_TRACE (arguments);
        // For linked.wav, the chain is "audio files/linked.wav", then "elsewhere/linked.wav", then
        // "elsewhere/linked.wav folder/linked.wav".
        const auto target = elsewhere.getChildFile (name + juce::String (" folder")).getChildFile (name);
        ASSERT_TRUE (target.getParentDirectory().createDirectory());
        ASSERT_TRUE (target.replaceWithText ("What was there before"));

        // Through a link to a link, by a relative path.
        const auto link = folder.getChildFile (name), linkToTarget = elsewhere.getChildFile (name);
        const auto relativePath = target.getRelativePathFrom (elsewhere);
        // Made by the system call because a juce::File holds a full path. The relative path counts
        // from the folder that holds the link, not from the one where the program runs.
        ASSERT_EQ (symlink (relativePath.toRawUTF8(), linkToTarget.getFullPathName().toRawUTF8()), 0);
        ASSERT_TRUE (linkToTarget.createSymbolicLink (link, false));
        const auto numFiles = countFiles();

        const auto result = run (arguments);
        ASSERT_EQ (result.exitStatus, 0) << result.output;

        // Moving a finished file onto the link's own path would replace the link and leave the
        // target with its old text.
        EXPECT_TRUE (link.isSymbolicLink() && linkToTarget.isSymbolicLink());
        EXPECT_EQ (link.getLinkedTarget(), linkToTarget);
        EXPECT_NE (target.loadFileAsString(), "What was there before");
        EXPECT_EQ (countFiles(), numFiles);
        // The target alone: a temporary file written beside it must be gone as well.
        EXPECT_EQ (target.getParentDirectory().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);

        if (target.hasFileExtension ("wav"))
        {
            EXPECT_EQ (readAudioFile (link).getNumSamples(), input.getNumSamples());
        }
    }
}

TEST_F (HostProgram, LeavesNoFileWhenStoppedPartWayThroughARender)
{
    writeLongInput();

    // Both signals can use the same folder, because the first render has to leave nothing behind.
    for (const auto signal : { SIGINT, SIGTERM })
        expectStoppedRenderToLeaveNoFile (getCommand ("in.wav out.wav"), signal);
}

TEST_F (HostProgram, RunPassesASignalOnToTheRenderAndLeavesNoFile)
{
#ifndef MORVA_RUN_SCRIPT
    GTEST_SKIP() << "./run builds and uses the release build, and this is another";
#else
    using Group = BackgroundProgram::Group;
    // Written before the helper counts the files, so that only the render's output raises the
    // number.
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
    // Given descriptor 1, Xvfb picks a free display and writes its number and a line break there
    // once it is ready. Waiting for the break avoids reading half a number: "99" and a break
    // become DISPLAY=:99. The shell's exec gives the server the shell's pid, so the signal below
    // reaches it, and its messages are dropped because the log would mix them with the number.
    ASSERT_TRUE (waitUntil ([&] { return server.getOutput().endsWithChar ('\n'); }));

    BackgroundProgram host (getCommand ("in.wav out.wav", { "DISPLAY=:" + server.getOutput().trim() }));
    // The input is the first file, so a second one means that the render has begun.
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
    // A picture that can't be read has empty bounds, so the test ends here before it reads pixels.
    ASSERT_EQ (picture.getBounds(), juce::Rectangle<int> (800, 600));

    // An editor that was never painted would come out in one colour or a few, while its size would
    // still be right.
    std::set<juce::uint32> colours;

    for (int y = 0; y < picture.getHeight(); ++y)
        for (int x = 0; x < picture.getWidth(); ++x)
            colours.insert (picture.getPixelAt (x, y).getARGB());

    EXPECT_GT (colours.size(), 100u) << "The window was blank";
}

} // namespace
} // namespace morva::test
