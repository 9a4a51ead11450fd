#pragma once

#include <juce_core/juce_core.h>

namespace morva
{

/** One of the formats that a FileChooserWindow offers. */
struct FileFormatEntry
{
    /** Each extension may be given with or without its dot. A format without any takes every file. */
    FileFormatEntry (const juce::String& formatName, const juce::StringArray& formatExtensions);

    /** The file itself if it has one of the extensions, in the same letter case; otherwise with the first appended. */
    juce::File withMatchingExtension (const juce::File&) const;

    juce::StringArray extensions; // Each with its dot.
    juce::String name;
    juce::WildcardFileFilter filter;
};

} // namespace morva
