#pragma once

#include "engine/dsp/FastMath.h"

#include <stdexcept>

namespace morva
{

/** The release curves, numbered as the "ReleaseCurve" parameter and saved projects number them. */
struct ReleaseCurve
{
    enum : int
    {
        linear,
        natural,
        transparent,
        smooth,
        pumping
    };
};

constexpr bool isKnownReleaseCurve (int curve) noexcept
{
    return curve >= ReleaseCurve::linear && curve <= ReleaseCurve::pumping;
}

[[noreturn]] inline void throwUnknownReleaseCurve()
{
    throw std::invalid_argument ("curve type could not be found");
}

/** The progress at which a curve has fallen to 0. The exponential one takes about two spans to get there. */
constexpr double releaseCurveLength (int curve) noexcept
{
    return curve == ReleaseCurve::transparent ? 2.0307421 : 1.0;
}

/** The share of a peak's excess over the ceiling that is still held at progress t: about 1 at the start of a release
    and 0 at releaseCurveLength().
    @throws std::invalid_argument for an unknown curve
*/
inline double releaseCurveGain (int curve, double t)
{
    const auto isOver = t > releaseCurveLength (curve);

    switch (curve)
    {
        case ReleaseCurve::linear: return 1.0 - t;
        case ReleaseCurve::natural: return isOver ? 0.0 : (1.0 - t) * (1.0 - t);
        case ReleaseCurve::transparent:
            return isOver ? 0.0 : 2.0 * fastmath::expOfMinus ((t + 0.2076) * (1.0 / 0.3)) - 0.00115;
        case ReleaseCurve::smooth:
            return isOver ? 0.0 : fastmath::tan ((0.58756 - t) * (1.0 / 0.418)) * (1.0 / 7.5) + 0.2;
        case ReleaseCurve::pumping: return 1.0 - t * t;
        default: throwUnknownReleaseCurve();
    }
}

} // namespace morva
