#pragma once

#include "tests/support/Signals.h"

namespace morva::test
{

/** Converts to `ratio` times the rate with libsoxr, at its best quality and with a pass band of 99%.
    The result is aligned with the input. It shares no code with the plug-in, which is what makes it a fair judge. */
Audio resample (const Audio&, double ratio);

/** The same, handed over piece by piece, with the range that each piece has in its channel of the result. */
using ResampledCallback = std::function<void (int channel, juce::Range<int> range, const float* samples)>;
void resample (const Audio&, double ratio, const ResampledCallback& onOutput);

} // namespace morva::test
