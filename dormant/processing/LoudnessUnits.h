#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <string>

namespace morva
{

/** The units in which a meter's values are labelled. Kind 1 is the LKFS family and kind 2 the Leq(m) family;
    any other is LUFS. */
struct LoudnessUnits
{
    juce::String getAbsoluteUnitText() const;
    juce::String getRelativeUnitText() const;

    static juce::String getRmsUnitText();
    static juce::String getTruePeakUnitText();

    std::string name = "EBU R 128";
    uint32_t absoluteKind = 0;
    uint32_t relativeKind = 0;
};

} // namespace morva
