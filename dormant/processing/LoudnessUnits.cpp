/*
 * Picks the label texts for a meter's values. The absolute and the relative kind are chosen
 * separately, so whoever sets one must set the other to keep both labels in one family.
 */
#include "dormant/processing/LoudnessUnits.h"

namespace morva
{

juce::String LoudnessUnits::getAbsoluteUnitText() const
{
    switch (absoluteKind)
    {
        case 1: return "LKFS";
        case 2: return "DBFSLEQM";
        default: return "LUFS";
    }
}

juce::String LoudnessUnits::getRelativeUnitText() const
{
    switch (relativeKind)
    {
        case 1: return "LK";
        case 2: return "DBLEQM";
        default: return "LU";
    }
}

juce::String LoudnessUnits::getRmsUnitText()
{
    return "dbFS";
}

juce::String LoudnessUnits::getTruePeakUnitText()
{
    return "dbTP";
}

} // namespace morva
