#include "host/Files.h"

#include "host/Failure.h"

#if JUCE_WINDOWS
    #include <windows.h>
#else
    #include <climits>
    #include <fcntl.h>
    #include <sys/stat.h>
    #include <unistd.h>
#endif

#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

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

/** The path as the system is to read it. JUCE spells a drive's root "D:", which Windows reads as the current folder on
    drive D, so a folder or a path that the host opens itself goes through here on its way to Windows, whether the host
    or JUCE hands it on. */
juce::File toSystemPath (const juce::File& file)
{
#if JUCE_WINDOWS
    if (const auto path = file.getFullPathName(); path.length() == 2 && path[1] == ':')
        return juce::File::createFileWithoutCheckingPath (path + "\\");
#endif

    return file;
}

#if JUCE_WINDOWS

std::wstring toWide (const juce::File& file)
{
    return toSystemPath (file).getFullPathName().toWideCharPointer();
}

/** The text that a Windows call writes into a buffer as long as the longest path. The call returns the length that it
    wrote; empty where it failed or the text wouldn't fit. */
template <typename WindowsCall>
juce::String readText (WindowsCall&& call)
{
    std::vector<wchar_t> buffer (32768);
    const auto length = (size_t) call (buffer.data(), (DWORD) buffer.size());
    return length > 0 && length < buffer.size() ? juce::String (buffer.data(), length) : juce::String();
}

/** A handle for asking about whatever stands at a path, which neither reads nor writes it. */
class QueryHandle
{
public:
    explicit QueryHandle (const juce::File& file)
        : handle (CreateFileW (toWide (file).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr))
    {
    }

    ~QueryHandle()
    {
        if (isOpen())
            CloseHandle (handle);
    }

    bool isOpen() const { return handle != INVALID_HANDLE_VALUE; }

    const HANDLE handle;

    JUCE_DECLARE_NON_COPYABLE (QueryHandle)
};

std::optional<std::tuple<DWORD, DWORD, DWORD>> identify (const juce::File& file)
{
    const QueryHandle query (file);
    BY_HANDLE_FILE_INFORMATION information {};

    if (! query.isOpen() || ! GetFileInformationByHandle (query.handle, &information))
        return std::nullopt;

    return std::tuple (information.dwVolumeSerialNumber, information.nFileIndexHigh, information.nFileIndexLow);
}

/** Windows' own reading of a path: whole, from the current folder, with the dots and spaces that end a name dropped.
    Empty where it can't be read. */
juce::String readAsWindowsDoes (const juce::String& path)
{
    return readText ([&] (wchar_t* text, DWORD size)
                     { return GetFullPathNameW (path.toWideCharPointer(), size, text, nullptr); });
}

constexpr auto devicePrefix = "\\\\.\\";

/** Whether Windows takes the name for a device in whatever folder it stands, as it may "CON" or "COM1.wav": the full
    path that it makes of such a name is the device's, \\.\CON. */
bool isReservedForADevice (const juce::File& file)
{
    const auto path = toSystemPath (file).getFullPathName();
    return readAsWindowsDoes (path).startsWith (devicePrefix) && ! path.startsWith (devicePrefix);
}

/** Windows' current folder on a drive: the program's own where it is on that drive, else the one that the command
    interpreter left for the drive in its variable "=D:", else the drive's root. */
juce::String findCurrentFolderOn (juce::juce_wchar drive)
{
    const auto root = juce::String::charToString (drive).toUpperCase() + ":";
    const auto current = juce::File::getCurrentWorkingDirectory().getFullPathName();

    if (current.startsWithIgnoreCase (root))
        return current;

    const auto folder = readText ([&] (wchar_t* text, DWORD size)
                                  { return GetEnvironmentVariableW (("=" + root).toWideCharPointer(), text, size); });

    return folder.startsWithIgnoreCase (root + "\\") ? folder : root;
}

