#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace morva::host
{

/** What the command line asks for. */
struct Options
{
    enum class Job
    {
        render,
        showEditor,
        takeScreenshot,
        openAndClose,
        prepareOnly,
        printUsage
    };

    struct Setting
    {
        juce::String parameter, value;
    };

    static const char* const usage;

    /** Throws a Failure for arguments that make no sense. */
    static Options parse (juce::StringArray arguments);

    Job job = Job::render;
    juce::File plugin;

    /** Without one, the generated programme plays. */
    std::optional<juce::File> input;

    /** The WAV file or the picture. */
    juce::File output;

    /** To be applied in this order. */
    std::vector<Setting> settings;

    /** A state in the format's own wrapping, as a project holds it: read before the settings are applied, and
        written at the end. */
    std::optional<juce::File> stateToRestore, stateToSave;
};

} // namespace morva::host
