#include "engine/dsp/resampling/KaiserLowPass.h"

#include <cmath>

namespace morva
{

namespace
{
constexpr double pi = 3.141592653589793;

/** Puts the first side lobe 142 dB down. */
constexpr double windowShape = 14.8;

/** The modified Bessel function of order 0, which not every standard library has. */
double besselI0 (double x)
{
    double sum = 1.0;
    double term = 1.0;

    for (int k = 1; term > sum * 1.0e-17; ++k)
    {
        term *= x * x / (4.0 * k * k);
        sum += term;
    }

    return sum;
}

double sinc (double x)
{
    return std::abs (x) > 0.0 ? std::sin (pi * x) / (pi * x) : 1.0;
}
} // namespace

double KaiserLowPass::getResponseAt (double frames) const
{
    const auto position = frames / halfLength;

    if (std::abs (position) > 1.0)
        return 0.0;

    const auto window = besselI0 (windowShape * std::sqrt (1.0 - position * position)) / besselI0 (windowShape);
    return 2.0 * cutoff * sinc (2.0 * cutoff * frames) * window;
}

} // namespace morva
