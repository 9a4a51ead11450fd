/*
 * Checks that JUCE's application data folder lies inside the scratch home, which must be set up
 * beforehand.
 */
#include "tests/support/ScratchHome.h"

#include <gtest/gtest.h>

namespace morva::test
{

TEST (TestEnvironment, ApplicationDataIsInTheScratchHome)
{
    const auto folder = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);
    EXPECT_TRUE (folder.isAChildOf (ScratchHome::getFolder()));
}

} // namespace morva::test
