/*
 * Checks the built plug-ins from outside: the tests run tools or the host as separate processes,
 * then judge the exit status, the printed output and the files left behind. Host turns a library
 * and a string of arguments into a command, which goes through Wine for Windows and straight to
 * the system for Linux. Runs hand data to each other through files in the shared folder from
 * getFolder, so a name in one run's arguments must match the one that a later run or check reads.
 * The first tests only inspect binaries and archives. The later ones compare sound, saved state
 * and pictures between platforms, then check which files the host writes, refuses to write or
 * leaves as they were.
 */
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/Measurements.h"
#include "tests/support/Pictures.h"
#include "tests/support/SavedState.h"
#include "tests/support/ScratchHome.h"
#include "tests/support/Signals.h"
#include "tests/windows/Wine.h"

#include <gmock/gmock.h>
#include <juce_gui_basics/juce_gui_basics.h>

// The Windows libraries under Wine, beside the Linux ones. Both platforms' builds of the project's host load them.

namespace morva::test
{
namespace
{

using testing::HasSubstr;

// Chooses both which build of the host runs and which folder its libraries come from.
enum class Platform
{
    linux,
    windows
};

// The tests' parameter: fixtures based on it run each test once for either value.
enum class Format
{
    vst3,
    vst2
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName makes the tests'
// names from it. The text must therefore differ for each format and hold only letters, digits and
// underscores.
void PrintTo (Format format, std::ostream* stream)
{
    *stream << (format == Format::vst3 ? "VST3" : "VST2");
}

// The build defines both folders. They must be absolute paths, as juce::File expects.
const juce::File linuxLibraries (MORVA_LIBRARY_FOLDER), windowsLibraries (MORVA_WINDOWS_LIBRARY_FOLDER);

// Gives what a user would point a host at: for VST3 the bundle, which is a folder, and for VST2 a
// single file.
juce::File getLibrary (Platform platform, Format format)
{
    // The bundle has the same name on both platforms, so only the parent folder depends on the
    // platform. A VST2 differs in its extension too.
    if (format == Format::vst3)
        return (platform == Platform::linux ? linuxLibraries : windowsLibraries).getChildFile ("MorvaLimiter2.vst3");

    return platform == Platform::linux ? linuxLibraries.getChildFile ("MorvaLimiter2.so")
                                       : windowsLibraries.getChildFile ("MorvaLimiter2.dll");
}

/** The file that the host loads: on Windows a VST3 bundle holds it. */
juce::File getBinary (Format format)
{
    // Tools that read an executable need the file itself, as they can't open the bundle's folder.
    const auto library = getLibrary (Platform::windows, format);
    return format == Format::vst3 ? library.getChildFile ("Contents/x86_64-win/MorvaLimiter2.vst3") : library;
}

/** Where the tests keep their files, and where the hosts run. */
juce::File getFolder()
{
    // Creating a folder that exists already succeeds, so any caller may be the first to ask for
    // it.
    const auto folder = ScratchHome::getFolder().getChildFile ("work");
    folder.createDirectory();
    return folder;
}

/** The project's host, built for the platform, and run under a workstation's name: JUCE knows a host by its name.
    A workstation that can meter a session again keeps the history in its projects. */
class Host
{
public:
    // An empty name stands for the platform's default one, under which the tests expect a saved
    // state to carry the history.
    explicit Host (Platform hostPlatform, const juce::String& name = {}) : platform (hostPlatform)
    {
        const auto isLinux = platform == Platform::linux;
        program = getFolder().getChildFile (name.isEmpty() ? (isLinux ? "Ardour" : "reaper.exe") : name);

        // The copy is made once for each name, and later hosts of that name use it again. As it
        // lands in the tests' folder, a test that counts the files there has to construct its
        // hosts before it counts.
        if (! program.existsAsFile())
        {
            const juce::File build (isLinux ? MORVA_HOST_PROGRAM : MORVA_WINDOWS_HOST_PROGRAM);
            EXPECT_TRUE (build.copyFileTo (program) && program.setExecutePermission (true))
                << program.getFullPathName();
        }
    }

    /** Runs the host on a library of its own platform. Other files are named relative to the tests' folder. */
    CommandResult run (Format format, const juce::String& arguments) const
    {
        // Only the format is needed here, as the library always comes from the host's own
        // platform.
        return run (getLibrary (platform, format), arguments);
    }

    // For runs that have to succeed. It returns a value, which rules out GoogleTest's ASSERT
    // macros, so after a failure the test goes on with whatever result there is.
    CommandResult run (const juce::File& library, const juce::String& arguments) const
    {
        const auto result = attempt (library, arguments);
        EXPECT_EQ (result.exitStatus, 0) << result.output;
        return result;
    }

