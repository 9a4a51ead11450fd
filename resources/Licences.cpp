/*
 * Supplies the credit line and the embedded licence text, unwrapped for display.
 */
#include "resources/Licences.h"

#include "EmbeddedLicences.h"

namespace morva
{

juce::String getThirdPartyCredit()
{
    return "Built with JUCE, VST3 SDK, FST,\nBoost, KISS FFT and Open Sans";
}

juce::String getThirdPartyLicences()
{
    const auto file =
        juce::String::fromUTF8 (EmbeddedLicences::ThirdPartyLicences_txt, EmbeddedLicences::ThirdPartyLicences_txtSize);

    juce::String text;

    // The lines "a", "b", "" and "c" become "a b ", a blank line and "c ".
    for (const auto& line : juce::StringArray::fromLines (file.trimEnd()))
        text << (line.isEmpty() ? "\n\n" : line + " ");

    return text;
}

} // namespace morva
