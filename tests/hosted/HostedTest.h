#pragma once

#include "host/Render.h"
#include "tests/support/Signals.h"

#include <gtest/gtest.h>

namespace morva::test
{

enum class Format
{
    vst3,
    vst2
};

inline const auto bothFormats = testing::Values (Format::vst3, Format::vst2);

void PrintTo (Format, std::ostream*);

/** The delivered library: a bundle for VST3, a file for VST2. */
juce::File getLibrary (Format);

/** What the prepared plug-in makes of the input, compensated for the latency that it reports. */
Audio render (host::HostedPlugin&, const Audio& input, const std::vector<int>& blockLengths = {});

/** A test that runs once for each format, with a fresh instance of the delivered library:
    `INSTANTIATE_TEST_SUITE_P (, MyTest, bothFormats, testing::PrintToStringParamName());` */
class HostedTest : public testing::TestWithParam<Format>
{
protected:
    host::HostedPlugin plugin { getLibrary (GetParam()) };
};

} // namespace morva::test