    /** Runs the host, however it ends. With a size, it runs as if the disk had room for only so many bytes in any
        file that it writes. */
    CommandResult attempt (const juce::File& library, const juce::String& arguments,
                           std::optional<juce::int64> roomInBytes = {}) const
    {
        // The library's path goes in as one word, so it may hold spaces. The arguments are split
        // at white space with no regard for quotes, so no name in them may: "music.wav linux.wav
        // --set PreGain=12" becomes four words.
        juce::StringArray words { "--plugin", toHostsPath (library) };
        words.addTokens (arguments, false);
        return start (getFolder(), words, roomInBytes);
    }

    /** Runs the host in the folder, however it ends, with the arguments as a user types them there. */
    CommandResult attemptIn (const juce::File& folder, const juce::String& arguments) const
    {
        // Unlike attempt, this adds no --plugin, so the arguments must name the library
        // themselves, in a form that makes sense from the given folder.
        return start (folder, juce::StringArray::fromTokens (arguments, false), {});
    }

    /** Runs a Windows host from Windows' command interpreter, however it ends, once the commands have run there. */
    CommandResult attemptAfter (const juce::String& commands, const juce::String& arguments) const
    {
        // "&" runs the next command whether or not the one before it succeeded, and the
        // interpreter ends with the status of the last, which is the host's. All of it is one
        // string for "/c", because a current folder set by the commands lasts only as long as that
        // interpreter.
        const auto line = commands + " & " + wine::toWindowsPath (program) + " " + arguments;
        return wine::run (wine::getSystemFolder().getChildFile ("cmd.exe"), { "/c", line }, getFolder());
    }

private:
    // Every way of running the host ends here, apart from attemptAfter, which needs the
    // interpreter to start it.
    CommandResult start (const juce::File& folder, const juce::StringArray& words,
                         std::optional<juce::int64> roomInBytes) const
    {
        if (platform == Platform::windows)
            return wine::run (program, words, folder, roomInBytes);

        // The program is given by its full path, since env changes the folder before it looks for
        // the program.
        juce::StringArray command { "env", "--chdir", folder.getFullPathName(), program.getFullPathName() };
        command.addArray (words);
        // The test is whether a limit was given and not whether it is above zero, so a limit of 0
        // bytes would still apply.
        return runCommand (roomInBytes ? asOnAFullDisk (withRoomFor (*roomInBytes, command)) : command);
    }

    // A Windows host can't take a Linux path as it stands, so Wine's form of the same path is used
    // there.
    juce::String toHostsPath (const juce::File& file) const
    {
        return platform == Platform::linux ? file.getFullPathName() : wine::toWindowsPath (file);
    }

