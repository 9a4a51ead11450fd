#pragma once

#include "tests/support/Signals.h"

namespace morva::test
{

/** Converts to `ratio` times the rate with libsoxr, at its best quality and with a pass band of 99%.
    The result is aligned with the input. It shares no code with the plug-in, which is what makes it a fair judge. */
Audio resample (const Audio&, double ratio);

} // namespace morva::test