const char* describeOtherThanAFile (const juce::File& file)
{
    // The console can't be opened just to be asked what it is, but its full path tells.
    if (isReservedForADevice (file))
        return "is a device, not a file";

    const QueryHandle query (file);

    if (! query.isOpen())
    {
        const auto attributes = GetFileAttributesW (toWide (file).c_str());
        const auto isLink = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
        return isLink ? "is a link that leads to no file" : nullptr;
    }

    switch (GetFileType (query.handle))
    {
        case FILE_TYPE_DISK:
            break;
        case FILE_TYPE_CHAR:
            return "is a device, not a file";
        case FILE_TYPE_PIPE:
            return "is a named pipe, not a file";
        default:
            return "is not a file";
    }

    BY_HANDLE_FILE_INFORMATION information {};
    const auto isFolder = GetFileInformationByHandle (query.handle, &information)
                       && (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    return isFolder ? "is a folder, not a file" : nullptr;
}

std::optional<juce::File> findRealPath (const juce::File& file)
{
    const QueryHandle query (file);

    if (! query.isOpen())
        return std::nullopt;

    // Usually in the long form: "\\?\C:\…", or "\\?\UNC\server\…" for a share.
    const auto found = readText (
        [&] (wchar_t* text, DWORD size)
        { return GetFinalPathNameByHandleW (query.handle, text, size, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS); });

    if (found.isEmpty())
        return std::nullopt;

    if (found.startsWith ("\\\\?\\UNC\\"))
        return juce::File ("\\\\" + found.substring (8));

    if (found.startsWith ("\\\\?\\"))
        return juce::File (found.substring (4));

    return juce::File (found);
}

// Windows keeps no separate record of a folder's entries to sync.
void syncFolder (const juce::File&) {}

#else

std::optional<std::tuple<dev_t, ino_t>> identify (const juce::File& file)
{
    struct stat status {};

    if (stat (file.getFullPathName().toRawUTF8(), &status) != 0)
        return std::nullopt;

    return std::tuple (status.st_dev, status.st_ino);
}

const char* describeOtherThanAFile (const juce::File& file)
{
    const auto* path = file.getFullPathName().toRawUTF8();
    struct stat status {};

    if (stat (path, &status) != 0)
        return lstat (path, &status) == 0 ? "is a link that leads to no file" : nullptr;

    if (S_ISREG (status.st_mode))
        return nullptr;

    if (S_ISDIR (status.st_mode))
        return "is a folder, not a file";

    if (S_ISFIFO (status.st_mode))
        return "is a named pipe, not a file";

    if (S_ISCHR (status.st_mode) || S_ISBLK (status.st_mode))
        return "is a device, not a file";

    return "is not a file";
}

std::optional<juce::File> findRealPath (const juce::File& file)
{
    const std::unique_ptr<char, decltype (&std::free)> path (realpath (file.getFullPathName().toRawUTF8(), nullptr),
                                                             &std::free);

    if (path == nullptr)
        return std::nullopt;

    return juce::File (juce::String::fromUTF8 (path.get()));
}

/** Makes a file's new name last, as syncing the file made its content last. */
void syncFolder (const juce::File& folder)
{
    if (const auto descriptor = open (folder.getFullPathName().toRawUTF8(), O_RDONLY | O_DIRECTORY); descriptor >= 0)
    {
        fsync (descriptor);
        close (descriptor);
    }
}

#endif

/** Hands everything on to the file, and keeps a failure to the end, whether or not the writer reports it.
    It writes through an unbuffered FileOutputStream, since a buffered one forgets a failure to write out its buffer
    when it is flushed or moved. */
class CheckedStream final : public juce::OutputStream
{
public:
    CheckedStream (juce::OutputStream& fileToWrite, bool& failed) : file (fileToWrite), hasFailed (failed) {}

    void flush() override { file.flush(); }
    juce::int64 getPosition() override { return file.getPosition(); }
    bool setPosition (juce::int64 position) override { return check (file.setPosition (position)); }

    bool write (const void* data, size_t numBytes) override
    {
        const auto start = file.getPosition();

        if (file.write (data, numBytes))
            return true;

        // The disk took only part of it. The rest is tried again, and fails with the reason if it fails again.
        const auto done = (size_t) (file.getPosition() - start);
        const auto isRestWritten =
            done > 0 && done < numBytes && file.write (juce::addBytesToPointer (data, done), numBytes - done);
        return check (isRestWritten);
    }

    bool writeRepeatedByte (juce::uint8 byte, size_t numBytes) override
    {
        return check (file.writeRepeatedByte (byte, numBytes));
    }

private:
    bool check (bool isDone)
    {
        hasFailed = hasFailed || ! isDone;
        return isDone;
    }

    juce::OutputStream& file;
    bool& hasFailed;
};

/** Writes the file and syncs it to the disk. Throws a Failure naming the file that it is to become unless the disk
    holds all of it. */
void writeAndSync (const juce::File& file, const std::function<bool (std::unique_ptr<juce::OutputStream>)>& write,
                   const juce::File& destination)
{
    juce::FileOutputStream stream (file, 0);
    auto hasFailed = stream.failedToOpen();
    const auto isWritten = ! hasFailed && write (std::make_unique<CheckedStream> (stream, hasFailed));

    if (isWritten && ! hasFailed)
        stream.flush();

    if (const auto status = stream.getStatus(); ! isWritten || hasFailed || status.failed())
        throw Failure ("Can't write " + destination.getFullPathName()
                       + (status.failed() ? ": " + status.getErrorMessage().trim() : juce::String()));
}

juce::String capitalise (const juce::String& text)
{
    return text.substring (0, 1).toUpperCase() + text.substring (1);
}

} // namespace

