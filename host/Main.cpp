/*
 * Runs one job with a plug-in over a track, from the command line to the exit code. main hands the
 * parsed options to run, which checks the files, opens the track, loads the plug-in, restores a
 * state, applies the settings, prepares, and then renders to WAV, shows the editor or takes its
 * picture. That order matters: a later step builds on, or overrides, what an earlier one set.
 * Failures travel as exceptions to main, which prints them. The waits here run JUCE's message
 * loop, so that windows and messages stay alive meanwhile.
 */
#include "host/EditorWindow.h"
#include "host/Display.h"
#include "host/Failure.h"
#include "host/Files.h"
#include "host/JuceLog.h"
#include "host/Options.h"
#include "host/Player.h"
#include "host/Programme.h"
#include "host/TruePeakMeter.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <iostream>

namespace morva::host
{
namespace
{

constexpr double shortProgrammeSeconds = 10.0;
// Longer than the 40.2 seconds at which takeScreenshot takes its picture, so that the generated
// programme is still playing then.
constexpr double longProgrammeSeconds = 44.0;

// JUCE keeps only a plain pointer to the current logger, so the destructor has to take it back
// before the object goes.
class FaultsOnlyLogger final : public juce::Logger
{
public:
    FaultsOnlyLogger() { setCurrentLogger (this); }
    ~FaultsOnlyLogger() override { setCurrentLogger (nullptr); }

private:
    void logMessage (const juce::String& line) override
    {
        if (reportsFault (line))
            std::cerr << line << std::endl;
    }
};

/** Prints every tenth of a long track, on one line. */
class Progress
{
public:
    explicit Progress (const Track& track)
        : total (track.length),
          isLong ((double) track.length > longTrackSeconds * track.sampleRate)
    {
    }

    // Whole-number division finds the tenths before and after the block. With a total of 1000,
    // going from 90 to 110 samples takes the tenths from 0 to 1 and prints "10% ". A block that
    // crosses several tenths prints just the last, and the final one, "100%", ends the line.
    void advance (int numSamples)
    {
        const auto tenthsBefore = 10 * done / total;
        done += numSamples;

        if (const auto tenths = 10 * done / total; isLong && tenths > tenthsBefore)
            std::cout << 10 * tenths << (done < total ? "% " : "%\n") << std::flush;
    }

private:
    // At 48000 Hz, a track has to exceed 1,440,000 samples to show its progress.
    static constexpr double longTrackSeconds = 30.0;

