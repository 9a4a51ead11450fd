/*
 * Evaluates the clipper's shapes and their antiderivatives on input already divided by the
 * ceiling. The curves shape single samples, while the anti-aliased modes take an antiderivative at
 * two inputs and divide the difference by the distance between them. A curve and its integral
 * therefore form a pair and must change together, breakpoints included. A constant added to a
 * whole integral cancels in that difference, but its pieces must meet where they join, or a small
 * step across the join becomes a spike.
 */
#include "dormant/processing/ClipCurves.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace morva
{

namespace
{
constexpr double halfPi = 1.5707963267948966;
constexpr double twoOverPi = 0.6366197723675814;
constexpr double logOfTwo = 0.6931471805599453;

// The inputs at which the two cubics reach the ceiling.
constexpr double cubicReach = 0.666666666;
constexpr double cubicWideReach = 1.5;

/** Between lower and upper the curve is 1 - (k - m |x|)^2. */
struct Knee
{
    double lower, upper, k, m;
    double integralOffset; // Lifts the straight part's antiderivative to meet the knee's.
};

// Taking type 4: at 0.75 the parabola gives 1 - (1.25 - 0.75)^2 = 0.75 with slope 1, just as the
// straight line does, and at 1.25 it reaches 1 with slope 0. Its offset is the gap between the two
// antiderivatives at 0.75: 0.791667 - 0.28125 = 0.510417.
constexpr std::array<Knee, numKneeTypes> knees { {
    { 0.9722, 1.0278, 3.083333333333333, 3.0, 0.500128601 },
    { 0.96, 1.04, 2.6, 2.5, 0.500266666 },
    { 0.9375, 1.0625, 2.125, 2.0, 0.500651041 },
    { 0.8888888888888888, 1.1111111111111112, 1.6666666666666665, 1.5, 0.50205762 },
    { 0.75, 1.25, 1.25, 1.0, 0.510416666 },
    { 0.5555555555555556, 1.4444444444444444, 1.0833333333333333, 0.75, 0.532921812 },
    { 0.0, 2.0, 1.0, 0.5, 2.0 / 3.0 },
} };

double sign (double x)
{
    return x > 0.0 ? 1.0 : (x < 0.0 ? -1.0 : 0.0);
}

double square (double x)
{
    return x * x;
}

double cube (double x)
{
    return x * x * x;
}
} // namespace

double clipCurveHard (float x)
{
    return std::clamp (x, -1.0f, 1.0f);
}

double clipCurveTanh (float x)
{
    return std::tanh (x);
}

double clipCurveSine (float x)
{
    return std::abs (x) < 1.0f ? std::sin (x * halfPi) : sign (x);
}

double clipCurveQuadratic (float x)
{
    return std::abs (x) < 1.0f ? sign (x) * (1.0 - square (std::abs (x) - 1.0)) : sign (x);
}

double clipCurveCubic (float x)
{
    return std::abs (x) < cubicReach ? x * 9.0 * 0.25 - cube (x) * 27.0 * 0.0625 : sign (x);
}

double clipCurveCubicWide (float x)
{
    return std::abs (x) < cubicWideReach ? x - cube (x) / 6.75 : sign (x);
}

double clipCurveKnee (float x, int kneeType)
{
    // A negative type turns into a huge index, so at() throws for it as well.
    const auto& knee = knees.at (static_cast<size_t> (kneeType));
    const double magnitude = std::abs (x);

    if (magnitude <= knee.lower)
        return x;

    return magnitude < knee.upper ? sign (x) * (1.0 - square (knee.k - knee.m * magnitude)) : sign (x);
}

double clipIntegralHard (double x)
{
    // The extra half makes this exactly |x| beyond the ceiling, as in the other integrals except
    // tanh.
    return hardClipFirstIntegral (x) + 0.5;
}

double clipIntegralTanh (double x)
{
    // log (cosh x), rearranged: cosh itself overflows once the signal is 57 dB over the ceiling.
    return std::abs (x) + std::log1p (std::exp (-2.0 * std::abs (x))) - logOfTwo;
}

double clipIntegralSine (double x)
{
    return std::abs (x) < 1.0 ? 1.0 - std::cos (x * halfPi) * twoOverPi : std::abs (x);
}

double clipIntegralQuadratic (double x)
{
    const auto magnitude = std::abs (x);
    return magnitude < 1.0 ? magnitude - cube (magnitude - 1.0) / 3.0 : magnitude;
}

double clipIntegralCubic (double x)
{
    return std::abs (x) < cubicReach ? x * x * 9.0 * 0.125 - square (x * x) * 27.0 * 0.015625 + 0.25 : std::abs (x);
}

double clipIntegralCubicWide (double x)
{
    // The constant makes the pieces meet: at 1.5 the inner one gives 1.125 - 0.1875 + 0.5625 =
    // 1.5.
    return std::abs (x) < cubicWideReach ? x * x * 0.5 - square (x * x) / 27.0 + 0.5625 : std::abs (x);
}

double clipIntegralKnee (double x, int kneeType)
{
    if (kneeType < 0 || kneeType >= numKneeTypes)
        return 0.0;

    const auto& knee = knees[static_cast<size_t> (kneeType)];
    const auto magnitude = std::abs (x);

    if (magnitude <= knee.lower)
        return x * x * 0.5 + knee.integralOffset;

    return magnitude < knee.upper ? magnitude + cube (knee.k - knee.m * magnitude) / (3.0 * knee.m) : magnitude;
}

double hardClipFirstIntegral (double x)
{
    return std::abs (x) < 1.0 ? x * x * 0.5 : std::abs (x) - 0.5;
}

// Odd, whereas the first integral is even. At 1 both pieces give 1/6.
double hardClipSecondIntegral (double x)
{
    // Piece by piece: the closed form subtracts two cubes, which leaves only rounding noise far above the ceiling.
    return std::abs (x) < 1.0 ? cube (x) / 6.0 : sign (x) * (x * x * 0.5 + 1.0 / 6.0) - x * 0.5;
}

} // namespace morva
