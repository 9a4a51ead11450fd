#include "tests/windows/Wine.h"

#include <cstdlib>
#include <stdexcept>

namespace morva::test::wine
{
namespace
{

/** Runs the command for two minutes at most. Its output goes through a file, since Wine's services inherit it and
    stay for as long as the server does: they would keep a pipe open. */
CommandResult runWithWine (const juce::StringArray& programAndArguments)
{
    const juce::TemporaryFile log;
    juce::StringArray command {
        "sh", "-c", "\"$@\" >\"$0\" 2>&1", log.getFile().getFullPathName(), "timeout", "--kill-after=10", "120"
    };
    command.addArray (programAndArguments);

    auto result = runCommand (command);
    result.output = log.getFile().loadFileAsString();
    return result;
}

class Prefix
{
public:
    Prefix()
    {
        setenv ("WINEPREFIX", folder.getFullPathName().toRawUTF8(), 1);
        setenv ("WINEDEBUG", "-all", 0); // unless asked for

        // Nothing here needs .NET or a web browser, and offering to install them would hold up the start.
        setenv ("WINEDLLOVERRIDES", "mscoree,mshtml=", 1);

        // A server that stays saves each program the seconds of starting another, and Wine's services with it. It
        // starts only in a folder that is there. A program that had to start one would pass on its own limits.
        folder.createDirectory();
        runWithWine ({ "wineserver", "--persistent" });

        if (const auto result = runWithWine ({ "wineboot", "--init" }); result.exitStatus != 0)
            throw std::runtime_error ("Wine could not make its prefix: " + result.output.toStdString());
    }

    ~Prefix()
    {
        runCommand ({ "wineserver", "--kill" });
        runCommand ({ "wineserver", "--wait" });
        folder.deleteRecursively();
    }

    juce::File getUserFolder() const
    {
        for (const auto& user :
             folder.getChildFile ("drive_c/users").findChildFiles (juce::File::findDirectories, false))
            if (user.getFileName() != "Public")
                return user;

        throw std::runtime_error ("The Wine prefix has no user");
    }

    const juce::File folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                                  .getChildFile ("morva-wine-" + juce::Uuid().toString());
};

const Prefix& getPrefix()
{
    static const Prefix prefix;
    return prefix;
}

} // namespace

CommandResult run (const juce::File& program, const juce::StringArray& arguments, const juce::File& folder,
                   std::optional<juce::int64> roomInBytes)
{
    getPrefix();
    juce::StringArray command { "env", "--chdir", folder.getFullPathName(), "wine", program.getFullPathName() };
    command.addArray (arguments);
    // Wine doesn't ignore the signal that a file beyond the limit brings.
    return runWithWine (roomInBytes ? asOnAFullDisk (withRoomFor (*roomInBytes, command)) : command);
}

juce::String toWindowsPath (const juce::File& file)
{
    return "Z:" + file.getFullPathName().replaceCharacter ('/', '\\');
}

Drive::Drive (char letter, const juce::File& driveRoot)
    : name (juce::String::charToString ((juce::juce_wchar) letter).toUpperCase() + ":"),
      root (driveRoot),
      link (getPrefix().folder.getChildFile ("dosdevices").getChildFile (name.toLowerCase()))
{
    // Wine finds its drives as links in the prefix, and looks at them afresh for every path.
    if (! root.createSymbolicLink (link, true))
        throw std::runtime_error ("Can't make the drive " + name.toStdString());
}

Drive::~Drive()
{
    link.deleteFile();
}

juce::String Drive::toWindowsPath (const juce::File& file) const
{
    const auto path = file == root ? juce::String() : file.getRelativePathFrom (root);
    return name + "\\" + path.replaceCharacter ('/', '\\');
}

juce::File getRoamingFolder()
{
    return getPrefix().getUserFolder().getChildFile ("AppData/Roaming");
}

juce::File getSystemFolder()
{
    return getPrefix().folder.getChildFile ("drive_c/windows/system32");
}

} // namespace morva::test::wine
