/*
 * Normalises a format's extensions once, on construction, so that the wildcard filter and the
 * extension check work from one dotted list.
 */
#include "dormant/interface/chooser/FileFormatEntry.h"

namespace morva
{
namespace
{

juce::StringArray withDots (juce::StringArray extensions)
{
    extensions.removeEmptyStrings();

    for (auto& extension : extensions)
        if (! extension.startsWithChar ('.'))
            extension = "." + extension;

    return extensions;
}

} // namespace

// `filter` reads `extensions`, which must therefore stay declared before it. "wav" and ".aif" give
// "*.wav;*.aif", and no extensions give "*".
FileFormatEntry::FileFormatEntry (const juce::String& formatName, const juce::StringArray& formatExtensions)
    : extensions (withDots (formatExtensions)),
      name (formatName),
      filter ("*" + extensions.joinIntoString (";*"), "*", formatName)
{
}

juce::File FileFormatEntry::withMatchingExtension (const juce::File& file) const
{
    if (extensions.isEmpty() || extensions.contains (file.getFileExtension()))
        return file;

    // Appends and does not replace: "a.txt" becomes "a.txt.wav".
    return file.getFullPathName() + extensions[0];
}

} // namespace morva
