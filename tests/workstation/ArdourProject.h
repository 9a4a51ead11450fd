#pragma once

#include "tests/support/Signals.h"

#include <map>
#include <ostream>

namespace morva::test
{

/** One of the delivered libraries, and how Ardour names and scans its format. */
struct PluginFormat
{
    const char* name;
    const char* library;
    const char* scanner;
    const char* pathVariable;
    const char* ardourType;
};

inline void PrintTo (const PluginFormat& format, std::ostream* stream)
{
    *stream << format.name;
}

/** A project of Ardour's with one stereo track and the limiter on it, made, saved and exported by Ardour's own
    command-line programs without a display, in a folder of the scratch home. Whatever fails throws, with what the
    program said. */
class ArdourProject
{
public:
    explicit ArdourProject (const PluginFormat&);

    /** Runs Ardour's scanner on the library, as Ardour does before it offers a plug-in. */
    void scan();

    /** Makes and saves the project, with the plug-in's parameters at these normalised values and a region as long
        as `numSamples` that reads one stereo file. */
    void create (double sampleRate, int numSamples, const std::map<juce::String, float>& normalisedValues);

    /** Puts this audio in the region's file, and has a fresh run of Ardour load the project and export its mix. */
    Audio exportWith (const Audio& source);

private:
    juce::String run (const juce::StringArray& programAndArguments, const juce::File& workingFolder = {}) const;
    void placeRegion();

    const PluginFormat format;
    const juce::File pluginFolder, projectFolder, sourceFile, exportFile;
    double sampleRate = 0.0;
    int numSamples = 0;
};

} // namespace morva::test