void prepareToWriteFiles()
{
#if ! JUCE_WINDOWS
    // As when a library gives up by calling exit().
    std::atexit (removeUnfinishedFile);

    // A signal that the program was started to ignore stays ignored, as Ctrl-C is by a job in the background.
    for (const auto signal : { SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE })
        if (std::signal (signal, removeUnfinishedFileAndStop) == SIG_IGN)
            std::signal (signal, SIG_IGN);

    // A file that outgrows the limit on the size of files then fails to be written, as on a full disk.
    std::signal (SIGXFSZ, SIG_IGN);
#endif

    // On Windows, the file is held open while it is written, and nothing else can remove it then.
}

void checkIsFileIfThere (const juce::File& file, const juce::String& role)
{
    if (const auto* description = describeOtherThanAFile (file))
        throw Failure (capitalise (role) + " " + file.getFullPathName() + " " + description);
}

juce::File toFile (const juce::String& typed)
{
#if JUCE_WINDOWS
    // JUCE would take "D:name" for a whole path, where Windows reads it from the current folder of drive D.
    const auto isFromADrivesFolder = typed.length() > 2 && juce::CharacterFunctions::isLetter (typed[0])
                                  && typed[1] == ':' && typed[2] != '\\' && typed[2] != '/';
    const auto path = isFromADrivesFolder ? findCurrentFolderOn (typed[0]) + "\\" + typed.substring (2) : typed;

    // Windows writes "out.wav." as "out.wav", so the name that it gives is the name to compare. A device's name becomes
    // a path of the device's own, which JUCE can't hold, so such a name is kept as it is typed.
    if (const auto full = readAsWindowsDoes (path); full.isNotEmpty() && ! full.startsWith (devicePrefix))
        return juce::File (full);

    return juce::File::getCurrentWorkingDirectory().getChildFile (path);
#else
    return juce::File::getCurrentWorkingDirectory().getChildFile (typed);
#endif
}

juce::File followLinks (const juce::File& file)
{
    if (const auto real = findRealPath (file))
        return *real;

    if (const auto folder = findRealPath (file.getParentDirectory()))
        return folder->getChildFile (file.getFileName());

    return file;
}

bool isLink (const juce::File& file)
{
    const auto place = followLinks (file.getParentDirectory()).getChildFile (file.getFileName());
    return followLinks (file) != place;
}

void checkCanWrite (const juce::File& path)
{
    const auto file = followLinks (path);
    const auto folder = toSystemPath (file.getParentDirectory());

    if (file.isDirectory() || ! folder.isDirectory() || ! folder.hasWriteAccess())
        throw Failure ("Can't write " + path.getFullPathName());

    if (file.exists() && ! file.hasWriteAccess())
        throw Failure ("Can't write " + path.getFullPathName() + ": it is read-only");

#if JUCE_WINDOWS
    // After a colon, a name is that of a stream within another file.
    if (file.getFileName().containsChar (':'))
        throw Failure ("Can't write " + path.getFullPathName() + ": a file's name can't hold a colon");
#endif
}

void writeWholeFile (const juce::File& path, const std::function<bool (std::unique_ptr<juce::OutputStream>)>& write)
{
    // Beside the file that a link leads to, so that the link stays and the file takes the new content.
    checkCanWrite (path);
    const auto file = followLinks (path);

    // Made first, so that it goes only once the temporary file has gone.
    UnfinishedFile unfinished;
    const juce::TemporaryFile temporary (file);
    unfinished.set (temporary.getFile());

    writeAndSync (temporary.getFile(), write, path);

    if (! temporary.overwriteTargetFileWithTemporary())
        throw Failure ("Can't write " + path.getFullPathName());

    syncFolder (file.getParentDirectory());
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

bool isWithin (const juce::File& file, const juce::File& folder)
{
    const auto folderIdentity = identify (folder);

    if (! folderIdentity.has_value())
        return false;

    // Up through the folders that really hold it, whatever links its path takes.
    for (auto place = followLinks (file);;)
    {
        if (identify (place) == folderIdentity)
            return true;

        const auto parent = place.getParentDirectory();

        if (parent.getFullPathName().length() >= place.getFullPathName().length())
            return false;

        place = parent;
    }
}

} // namespace morva::host
