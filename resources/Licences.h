#pragma once

#include <juce_core/juce_core.h>

namespace morva
{

/** Two short lines that name the third-party code in every build. */
juce::String getThirdPartyCredit();

/** The text of ThirdPartyLicences.txt, with each paragraph on one line so that a text box can wrap it. */
juce::String getThirdPartyLicences();

} // namespace morva
