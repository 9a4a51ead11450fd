/*
 * Checks the clipping curves against their antiderivatives, and the knees against a known value at
 * the corner. getCurves() pairs each curve with its integral, including one entry per knee type,
 * and the first test runs the same numeric differentiation over every pair.
 */
#include "dormant/processing/ClipCurves.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace morva
{
namespace
{

// The curve takes a float and the integral a double, which keeps the small difference of two
// integrals precise.
struct CurveAndIntegral
{
    std::string name;
    std::function<double (float)> curve;
    std::function<double (double)> integral;
};

std::vector<CurveAndIntegral> getCurves()
{
    // The first integral of the hard curve appears twice more: as an integral, and as the curve
    // that the second integral must lead back to.
    std::vector<CurveAndIntegral> curves { { "hard", clipCurveHard, clipIntegralHard },
                                           { "tanh", clipCurveTanh, clipIntegralTanh },
                                           { "sine", clipCurveSine, clipIntegralSine },
                                           { "quadratic", clipCurveQuadratic, clipIntegralQuadratic },
                                           { "cubic", clipCurveCubic, clipIntegralCubic },
                                           { "wide cubic", clipCurveCubicWide, clipIntegralCubicWide },
                                           { "hard, first", clipCurveHard, hardClipFirstIntegral },
                                           { "hard, second", hardClipFirstIntegral, hardClipSecondIntegral } };

    for (int type = 0; type < numKneeTypes; ++type)
        curves.push_back ({ "knee " + std::to_string (type), [type] (float x) { return clipCurveKnee (x, type); },
                            [type] (double x) { return clipIntegralKnee (x, type); } });

    return curves;
}

TEST (ClipCurves, EachAntiderivativeDifferentiatesBackToItsCurve)
{
    // The steps tile the axis, so a jump between two pieces of an antiderivative can't slip through.
    constexpr double step = 1.0 / 4096.0;

    // The knees' offsets are given to eight places.
    constexpr double tolerance = 1.0e-8 / step;

    // The mean slope across a step is compared with the curve at its middle. A step is a power of
    // two, so x stays exact and neighbouring steps share their end point. An error of 1e-8 in an
    // offset grows to about 4.1e-5 when divided by the step, hence the tolerance.
    for (const auto& [name, curve, integral] : getCurves())
        for (auto x = -3.0; x < 3.0; x += step)
            ASSERT_NEAR ((integral (x + step) - integral (x)) / step, curve (static_cast<float> (x + step / 2)),
                         tolerance)
                << name << " at " << x;
}

TEST (ClipCurves, EachKneeBendsAQuarterOfItsHalfWidthBelowTheCorner)
{
    // In the order of the types, one for each. A half width of 0.25 gives 0.0625 - 1 = -0.9375 at
    // an input of -1.
    const double halfWidths[] = { 1.0 / 36.0, 0.04, 0.0625, 1.0 / 9.0, 0.25, 4.0 / 9.0, 1.0 };

    for (int type = 0; type < numKneeTypes; ++type)
        EXPECT_NEAR (clipCurveKnee (-1.0f, type), halfWidths[type] / 4.0 - 1.0, 1.0e-9) << type;
}

} // namespace
} // namespace morva