    const juce::int64 total;
    const bool isLong;
    juce::int64 done = 0;
};

// Returns false where no writer could be made, or where a block or the final flush failed, for
// writeWholeFile to judge. The writer is deleted on return, and the stream with it.
bool renderAsWav (HostedPlugin& plugin, const Track& track, std::unique_ptr<juce::OutputStream> stream,
                  const BlockCallback& onOutput)
{
    constexpr int floatBits = 32;
    // Passes the bare pointer, since JUCE takes the stream over only when it succeeds. Where it
    // returns null, the unique_ptr still owns the stream and deletes it.
    const std::unique_ptr<juce::AudioFormatWriter> writer (juce::WavAudioFormat().createWriterFor (
        stream.get(), track.sampleRate, (unsigned) track.numChannels, floatBits, {}, 0));

    if (writer == nullptr)
        return false;

    stream.release(); // The writer owns it now.
    auto isWhole = true;

    render (plugin, track,
            [&] (const juce::AudioBuffer<float>& block)
            {
                // After the first failed write no more are tried, though the rendering runs on to
                // its end and the callback still gets each block.
                isWhole = isWhole && writer->writeFromAudioSampleBuffer (block, 0, block.getNumSamples());
                onOutput (block);
            });

    return isWhole && writer->flush();
}

void renderToFile (HostedPlugin& plugin, const Track& track, const juce::File& file)
{
    TruePeakMeter inputMeter (track.numChannels), outputMeter (track.numChannels);
    Progress progress (track);

    // A copy of the track whose read also feeds the input meter, so that the input is measured as
    // the renderer reads it, without a second pass.
    auto metered = track;
    metered.read = [&] (juce::AudioBuffer<float>& block, juce::int64 position)
    {
        track.read (block, position);
        inputMeter.process (block);
    };

    const auto onOutput = [&] (const juce::AudioBuffer<float>& block)
    {
        outputMeter.process (block);
        progress.advance (block.getNumSamples());
    };

    writeWholeFile (file, [&] (auto stream) { return renderAsWav (plugin, metered, std::move (stream), onOutput); });

    // The meters and the latency are read after the whole track has gone through. At 48000 Hz, 480
    // samples of latency print as 10.0 ms.
    const auto latency = plugin.getLatencySamples();

    std::cout << "Settings:          threshold " << plugin.getParameterText ("Threshold") << ", pre-gain "
              << plugin.getParameterText ("PreGain") << "\n"
              << "Input true peak:   " << juce::String::formatted ("%+.2f dBTP\n", inputMeter.finish())
              << "Output true peak:  " << juce::String::formatted ("%+.2f dBTP\n", outputMeter.finish())
              << "Latency:           " << latency << " samples (" << juce::String (1000 * latency / track.sampleRate, 1)
              << " ms), compensated\n"
              << "Output:            " << file.getFullPathName() << std::endl;
}

// Has to be called on the message thread. The condition is tested between slices of 20 ms, so the
// loop may run on for about one slice after it turns false. JUCE offers runDispatchLoopUntil only
// where JUCE_MODAL_LOOPS_PERMITTED is set.
void runMessageLoopWhile (const std::function<bool()>& condition)
{
    constexpr int intervalMs = 20;

    while (condition())
        juce::MessageManager::getInstance()->runDispatchLoopUntil (intervalMs);
}

void showEditor (HostedPlugin& plugin, const Track& track)
{
    const EditorWindow window (plugin);
    // Declared after the window, so it is destroyed before it.
    const Player player (plugin, track);

    runMessageLoopWhile ([&] { return window.isVisible(); });
}

void takeScreenshot (HostedPlugin& plugin, const Track& track, const juce::File& file)
{
    // The last seconds play at their own pace, so that the meters and the held read-outs look as they do in use.
    constexpr double fastForwardSeconds = 37.0, pictureSeconds = 40.2;

    const EditorWindow window (plugin);
    // Leaves 40.2 - 37.0 = 3.2 seconds at normal pace before the picture.
    const Player player (plugin, track, {}, fastForwardSeconds);

    runMessageLoopWhile ([&] { return player.getSecondsPlayed() < pictureSeconds; });

    const auto picture = window.takeScreenshot();
    writeWholeFile (file, [&] (auto stream) { return juce::PNGImageFormat().writeImageToStream (picture, *stream); });
    std::cout << "Picture:           " << file.getFullPathName() << std::endl;
}

void openAndClose (HostedPlugin& plugin, const Track& track)
{
    constexpr double secondsToPlay = 0.25;

    const EditorWindow window (plugin);
    const Player player (plugin, track);

    // Counts seconds played rather than time on the clock, so that audio has run before the player
    // and the window are torn down.
    runMessageLoopWhile ([&] { return player.getSecondsPlayed() < secondsToPlay; });
}

/** Waits for the history worker to catch up with the audio, as far as the state shows it. */
void saveSettledState (HostedPlugin& plugin, const juce::File& file)
{
    constexpr int intervalMs = 50;
    constexpr double patienceSeconds = 10.0;

    auto state = plugin.saveState();
    const auto giveUp = juce::Time::getMillisecondCounterHiRes() + 1000.0 * patienceSeconds;

    // Stops once two saves in a row are equal: with saves A, B, B it ends after the second round.
    // The empty first `previous` forces at least one round for any state that isn't empty. When
    // the patience runs out, the latest state is written all the same, without an error.
    for (auto previous = juce::MemoryBlock(); state != previous && juce::Time::getMillisecondCounterHiRes() < giveUp;)
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (intervalMs);
        // The new state is saved first; the exchange then stores it and hands back the one before.
        previous = std::exchange (state, plugin.saveState());
    }