    const Platform platform;
    juce::File program;
};

// A file that can't be read fails the test but still gives a block, so callers need no check of
// their own.
juce::MemoryBlock readBytes (const juce::File& file)
{
    juce::MemoryBlock bytes;
    EXPECT_TRUE (file.loadFileAsData (bytes)) << file.getFullPathName();
    return bytes;
}

// Takes the name just as it was given to --save-state in the tests' folder.
juce::MemoryBlock readState (const juce::String& name)
{
    return readBytes (getFolder().getChildFile (name));
}

// Reads the digits that follow the label and stops at the first other character. Without the label
// the text is empty and the result is 0, so comparing two latencies isn't enough: two hosts that
// print none would agree.
int readLatency (const CommandResult& result)
{
    return result.output.fromFirstOccurrenceOf ("Latency:", false, false).trimStart().getIntValue();
}

/** The rate of the host's own programme, which it prepares for when it plays nothing. */
constexpr double sampleRate = 48000.0;

/** Writes a few seconds of real music, and gives their length. */
double writeMusic (const juce::String& name)
{
    const auto music = withFades (musicLoop ("loop_amen_full", sampleRate), 480);
    writeWavFile (getFolder().getChildFile (name), music, sampleRate);
    return music.getNumSamples() / sampleRate;
}

//==============================================================================
struct PortableExecutable
{
    // Both lists keep the order in which objdump prints them.
    juce::StringArray importedLibraries, exports;
    // Starts as true so that only a positive answer from nm can clear it.
    bool hasSymbols = true;
};

// Works on the text that the MinGW tools print, so it depends on their wording. If a tool fails,
// the lists stay empty or the symbols count as present, and the test that uses them fails.
PortableExecutable inspect (const juce::File& binary)
{
    const auto path = binary.getFullPathName();
    PortableExecutable found;
    // Other tables in the listing may have lines that begin with a bracket too, so they count only
    // after the heading of the names' table.
    auto isInExportNames = false;

    for (auto line : juce::StringArray::fromLines (runCommand ({ "x86_64-w64-mingw32-objdump", "-p", path }).output))
    {
        line = line.trim();

        // The heading begins with a bracket itself, so it is looked for before the entries. Then
        // "[   0] InitDll" gives "InitDll", and the first line that doesn't begin with a bracket
        // ends the table.
        if (line.startsWith ("DLL Name:"))
            found.importedLibraries.add (line.fromFirstOccurrenceOf (":", false, false).trim());
        else if (line.contains ("[Ordinal/Name Pointer] Table"))
            isInExportNames = true;
        else if (isInExportNames && line.startsWith ("["))
            found.exports.add (line.fromFirstOccurrenceOf ("]", false, false).trim());
        else
            isInExportNames = false;
    }

    found.hasSymbols = ! runCommand ({ "x86_64-w64-mingw32-nm", path }).output.contains ("no symbols");
    return found;
}

// The names are compared in order. An export table is sorted by name, so the expected entry points
// have to be listed alphabetically.
TEST (WindowsLibraries, AreStrippedImportOnlySystemLibrariesAndExportOnlyTheirEntryPoints)
{
    const std::pair<Format, juce::StringArray> cases[] = {
        { Format::vst3, { "ExitDll", "GetPluginFactory", "InitDll" } },
        { Format::vst2, { "VSTPluginMain" } },
    };

    for (const auto& [format, entryPoints] : cases)
    {
        const auto binary = inspect (getBinary (format));

        EXPECT_EQ (binary.exports, entryPoints);
        EXPECT_FALSE (binary.hasSymbols);
        // Without this, a listing that couldn't be read would leave the loop below nothing to
        // check, and it would pass.
        EXPECT_FALSE (binary.importedLibraries.isEmpty());

        // Those of the compiler's runtime would have to be installed beside the library.
        for (const auto& name : binary.importedLibraries)
            EXPECT_TRUE (wine::getSystemFolder().getChildFile (name.toLowerCase()).existsAsFile()) << name;
    }
}

// Lists each archive without unpacking it and compares the whole list, so an extra file, a missing
// one or a change of order fails.
TEST (Archives, HoldEachPlatformsLibrariesWhereToPutThemAndTheNotices)
{
    const std::pair<const char*, juce::StringArray> cases[] = {
        { "linux",
          { "MorvaLimiter2.vst3/Contents/x86_64-linux/MorvaLimiter2.so", "MorvaLimiter2.so", "Install.txt",
            "ThirdPartyLicences.txt" } },
        { "windows",
          { "MorvaLimiter2.vst3/Contents/x86_64-win/MorvaLimiter2.vst3", "MorvaLimiter2.dll", "Install.txt",
            "ThirdPartyLicences.txt" } },
    };

    for (const auto& [platform, files] : cases)
    {
        // The archives for both platforms lie beside the folder of Windows libraries.
        const auto archive =
            windowsLibraries.getSiblingFile ("MorvaLimiter2-2.0.2-" + juce::String (platform) + ".zip");
        const auto listing = runCommand ({ "cmake", "-E", "tar", "tf", archive.getFullPathName() });
        ASSERT_EQ (listing.exitStatus, 0) << listing.output;

        juce::StringArray found;

        // Folders are listed with a slash at the end, and the text may end in an empty line.
        // Neither is a file to install.
        for (const auto& entry : juce::StringArray::fromLines (listing.output))
            if (! entry.endsWith ("/") && entry.isNotEmpty())
                found.add (entry);

        EXPECT_EQ (found, files) << platform;
    }
}

//==============================================================================
class UnderWine : public testing::TestWithParam<Format>
{
protected:
    // GoogleTest makes a new fixture for every test and format, but the hosts' programs are copied
    // only the first time.
    const Format format = GetParam();
    const Host linux { Platform::linux }, windows { Platform::windows };
};

// Plays the same file with the same settings through both builds and subtracts one result from the
// other. What remains must lie below -90 dB, which allows for rounding but not for a different
// gain.
TEST_P (UnderWine, LimitsMusicAsOnLinuxWithTheSameLatency)
{
    writeMusic ("music.wav");
    const auto settings = " --set Threshold=-1 --set PreGain=12";
    const auto onLinux = linux.run (format, "music.wav linux.wav" + juce::String (settings));
    const auto onWindows = windows.run (format, "music.wav windows.wav" + juce::String (settings));

    const auto output = readAudioFile (getFolder().getChildFile ("windows.wav"));
    EXPECT_LT (nullDepthDb (output, readAudioFile (getFolder().getChildFile ("linux.wav"))), -90.0);
    // The threshold is -1, so the true peak may pass it by 0.15 dB at most.
    EXPECT_LE (truePeakDb (output), -0.85);
    // This also catches output without a latency, which reads as 0 and would otherwise pass the
    // comparison below as 0 against 0.
    EXPECT_GT (readLatency (onWindows), 2000);
    EXPECT_EQ (readLatency (onWindows), readLatency (onLinux));
}

// One platform saves a state after playing, and the other restores it and saves it again. The two
// files must be the same byte for byte, which shows that nothing is lost or rewritten on the way.
TEST_P (UnderWine, ProjectsCarryTheirHistoryFromEitherPlatformToTheOther)
{
    constexpr int stepsPerSecond = 50;
    // The length sets how many steps to expect, and one may be missing at the end. Music of 4.25 s
    // gives floor (212.5) - 1, so at least 211.
    const auto seconds = writeMusic ("music.wav");

    for (const auto& [from, to] : { std::pair (&windows, &linux), std::pair (&linux, &windows) })
    {
        from->run (format, "music.wav limited.wav --set Threshold=-3.5 --set PreGain=7 --save-state saved.state");
        // No audio is played here, since metering it would add to the history and the bytes would
        // no longer match.
        to->run (format, "--no-audio --restore-state saved.state --save-state resaved.state");

        const auto saved = readState ("saved.state");
        EXPECT_GE (countHistorySteps (getHistoryRecord (saved)), std::floor (seconds * stepsPerSecond) - 1);
        EXPECT_TRUE (readState ("resaved.state") == saved) << (from == &windows ? "From Windows" : "From Linux");
    }
}

// Compares the two pictures area by area, with some tolerance, because text and edges are not
// drawn alike to the last pixel.
TEST_P (UnderWine, DrawsTheEditorAsOnLinux)
{
    // The same programme plays for the same time in each, so the histories are drawn alike.
    linux.run (format, "--screenshot linux.png");
    windows.run (format, "--screenshot windows.png");

    const auto onLinux = juce::ImageFileFormat::loadFrom (getFolder().getChildFile ("linux.png"));
    const auto onWindows = juce::ImageFileFormat::loadFrom (getFolder().getChildFile ("windows.png"));
    // The areas below are in pixels from the top left, so they mean the same in both pictures only
    // if the sizes agree.
    ASSERT_EQ (onWindows.getBounds(), onLinux.getBounds());
    savePicture (onWindows, "Editor under Wine");

    savePicture (onLinux, "Editor on Linux");

    /** The share of the area's pixels that differ by more than a shade of anti-aliasing from those around them in
        the other picture, as far as `slack` to either side. */
    const auto shareUnlike = [&] (juce::Rectangle<int> area, int slack)
    {
        // Adds up the differences of the three channels and ignores alpha. Greys of 200 and 180
        // differ by 3 * 20 = 60 and still match, while one more step in any channel would not.
        const auto isLike = [] (juce::Colour a, juce::Colour b)
        {
            constexpr int shade = 60;
            return std::abs (a.getRed() - b.getRed()) + std::abs (a.getGreen() - b.getGreen())
                     + std::abs (a.getBlue() - b.getBlue())
                <= shade;
        };

        int count = 0;

        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
            {
                auto isMatched = false;

                // Looks along the row only, never up or down: a slack of 1 tries three pixels and
                // a slack of 4 tries nine. At x = 0 the search starts outside the picture, where
                // JUCE gives transparent black, so the edge needs no special case.
                for (int dx = -slack; dx <= slack && ! isMatched; ++dx)
                    isMatched = isLike (onWindows.getPixelAt (x, y), onLinux.getPixelAt (x + dx, y));

                count += isMatched ? 0 : 1;
            }

        // The cast comes before the division, which would otherwise be between integers and give 0
        // for any share below 1.
        return (double) count / (area.getWidth() * area.getHeight());
    };

    // The graph may have scrolled a few pixels further in one than in the other.
    const juce::Rectangle<int> logoAndIcons { 0, 0, 800, 36 }, captions { 620, 42, 170, 18 },
        controls { 115, 505, 380, 90 }, leftScale { 603, 135, 20, 450 }, rightScale { 692, 135, 22, 450 },
        graph { 10, 140, 590, 360 };

    // One pixel in a hundred may differ. The captions cover 170 * 18 = 3060 pixels, so 30 may be
    // unlike but 31 may not.
    for (const auto& area : { logoAndIcons, captions, controls, leftScale, rightScale })
        EXPECT_LT (shareUnlike (area, 1), 0.01) << area.toString();

    // The wider slack allows for the scrolling. It would be too lenient for the fixed parts, where
    // a shift of 4 pixels is a real difference.
    EXPECT_LT (shareUnlike (graph, 4), 0.01);
}

// With an empty prefix the tests get names such as "UnderWine.DrawsTheEditorAsOnLinux/VST3".
INSTANTIATE_TEST_SUITE_P (, UnderWine, testing::Values (Format::vst3, Format::vst2), testing::PrintToStringParamName());

//==============================================================================
TEST (UnderWineHosts, KeepTheHistoryInProjectsOnlyWhereTheyCanMeterItAgain)
{
    // A host's name, a format, and whether a state saved by that pair should hold a history.
    struct Case
    {
        // Becomes the file name of the program's copy, which is all that tells one of these hosts
        // from another.
        const char* host;
        Format format;
        bool keepsHistory;
    };

    // Ableton Live meters a session again, except through a VST3.
    const Case cases[] = {
        { "reaper.exe", Format::vst3, true },           { "reaper.exe", Format::vst2, true },
        { "Ableton Live 11.exe", Format::vst3, false }, { "Ableton Live 11.exe", Format::vst2, true },
        { "morva-host.exe", Format::vst3, false },
    };

    writeMusic ("music.wav");

    // The cases share one state file, and each run writes it anew before it is read.
    for (const auto& [name, format, keepsHistory] : cases)
    {
        // The last case has a name that belongs to no workstation, and the expected result is the
        // cautious one: no history.
        Host (Platform::windows, name).run (format, "music.wav limited.wav --save-state saved.state");
        EXPECT_EQ (getHistoryRecord (readState ("saved.state")).isEmpty(), ! keepsHistory) << name;
    }
}

// The steps depend on their order. The ordinary build runs first, to show that it leaves no events
// file. The analytics build then runs twice, first with no server and then with one, and the
// second run has to send what the first one stored.
TEST (UnderWineFiles, SettingsAndUnsentUsageEventsAreKeptInTheRoamingApplicationData)
{
    const Host windows (Platform::windows);
    windows.run (Format::vst3, "--no-audio --set Threshold=-2 --save-state saved.state");

    const auto settings = wine::getRoamingFolder().getChildFile ("MorvaLimiter2/MorvaLimiter2.settings");
    ASSERT_TRUE (settings.existsAsFile());
    EXPECT_THAT (settings.loadFileAsString().toStdString(), HasSubstr ("<PROPERTIES>"));

    // The default build sends nothing, and so keeps nothing to send.
    const auto events = wine::getRoamingFolder().getChildFile ("Google/Analytics/analytics_events.xml");
    EXPECT_FALSE (events.exists());

    // A build with an address on this machine, while nothing answers there, keeps its events for the next time.
    const juce::File analyticsBuild (MORVA_WINDOWS_ANALYTICS_LIBRARY_FOLDER);
    const auto library = analyticsBuild.getChildFile ("MorvaLimiter2.vst3");
    // This library comes from another build, so it is passed as a file: the overload that takes a
    // format would load the ordinary one.
    windows.run (library, "--no-audio");

    ASSERT_TRUE (events.existsAsFile());
    const auto kept = juce::parseXML (events);
    ASSERT_NE (kept, nullptr);
    // Remembered for the next run, which has to send these events along with its own.
    const auto numKept = kept->getNumChildElements();
    EXPECT_GE (numKept, 2) << "Startup and Shutdown";

    // The next time, they go with the new ones.
    LoopbackHttpServer server (MORVA_LOOPBACK_ANALYTICS_PORT);
    // The server has to be listening before this run starts, or the events would be stored once
    // more.
    windows.run (library, "--no-audio");

    juce::StringArray lines;

    // Events may arrive in one request or several. Each line of a body is one event, so the lines
    // are gathered before they are counted.
    for (const auto& request : server.waitForRequests (1))
    {
        EXPECT_EQ (request.requestLine, "POST /batch HTTP/1.1");
        lines.addLines (request.body);
    }

    // With two events kept, for example, at least four lines must arrive.
    EXPECT_GE (lines.size(), numKept + 2);

    for (const auto& line : lines)
        EXPECT_TRUE (line.startsWith ("v=1&aip=1&tid=")) << line;

    // What this run logged after its last batch waits for the next run, but what was kept before has gone.
    if (const auto left = juce::parseXML (events))
    {
        // An events file that is gone or can't be parsed gives null and skips this check, as then
        // no old event is left to find. Otherwise each remaining event is compared with each one
        // that was kept before.
        for (const auto* event : left->getChildIterator())
            for (const auto* sent : kept->getChildIterator())
                EXPECT_FALSE (event->isEquivalentTo (sent, false)) << event->toString();
    }
}

// Tries to make the host write over its input, its plug-in or other files that it must leave
// alone, each time through a different spelling or link. Every attempt has to fail with its own
// explanation and leave the folder as it was.
TEST (UnderWineFiles, TheHostWritesOverNeitherTheInputNorThePluginByAnyOfTheirNames)
{
    writeMusic ("music.wav");
    const auto music = getFolder().getChildFile ("music.wav");
    // In JUCE the object is the target and the argument is the link to create, so here link.wav
    // leads to music.wav.
    ASSERT_TRUE (music.createSymbolicLink (getFolder().getChildFile ("link.wav"), true));

    // Copies, which a mistake can't take from the other tests.
    const auto plugins = getFolder().getChildFile ("plugins");
    const auto vst3 = plugins.getChildFile ("MorvaLimiter2.vst3"), vst2 = plugins.getChildFile ("MorvaLimiter2.dll");
    ASSERT_TRUE (getLibrary (Platform::windows, Format::vst3).copyDirectoryTo (vst3)
                 && getLibrary (Platform::windows, Format::vst2).copyFileTo (vst2));
    // The library file inside the bundle: both the target of the links below and, in one case,
    // what the host is told to load.
    const auto vst3Binary = vst3.getChildFile ("Contents/x86_64-win/MorvaLimiter2.vst3");

    // Each plug-in named by a link from outside its folder, and a bundle that is a link to a folder of another name.
    const auto vst3Link = getFolder().getChildFile ("inner.vst3"), vst2Link = getFolder().getChildFile ("effect.dll");
    ASSERT_TRUE (vst3Binary.createSymbolicLink (vst3Link, true) && vst2.createSymbolicLink (vst2Link, true));
    // The bundle behind this link is a second copy, so a file written through the link would
    // appear in "built" and not in the first copy.
    const auto built = plugins.getChildFile ("built"), linkedBundle = plugins.getChildFile ("Linked.vst3");
    ASSERT_TRUE (vst3.copyDirectoryTo (built) && built.createSymbolicLink (linkedBundle, true));
    const auto linkedBinary = linkedBundle.getChildFile ("Contents/x86_64-win/MorvaLimiter2.vst3");

    // A bundle of its own name, whose library is a link to the one in the copy.
    const auto otherBundle = plugins.getChildFile ("Other.vst3");
    ASSERT_TRUE (otherBundle.getChildFile ("Contents/x86_64-win").createDirectory()
                 && vst3Binary.createSymbolicLink (otherBundle.getChildFile ("Contents/x86_64-win/Other.vst3"), true));

    // The spellings rely on Windows' rules for names: case doesn't matter, a dot at the end is
    // dropped so that "new.wav." is "new.wav", a colon after a file's name leads to a stream
    // within that file, and NUL and CON are devices in any folder.
    const struct
    {
        const juce::File& library;
        const char* arguments;
        // A part of the expected message, so that a refusal for some other reason doesn't pass.
        const char* explanation;
    } cases[] = {
        { vst3, "music.wav MUSIC.WAV", "Won't write over the input" },
        { vst3, "music.wav ..\\work\\Music.wav", "Won't write over the input" },
        { vst3, "music.wav link.wav", "link.wav leads to" },
        { vst3, "link.wav music.wav", "link.wav, which leads to" },
        { vst3, "music.wav plugins\\MorvaLimiter2.vst3\\Contents\\x86_64-win\\MorvaLimiter2.vst3",
          "Won't write into the plug-in" },
        { vst3, "music.wav PLUGINS\\MorvaLimiter2.VST3\\Contents\\new.wav", "Won't write into the plug-in" },
        { vst3Binary, "music.wav plugins\\MorvaLimiter2.vst3\\Contents\\x86_64-win\\out.wav",
          "Won't write into the plug-in" },
        { vst3Link, "music.wav plugins\\MorvaLimiter2.vst3\\Contents\\x86_64-win\\new.wav",
          "Won't write into the plug-in" },
        { vst3Link, "music.wav plugins\\MorvaLimiter2.vst3\\Contents\\x86_64-win\\MorvaLimiter2.vst3",
          "inner.vst3, which leads to" },
        { linkedBinary, "music.wav plugins\\Linked.vst3\\Contents\\new.wav", "Won't write into the plug-in" },
        { otherBundle, "music.wav plugins\\MorvaLimiter2.vst3\\Contents\\x86_64-win\\MorvaLimiter2.vst3",
          "Won't write into the plug-in" },
        { vst2, "music.wav plugins\\morvalimiter2.dll", "Won't write over the plug-in" },
        { vst2Link, "music.wav plugins\\MorvaLimiter2.dll", "effect.dll, which leads to" },
        { vst2, "music.wav plugins\\MorvaLimiter2.dll:out.wav", "can't hold a colon" },
        { vst3, "music.wav new.wav --save-state new.wav.", "Won't write over the output" },
        { vst3, "music.wav NUL", "is a device" },
        { vst3, "music.wav CON", "is a device" },
        { vst3, "music.wav read-only.wav", "it is read-only" },
    };

    // Has to exist before the files are counted below.
    const auto readOnly = getFolder().getChildFile ("read-only.wav");
    ASSERT_TRUE (readOnly.replaceWithText ("Kept") && readOnly.setReadOnly (true));

    // Constructed before the count, since it may copy its program into the folder that is counted.
    const Host windows (Platform::windows);
    const auto bytes = readBytes (music), vst3Bytes = readBytes (vst3Binary), vst2Bytes = readBytes (vst2);
    const auto numFiles = getFolder().findChildFiles (juce::File::findFilesAndDirectories, true).size();

    for (const auto& [library, arguments, explanation] : cases)
    {
        SCOPED_TRACE (arguments);
        const auto result = windows.attempt (library, arguments);
        // The exact status tells a refusal from a success, and from most crashes too.
        EXPECT_EQ (result.exitStatus, 1);
        EXPECT_THAT (result.output.toStdString(), HasSubstr (explanation));
        EXPECT_EQ (readBytes (music), bytes);
        // The count takes in subfolders, so it shows any new or temporary file that an attempt
        // leaves. A file that was overwritten doesn't change it, which is why the contents are
        // compared as well.
        EXPECT_EQ (getFolder().findChildFiles (juce::File::findFilesAndDirectories, true).size(), numFiles);
    }

    // The plug-ins are compared once, after all the attempts. A difference here doesn't tell which
    // of them made it.
    EXPECT_EQ (readBytes (vst3Binary), vst3Bytes);
    EXPECT_EQ (readBytes (vst2), vst2Bytes);
    // A bundle holds its library and no other file, so anything written into it would make this 2.
    EXPECT_EQ (vst3.findChildFiles (juce::File::findFiles, true).size(), 1);
    EXPECT_EQ (built.findChildFiles (juce::File::findFiles, true).size(), 1);
    EXPECT_EQ (readOnly.loadFileAsString(), "Kept");
}

/** A fingerprint of each file under the folder, by its path there. */
std::map<std::string, size_t> fingerprintFiles (const juce::File& folder)
{
    // Keyed by the path relative to the folder, so that comparing two maps shows files that were
    // added, removed or changed. The hashes are only meaningful within one run of the tests.
    std::map<std::string, size_t> fingerprints;

    for (const auto& file : folder.findChildFiles (juce::File::findFiles, true))
    {
        const auto bytes = readBytes (file);
        fingerprints[file.getRelativePathFrom (folder).toStdString()] =
            std::hash<std::string_view>() ({ static_cast<const char*> (bytes.getData()), bytes.getSize() });
    }

    return fingerprints;
}

// For each way of naming an output, checks that exactly the intended file appears and that no
// other file on the drive changes.
TEST (UnderWineFiles, TheHostWritesEachFileWhereItIsNamedAndIntoADrivesRoot)
{
    // A drive of the test's own, with the plug-in on it and a folder to start in. That folder holds a file of each name
    // to write, which a path taken from the wrong folder would replace. Each file is one yet to be written.
    const auto root = getFolder().getChildFile ("drive");
    const auto start = root.getChildFile ("start"), other = root.getChildFile ("other");
    const auto bundle = root.getChildFile ("plug/MorvaLimiter2.vst3");
    ASSERT_TRUE (start.createDirectory() && other.createDirectory()
                 && getLibrary (Platform::windows, Format::vst3).copyDirectoryTo (bundle));
    // The name is relative to the tests' folder, so this is Q:\start\in.wav once the drive exists.
    writeMusic ("drive/start/in.wav");

    // Stays in scope until the end of the test, as the cases and the plug-in's own path use the
    // drive.
    const wine::Drive drive ('q', root);
    // Begins with a space because it is added to the end of each case's arguments.
    const auto plugin = " --plugin " + drive.toWindowsPath (bundle);
    const auto onDriveZ = [] (const juce::File& file) { return wine::toWindowsPath (file); };

    // Windows' command interpreter keeps a current folder for each drive, which "Q:" alone names: one that has gone,
    // or another one.
    const auto outside = getFolder();
    // The interpreter has to leave the folder before it can remove it, yet it goes on remembering
    // it as the current one of drive Q. "/d" makes cd change the drive as well.
    const auto fromAnotherDrive = "cd /d Q:\\gone & cd /d " + onDriveZ (outside) + " & rmdir Q:\\gone";
    const auto fromAnotherDrivesFolder = "cd /d Q:\\other & cd /d " + onDriveZ (outside);
    // The commands remove this folder, which is enough because only one case uses them. The
    // fingerprints cover files alone, so its removal doesn't show there.
    ASSERT_TRUE (root.getChildFile ("gone").createDirectory());

    const struct
    {
        // Where the host starts. Cases with commands must give the tests' folder, since
        // attemptAfter always starts there.
        const juce::File& folder;
        juce::String arguments;
        // The one file that may appear. "Q:new.wav" has no slash after the colon, so it goes into
        // the drive's current folder: start when the host runs there, but other when the
        // interpreter last went there on that drive.
        juce::File written;
        juce::String commandsFirst = {};
    } cases[] = {
        { start, "in.wav Q:\\out.wav", root.getChildFile ("out.wav") },
        { outside, "Q:\\start\\in.wav Q:\\out.wav", root.getChildFile ("out.wav"), fromAnotherDrive },
        { start, "in.wav Q:new.wav", start.getChildFile ("new.wav") },
        { outside, "Q:\\start\\in.wav Q:new.wav", other.getChildFile ("new.wav"), fromAnotherDrivesFolder },
        { start, "in.wav ..\\out.wav", root.getChildFile ("out.wav") },
        { start, "in.wav ..\\other\\out.wav", other.getChildFile ("out.wav") },
        { start, "in.wav Q:\\other\\out.wav", other.getChildFile ("out.wav") },
        { start, "in.wav " + onDriveZ (other.getChildFile ("out.wav")), other.getChildFile ("out.wav") },
        { bundle, "Q:\\start\\in.wav Q:\\start\\new.wav", start.getChildFile ("new.wav") },
        { start, "--no-audio --save-state Q:\\out.state", root.getChildFile ("out.state") },
        { start, "--no-audio --save-state ..\\other\\out.state", other.getChildFile ("out.state") },
        { start, "--no-audio --save-state " + onDriveZ (other.getChildFile ("out.state")),
          other.getChildFile ("out.state") },
        { start, "--screenshot Q:\\out.png", root.getChildFile ("out.png") },
        { start, "--screenshot ..\\other\\out.png", other.getChildFile ("out.png") },
        { start, "--screenshot " + onDriveZ (other.getChildFile ("out.png")), other.getChildFile ("out.png") },
    };

    const Host windows (Platform::windows);

    for (const auto& [folder, arguments, written, commandsFirst] : cases)
    {
        SCOPED_TRACE (commandsFirst + " " + arguments + " in " + onDriveZ (folder));
        // Several cases write the same file, so one left by an earlier case could pass for this
        // one's.
        written.deleteFile();

        // No case is meant to write these, so each serves as a trap for a path resolved against
        // the starting folder.
        for (const auto* name : { "out.wav", "out.state", "out.png" })
            ASSERT_TRUE (start.getChildFile (name).replaceWithText ("Not to be written over"));

        // Taken after the deletion and the traps, so the host's run is the only thing that can
        // make a difference.
        const auto before = fingerprintFiles (root);

        const auto result = commandsFirst.isEmpty() ? windows.attemptIn (folder, arguments + plugin)
                                                    : windows.attemptAfter (commandsFirst, arguments + plugin);
        EXPECT_EQ (result.exitStatus, 0) << result.output;

        auto after = fingerprintFiles (root);
        // Without the intended file, what remains must be just what was there before. If the host
        // wrote nothing, this erases nothing, and the check below reports it.
        after.erase (written.getRelativePathFrom (root).toStdString());
        EXPECT_EQ (after, before);

        // Existing isn't enough: the file is also read back according to its extension, so an
        // empty or broken one fails.
        if (! written.existsAsFile())
            ADD_FAILURE() << "Nothing was written at " << written.getFullPathName();
        else if (written.hasFileExtension ("wav"))
            EXPECT_GT (readAudioFile (written).getNumSamples(), 0);
        else if (written.hasFileExtension ("png"))
            EXPECT_TRUE (juce::ImageFileFormat::loadFrom (written).isValid());
        else
            EXPECT_NE (getPluginState (readBytes (written)), nullptr);
    }
}

// Runs each command twice: first with enough room, to learn how large the file gets, then with too
// little for it. The second run has to fail, keep the old contents and leave no partial file
// beside them.
TEST (UnderWineFiles, TheHostKeepsTheOldFileWhereTheNewDoesNotFitOnTheDisk)
{
    writeMusic ("music.wav");

    const struct
    {
        const char* arguments;
        const char* file;
        // How far the room falls short of the size just measured: a file of 100000 bytes with 100
        // too few would get room for 99900.
        juce::int64 bytesTooFew;
    } cases[] = {
        { "music.wav limited.wav", "limited.wav", 100 },
        { "--no-audio --save-state saved.state", "saved.state", 100 },
        { "--screenshot editor.png", "editor.png", 20000 },
    };

    const Host windows (Platform::windows);
    const auto library = getLibrary (Platform::windows, Format::vst3);

    for (const auto& [arguments, name, bytesTooFew] : cases)
    {
        SCOPED_TRACE (arguments);
        const auto file = getFolder().getChildFile (name);

        windows.run (library, arguments);
        const auto size = file.getSize();
        // Otherwise the room below would be zero or negative, and the run wouldn't fail part of
        // the way through the file.
        ASSERT_GT (size, bytesTooFew);

        ASSERT_TRUE (file.replaceWithText ("What was there before"));
        // Counted once the first run has made the file, so an unfinished or temporary file left by
        // the second would raise the number.
        const auto numFiles = getFolder().getNumberOfChildFiles (juce::File::findFilesAndDirectories);
        const auto result = windows.attempt (library, arguments, size - bytesTooFew);

        EXPECT_EQ (result.exitStatus, 1);
        // The expression has to match the whole output, so the host may print this one line and
        // nothing else.
        EXPECT_THAT (result.output.toStdString(), testing::MatchesRegex ("Error: Can't write [^\n]+\n"));
        EXPECT_EQ (file.loadFileAsString(), "What was there before");
        EXPECT_EQ (getFolder().getNumberOfChildFiles (juce::File::findFilesAndDirectories), numFiles);
    }
}

//==============================================================================
using Library = UnderWine;

// The alias gives these tests a suite name of their own with the same fixture. Each round is a new
// process that has to end normally, so a crash while unloading counts as well.
TEST_P (Library, IsLoadedOpenedAndUnloadedTwentyTimes)
{
    // The call to run has already recorded the failure and its output; this adds which round it
    // was and stops the rest.
    for (int time = 1; time <= 20; ++time)
        if (windows.run (format, "--open-and-close").exitStatus != 0)
            FAIL() << "Time " << time;
}

// GoogleTest instantiates suites by name, so this one needs its own line although it shares its
// fixture with UnderWine.
INSTANTIATE_TEST_SUITE_P (, Library, testing::Values (Format::vst3, Format::vst2), testing::PrintToStringParamName());

} // namespace
} // namespace morva::test
