/*
 * Drives Ardour's command-line programs to build a project around one plug-in library and to mix
 * audio through it. The constructor links the library into a folder of its own, which each program
 * run gets as its plug-in path. create() has a Lua script save the project, then edits the saved
 * XML so that a region names a WAV file; exportWith() fills that file, exports and reads the mix
 * back. create() must come before exportWith(), which relies on the rate and length it sets, while
 * scan() depends on neither.
 */
#include "tests/workstation/ArdourProject.h"

#include "tests/support/Command.h"
#include "tests/support/ScratchHome.h"

#include <stdexcept>

namespace morva::test
{
namespace
{

/** Where Debian's package keeps Ardour's libraries and its scanners. */
constexpr auto ardourLibraryFolder = "/usr/lib/ardour7";
constexpr auto projectName = "limited";

// Throws rather than returning null, so that placeRegion() can chain its lookups. The element
// still belongs to its parent.
juce::XmlElement& getChild (juce::XmlElement& parent, const char* name)
{
    if (auto* child = parent.getChildByName (name))
        return *child;

    throw std::runtime_error ("The saved project has no " + std::string (name));
}

} // namespace

ArdourProject::ArdourProject (const PluginFormat& formatToUse)
    : format (formatToUse),
      pluginFolder (ScratchHome::getFolder().getChildFile ("plug-ins")),
      projectFolder (ScratchHome::getFolder().getChildFile ("project")),
      sourceFile (ScratchHome::getFolder().getChildFile ("music.wav")),
      exportFile (ScratchHome::getFolder().getChildFile ("mix.wav"))
{
    // Ardour is shown only this library, where it is delivered.
    const auto library = juce::File (juce::String::fromUTF8 (MORVA_LIBRARY_FOLDER)).getChildFile (format.library);

    // The link takes the library's own file name, and `true` replaces a link that an earlier
    // object left in the same scratch home.
    if (! pluginFolder.createDirectory()
        || ! library.createSymbolicLink (pluginFolder.getChildFile (format.library), true))
        throw std::runtime_error ("Can't show Ardour " + library.getFullPathName().toStdString());
}

// Builds one `env` command: options first, then NAME=value pairs, then the program. The first word
// without an equals sign is the program, so a caller may put further variables in front of it, as
// scan() does with LD_LIBRARY_PATH.
juce::String ArdourProject::run (const juce::StringArray& programAndArguments, const juce::File& workingFolder) const
{
    // Without a DISPLAY, JUCE's message thread in the plug-in tries display :0, and whatever display is there (another
    // test's, say) would take the plug-in and the host down with it when it closes. This name names none.
    juce::StringArray command { "env", "-u", "WAYLAND_DISPLAY" };

    // An empty File means the current folder. `--chdir` is an option of `env`, so it has to come
    // before the first assignment.
    if (workingFolder != juce::File())
        command.addArray ({ "--chdir", workingFolder.getFullPathName() });

    command.addArray ({ "DISPLAY=none", format.pathVariable + juce::String ("=") + pluginFolder.getFullPathName() });
    command.addArray (programAndArguments);
    const auto result = runCommand (command);

    if (result.exitStatus != 0)
        throw std::runtime_error (command.joinIntoString (" ").toStdString() + " failed with status "
                                  + std::to_string (result.exitStatus) + ":\n" + result.output.toStdString());

    return result.output;
}

void ArdourProject::scan()
{
    // As Ardour runs its scanners: from the folder of its libraries, which they load.
    const juce::File folder (ardourLibraryFolder);
    const auto output =
        run ({ "LD_LIBRARY_PATH=" + folder.getFullPathName(), folder.getChildFile (format.scanner).getFullPathName(),
               "-f", pluginFolder.getChildFile (format.library).getFullPathName() },
             folder);

    // An exit status of zero isn't enough: the output must report a plug-in too.
    if (! output.contains ("Found Plugin:"))
        throw std::runtime_error ("The scanner didn't take the plug-in:\n" + output.toStdString());
}

void ArdourProject::create (double rate, int length, const std::map<juce::String, float>& normalisedValues)
{
    sampleRate = rate;
    numSamples = length;

    juce::StringArray command { "ardour7-lua",
                                juce::String::fromUTF8 (MORVA_WORKSTATION_FOLDER "/MakeProject.lua"),
                                projectFolder.getFullPathName(),
                                projectName,
                                juce::String (juce::roundToInt (sampleRate)),
                                format.ardourType };

    // Nine decimals keep a value between 0 and 1 about as fine as a float holds it: 0.5 for `x`
    // goes as `x=0.500000000`.
    for (const auto& [name, value] : normalisedValues)
        command.add (name + "=" + juce::String ((double) value, 9));

    run (command);
    // Edits the file that the script has just saved, so it can't run earlier.
    placeRegion();
}

/** Ardour's Lua can't bring audio into a project without its editor, so the region goes into the saved file. */
void ArdourProject::placeRegion()
{
    const auto projectFile = projectFolder.getChildFile (projectName + juce::String (".ardour"));
    const auto project = juce::parseXML (projectFile);

    if (project == nullptr)
        throw std::runtime_error ("Can't read " + projectFile.getFullPathName().toStdString());

    // Positions and lengths are counted in the tempo map's superclocks.
    const auto superclocksPerSecond =
        getChild (*project, "TempoMap").getStringAttribute ("superclocks-per-second").getLargeIntValue();
    const auto superclocksPerSample = superclocksPerSecond / juce::roundToInt (sampleRate);

    // The division drops any remainder, and multiplying back reveals it: 508032000 superclocks a
    // second at 44100 Hz make exactly 11520 a sample, but 1000000 would make 22, and only 970200
    // on the way back.
    if (superclocksPerSample * juce::roundToInt (sampleRate) != superclocksPerSecond)
        throw std::runtime_error ("A sample is no whole number of superclocks");

    // The project has the one track, and so the one playlist.
    auto& sources = getChild (*project, "Sources");
    auto& playlist = getChild (getChild (*project, "Playlists"), "Playlist");
    auto& locations = getChild (*project, "Locations");

    const auto end = "a" + juce::String (superclocksPerSample * numSamples);
    auto lastId = project->getStringAttribute ("id-counter").getLargeIntValue();
    // Ids count up from the project's own counter. If that is 100, the region gets 101, the
    // sources 102 and 103 and the range 104, which is then stored as the new counter.
    const auto newId = [&] { return juce::String (++lastId); };

    auto* region = playlist.createNewChildElement ("Region");
    region->setAttribute ("name", sourceFile.getFileNameWithoutExtension());
    region->setAttribute ("id", newId());
    region->setAttribute ("type", "audio");
    region->setAttribute ("start", "a0");
    region->setAttribute ("length", end + "@a0");
    region->setAttribute ("channels", 2);

    // A fade would change the audio at the region's ends, and the mix could no longer be compared
    // with its source there.
    for (const auto* fade : { "fade-in-active", "fade-out-active", "default-fade-in", "default-fade-out" })
        region->setAttribute (fade, 0);

    // Each channel is a source of its own. Both name the same stereo file, `channel` picks the
    // side, and the region refers to them by id.
    for (int channel = 0; channel < 2; ++channel)
    {
        const auto id = newId();
        auto* source = sources.createNewChildElement ("Source");
        source->setAttribute ("name", sourceFile.getFullPathName());
        source->setAttribute ("origin", sourceFile.getFullPathName());
        source->setAttribute ("type", "audio");
        source->setAttribute ("flags", "");
        source->setAttribute ("channel", channel);
        source->setAttribute ("id", id);

        region->setAttribute ("source-" + juce::String (channel), id);
        region->setAttribute ("master-source-" + juce::String (channel), id);
    }

    // Ardour exports the session range, so this spans just the region and the mix comes out as
    // long as the source.
    auto* range = locations.createNewChildElement ("Location");
    range->setAttribute ("id", newId());
    range->setAttribute ("name", "session");
    range->setAttribute ("start", "a0");
    range->setAttribute ("end", end);
    range->setAttribute ("flags", "IsSessionRange");

    project->setAttribute ("id-counter", juce::String (lastId));

    if (! project->writeTo (projectFile))
        throw std::runtime_error ("Can't write " + projectFile.getFullPathName().toStdString());
}

Audio ArdourProject::exportWith (const Audio& source)
{
    // The region's length was fixed in create(). Before that numSamples is 0, so audio with
    // samples in it is refused.
    if (source.getNumChannels() != 2 || source.getNumSamples() != numSamples)
        throw std::invalid_argument ("The region is for stereo audio of " + std::to_string (numSamples) + " samples");

    writeWavFile (sourceFile, source, sampleRate);
    // Without this, a run that wrote nothing could pass off the previous mix as its own.
    exportFile.deleteFile();
    run ({ "ardour7-export", "-b", "float", "-o", exportFile.getFullPathName(), projectFolder.getFullPathName(),
           projectName });

    double exportedRate = 0.0;
    auto mix = readAudioFile (exportFile, &exportedRate);

    if (exportedRate != sampleRate)
        throw std::runtime_error ("The export is at " + std::to_string (exportedRate) + " Hz");

    return mix;
}

} // namespace morva::test
