#include "host/Files.h"

#include "host/Failure.h"

#if JUCE_WINDOWS
    #include <windows.h>
#else
    #include <climits>
    #include <sys/stat.h>
    #include <unistd.h>
#endif

#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <tuple>

namespace morva::host
{
namespace
{

#if ! JUCE_WINDOWS

// The one file part way through being written, as a signal handler may read it.
std::array<char, PATH_MAX> unfinishedPath {};
std::atomic<bool> isUnfinished { false };

void removeUnfinishedFile()
{
    if (isUnfinished.exchange (false))
        unlink (unfinishedPath.data());
}

void removeUnfinishedFileAndStop (int signal)
{
    removeUnfinishedFile();
    std::signal (signal, SIG_DFL);
    std::raise (signal);
}

#endif

/** Tells the handlers of the file for as long as this lives. */
class UnfinishedFile
{
public:
    UnfinishedFile() = default;

    ~UnfinishedFile()
    {
#if ! JUCE_WINDOWS
        isUnfinished = false;
#endif
    }

    void set ([[maybe_unused]] const juce::File& file)
    {
#if ! JUCE_WINDOWS
        // A path cut short would name another file.
        const auto path = file.getFullPathName();

        if (path.getNumBytesAsUTF8() < unfinishedPath.size())
        {
            path.copyToUTF8 (unfinishedPath.data(), unfinishedPath.size());
            isUnfinished = true;
        }
#endif
    }

    JUCE_DECLARE_NON_COPYABLE (UnfinishedFile)
};

#if JUCE_WINDOWS

std::optional<std::tuple<DWORD, DWORD, DWORD>> identify (const juce::File& file)
{
    const auto handle = CreateFileW (file.getFullPathName().toWideCharPointer(), 0,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                     FILE_FLAG_BACKUP_SEMANTICS, nullptr);

    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;

    BY_HANDLE_FILE_INFORMATION information {};
    const auto isKnown = GetFileInformationByHandle (handle, &information);
    CloseHandle (handle);

    if (! isKnown)
        return std::nullopt;

    return std::tuple (information.dwVolumeSerialNumber, information.nFileIndexHigh, information.nFileIndexLow);
}

#else

std::optional<std::tuple<dev_t, ino_t>> identify (const juce::File& file)
{
    struct stat status {};

    if (stat (file.getFullPathName().toRawUTF8(), &status) != 0)
        return std::nullopt;

    return std::tuple (status.st_dev, status.st_ino);
}

#endif

} // namespace

void removeUnfinishedFileOnExit()
{
#if ! JUCE_WINDOWS
    // As when a library gives up by calling exit().
    std::atexit (removeUnfinishedFile);

    // A signal that the program was started to ignore stays ignored, as Ctrl-C is by a job in the background.
    for (const auto signal : { SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE })
        if (std::signal (signal, removeUnfinishedFileAndStop) == SIG_IGN)
            std::signal (signal, SIG_IGN);
#endif

    // On Windows, the file is held open while it is written, and nothing else can remove it then.
}

void checkCanWrite (const juce::File& file)
{
    const auto folder = file.getParentDirectory();

    if (file.isDirectory() || ! folder.isDirectory() || ! folder.hasWriteAccess())
        throw Failure ("Can't write " + file.getFullPathName());
}

void writeWholeFile (const juce::File& file, const std::function<bool (std::unique_ptr<juce::OutputStream>)>& write)
{
    checkCanWrite (file);

    // Made first, so that it goes only once the temporary file has gone.
    UnfinishedFile unfinished;
    const juce::TemporaryFile temporary (file);
    unfinished.set (temporary.getFile());

    auto stream = temporary.getFile().createOutputStream();

    if (stream == nullptr || ! write (std::move (stream)) || ! temporary.overwriteTargetFileWithTemporary())
        throw Failure ("Can't write " + file.getFullPathName());
}

juce::MemoryBlock readWholeFile (const juce::File& file)
{
    juce::MemoryBlock content;

    if (! file.loadFileAsData (content))
        throw Failure ("Can't read " + file.getFullPathName());

    return content;
}

bool isSameFile (const juce::File& first, const juce::File& second)
{
    const auto identity = identify (first);
    return identity.has_value() && identity == identify (second);
}

} // namespace morva::host
