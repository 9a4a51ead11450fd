/*
 * Sorts loudness into tenths of an LU by rounding to the nearest: -23.04 falls in bin -230, which
 * reads back as -23.0.
 */
#include "dormant/processing/LoudnessDistribution.h"

#include <cmath>

namespace morva
{

int LoudnessDistribution::getBin (float loudnessLufs)
{
    return static_cast<int> (std::lround (loudnessLufs * 10.0f));
}

float LoudnessDistribution::getLoudness (int bin)
{
    return static_cast<float> (bin * 0.1);
}

} // namespace morva
