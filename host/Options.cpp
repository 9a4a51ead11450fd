/*
 * Turns the command line into an Options value in one pass from front to back. The parser eats the
 * argument list from its head, takes the values of options off the same list, and collects
 * whatever is no option as a path. The paths get their meaning once the list is empty, because it
 * depends on the job, so paths and options may be mixed in any order. Arguments that don't fit end
 * in a Failure whose text is written for the user.
 */
#include "host/Options.h"

#include "host/Failure.h"
#include "host/Files.h"

namespace morva::host
{
namespace
{

juce::String takeFirst (juce::StringArray& arguments)
{
    return arguments.strings.removeAndReturn (0);
}

// The option itself must be off the list already, so that its value is at the head. A word
// starting with two dashes counts as the next option rather than as a value, while a single dash
// is let through.
juce::String takeValueOf (const juce::String& option, juce::StringArray& arguments)
{
    if (arguments.isEmpty() || arguments[0].startsWith ("--"))
        throw Failure (option + " needs a value; see --help");

    return takeFirst (arguments);
}

Options::Setting parseSetting (const juce::String& text)
{
    if (! text.containsChar ('='))
        throw Failure ("--set takes NAME=VALUE, not " + text.quoted());

    // The split is at the first equals sign, so the value may contain more of them: "A=B=C" gives
    // the name "A" and the value "B=C", and "A=" gives an empty value.
    return { text.upToFirstOccurrenceOf ("=", false, false), text.fromFirstOccurrenceOf ("=", false, false) };
}

// Needs the final job, and needs to know whether a state is restored, so it has to run after the
// last argument was read.
void assignFiles (Options& options, const juce::StringArray& paths)
{
    const auto isRendering = options.job == Options::Job::render;

    // The defaults go in front of the settings from the command line, since settings are applied
    // in order. With --set Threshold=-6 the list becomes Threshold -1, PreGain 6, Threshold -6,
    // and the user's value comes last.
    if (paths.isEmpty())
    {
        // The generated programme is heard driven into the limiter, unless a saved state says how to limit it.
        if (! options.stateToRestore)
            options.settings.insert (options.settings.begin(), { { "Threshold", "-1" }, { "PreGain", "6" } });

        // The result lands beside the host's own executable, whatever the working directory is.
        if (isRendering)
            options.output = juce::File::getSpecialLocation (juce::File::currentExecutableFile)
                                 .getSiblingFile ("limited-programme.wav");
        // The input stays empty here, which is what stands for the generated programme.
        return;
    }

    // No paths at all was dealt with above, so a render needs exactly two here and the other jobs
    // exactly one. A lone input file without a job option is refused.
    if (paths.size() != (isRendering ? 2 : 1))
        throw Failure (isRendering ? "Give one input and one output file; see --help"
                                   : "Give one input file at most; see --help");

    options.input = toFile (paths[0]);

    // For a screenshot the output was already set from the option's value and must not be touched.
    if (isRendering)
        options.output = toFile (paths[1]);
}

} // namespace

// The 6 dB and -1 dB in the first line are the defaults that assignFiles puts in, so change both
// together.
const char* const Options::usage = R"(Usage:
  ./run                                 limit a generated programme, driven 6 dB into a threshold of -1 dB
  ./run IN.wav OUT.wav                  limit a mono or stereo file, compensating for the latency
  ./run --editor [IN.wav]               show the editor while the audio runs through it (without sound)
  ./run --screenshot FILE.png [IN.wav]  write a picture of the editor after 40 seconds of audio
  ./run --open-and-close [IN.wav]       open the editor, play a moment of audio through it and close it again
  ./run --no-audio [IN.wav]             prepare the plug-in for the file and play nothing, as when a project is
                                        opened and saved again

Options:
  --set NAME=VALUE       set a parameter, as in --set Threshold=-1 --set PreGain=6 --set ReleaseCurve=Smooth
  --plugin FILE          the library to load, in place of the built VST3
  --restore-state FILE   give the plug-in a state that --save-state wrote, before any --set
  --save-state FILE      write the plug-in's state at the end, once its history is up to date

The output is a 32-bit float WAV whatever the input, since the plug-in doesn't dither. Nothing is played aloud.
)";

Options Options::parse (juce::StringArray arguments)
{
    Options options;
    juce::StringArray paths;

    while (! arguments.isEmpty())
    {
        const auto argument = takeFirst (arguments);

        // Help returns before the checks at the end, so it works without --plugin. Arguments after
        // it aren't looked at, but a bad one before it still throws.
        if (argument == "--help" || argument == "-h")
        {
            options.job = Job::printUsage;
            return options;
        }

        // A job option matches only while the job is still the default one, so a second, as in
        // --editor --no-audio, falls through to the unexpected options. Repeated --set options add
        // up, whereas a repeated --plugin replaces the earlier one.
        if (argument == "--plugin")
            options.plugin = toFile (takeValueOf (argument, arguments));
        else if (argument == "--set")
            options.settings.push_back (parseSetting (takeValueOf (argument, arguments)));
        else if (argument == "--restore-state")
            options.stateToRestore = toFile (takeValueOf (argument, arguments));
        else if (argument == "--save-state")
            options.stateToSave = toFile (takeValueOf (argument, arguments));
        else if (argument == "--editor" && options.job == Job::render)
            options.job = Job::showEditor;
        else if (argument == "--open-and-close" && options.job == Job::render)
            options.job = Job::openAndClose;
        else if (argument == "--no-audio" && options.job == Job::render)
            options.job = Job::prepareOnly;
        else if (argument == "--screenshot" && options.job == Job::render)
        {
            // The picture's file is taken as the option's value, which leaves the paths free for
            // the input alone.
            options.job = Job::takeScreenshot;
            options.output = toFile (takeValueOf (argument, arguments));
        }
        else if (argument.startsWith ("-"))
            throw Failure ("Unexpected option " + argument + "; see --help");
        else
            paths.add (argument);
    }

    // A default-constructed file means that no library was named. Testing it after the loop lets
    // --plugin stand anywhere.
    if (options.plugin == juce::File())
        throw Failure ("Name the library to load with --plugin");

    assignFiles (options, paths);
    return options;
}

} // namespace morva::host