    writeWholeFile (file, [&] (auto stream) { return stream->write (state.getData(), state.getSize()); });
}

Track openTrack (const Options& options)
{
    if (options.input)
        return Track::fromFile (*options.input);

    const auto isWatched = options.job == Options::Job::showEditor || options.job == Options::Job::takeScreenshot;
    return generateProgramme (isWatched ? longProgrammeSeconds : shortProgrammeSeconds);
}

/** A file, and what it is to the user, such as "the input". */
struct NamedFile
{
    juce::File file;
    // Not owned. The roles are string literals, so copies of the struct stay valid.
    const char* role;
};

/** The extensions of other formats: the output is a WAV file, whatever its name. */
constexpr auto otherAudioExtensions = "aac;ac3;aif;aifc;aiff;alac;amr;ape;au;caf;dsf;flac;m4a;m4b;mka;mp2;mp3;mp4;"
                                      "mpc;oga;ogg;opus;snd;tta;w64;webm;wma;wv";

/** Throws a Failure where writing the file would replace one that is to stay, or write into a folder that is to stay:
    by name, for a file that is yet to be written, and by whatever spellings and links lead there. */
void checkIsNotOver (const juce::File& file, const NamedFile& kept)
{
    const auto what = juce::String (kept.role) + " " + kept.file.getFullPathName();

    if (file == kept.file)
        throw Failure ("Won't write over " + what);

    // Comparing the followed paths also covers a file that doesn't exist yet, for which isSameFile
    // is never true.
    if (followLinks (file) == followLinks (kept.file) || isSameFile (file, kept.file))
    {
        const auto name = file.getFullPathName();
        const auto isFileALink = isLink (file);

        // Where both names are links, or neither is, "leads to" wouldn't tell them apart. Where
        // only the file to write is a link, say out.wav to in.wav, the message says that in.wav is
        // what out.wav leads to.
        if (isLink (kept.file) == isFileALink)
            throw Failure ("Won't write over " + what + ": " + name + " is the same file");

        throw Failure ("Won't write over " + what
                       + (isFileALink ? ", which " + name + " leads to" : ", which leads to " + name));
    }

    // A kept folder is such as a VST3 bundle, where a new file inside would change the plug-in.
    if (kept.file.isDirectory() && isWithin (file, kept.file))
        throw Failure ("Won't write into " + what + ", which holds " + file.getFullPathName());
}

void checkFileToWrite (const NamedFile& toWrite, const std::vector<NamedFile>& filesToKeep)
{
    checkIsFileIfThere (toWrite.file, toWrite.role);
    checkCanWrite (toWrite.file);

    for (const auto& kept : filesToKeep)
        checkIsNotOver (toWrite.file, kept);
}

/** Finds, before any work, whatever would keep a file from being read or written, or would have a file written over
    one that is read or into the plug-in. */
void checkFiles (const Options& options)
{
    const auto writesOutput = options.job == Options::Job::render || options.job == Options::Job::takeScreenshot;
    const NamedFile output { options.output, options.job == Options::Job::render ? "the output" : "the picture" };

    // Checks the end of a link too, since that is the file that gets the WAV data: out.wav leading
    // to song.mp3 is refused. A name without an extension passes.
    if (options.job == Options::Job::render)
        for (const auto& name : { options.output, followLinks (options.output) })
            if (name.hasFileExtension (otherAudioExtensions))
                throw Failure ("The output is a WAV file, so name it .wav rather than " + name.getFileExtension());

    if (options.input)
        checkIsFileIfThere (*options.input, "the input");

    if (options.stateToRestore)
        checkIsFileIfThere (*options.stateToRestore, "the state to restore");

    // The library that is loaded may be a link to a file anywhere, even in another bundle.
    std::vector<NamedFile> filesToKeep { { findBundle (options.plugin), "the plug-in" },
                                         { findBundle (followLinks (findLibrary (options.plugin))), "the plug-in" } };

    if (options.input)
        filesToKeep.push_back ({ *options.input, "the input" });

    // A state may be saved over the one that it was restored from, which is read before anything is written, but not
    // over the output, which it would replace.
    if (options.stateToSave)
    {
        // A copy, so that the output counts as kept for the state alone and isn't later compared
        // with itself.
        auto keptFromState = filesToKeep;

        if (writesOutput)
            keptFromState.push_back (output);

        checkFileToWrite ({ *options.stateToSave, "the state to save" }, keptFromState);
    }

    // Has to come after the check of the state to save, which may go over this file; the output
    // may not.
    if (options.stateToRestore)
        filesToKeep.push_back ({ *options.stateToRestore, "the state to restore" });

    if (writesOutput)
        checkFileToWrite (output, filesToKeep);
}

void run (const Options& options)
{
    if (options.job == Options::Job::printUsage)
    {
        std::cout << Options::usage;
        return;
    }

    checkFiles (options);

    // These two jobs open no EditorWindow; the three others do.
    if (options.job == Options::Job::render || options.job == Options::Job::prepareOnly)
        keepOffTheDisplay();

    const auto track = openTrack (options);
    HostedPlugin plugin (options.plugin);

    // Comes before the settings, so that they override the restored values. The file is read in
    // full here, before saveSettledState might replace it.
    if (options.stateToRestore)
        plugin.restoreState (readWholeFile (*options.stateToRestore));

    // A refused value throws, which ends the run before any audio is processed or file written.
    for (const auto& [parameter, value] : options.settings)
        plugin.setParameter (parameter, value);

    plugin.prepare (track.sampleRate, track.numChannels);
    idle (plugin);

    // The job prepareOnly matches no branch and goes straight on to saving the state.
    if (options.job == Options::Job::showEditor)
        showEditor (plugin, track);
    else if (options.job == Options::Job::takeScreenshot)
        takeScreenshot (plugin, track, options.output);
    else if (options.job == Options::Job::openAndClose)
        openAndClose (plugin, track);
    else if (options.job == Options::Job::render)
        renderToFile (plugin, track, options.output);

    // Last, so that the state holds what the job changed, such as settings moved in the editor.
    if (options.stateToSave)
        saveSettledState (plugin, *options.stateToSave);
}

} // namespace
} // namespace morva::host

int main (int argc, char** argv)
{
    morva::host::prepareToWriteFiles();
    // Built before JUCE starts and destroyed after it shuts down, so that faults logged during
    // either are still printed.
    morva::host::FaultsOnlyLogger logger;
    const juce::ScopedJuceInitialiser_GUI juceInitialiser;
    juce::StringArray arguments;

    for (int i = 1; i < argc; ++i)
        arguments.add (juce::String::fromUTF8 (argv[i]));

    try
    {
        // Parsing is inside the try, so that a bad command line is reported like any other
        // failure. The plug-in lives within run, and is gone before JUCE shuts down, even after an
        // exception.
        morva::host::run (morva::host::Options::parse (arguments));
        return EXIT_SUCCESS;
    }
    catch (const std::exception& failure)
    {
        std::cerr << "Error: " << failure.what() << std::endl;
        return EXIT_FAILURE;
    }
}
