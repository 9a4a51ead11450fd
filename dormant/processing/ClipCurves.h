#pragma once

/** The clipper's transfer curves and their antiderivatives.

    Every curve takes the input divided by the ceiling, is odd, and levels off at one. The antiderivatives are
    continuous, which is what lets the anti-aliased modes take a difference across a corner.
*/
namespace morva
{

/** Knee type 0 is the tightest, and the last one bends all the way from zero to twice the ceiling. */
constexpr int numKneeTypes = 7;

double clipCurveHard (float x);
double clipCurveTanh (float x);
double clipCurveSine (float x);
double clipCurveQuadratic (float x);
double clipCurveCubic (float x);
double clipCurveCubicWide (float x);

/** A straight line joined to the ceiling by a parabola. Throws std::out_of_range for an unknown knee type. */
double clipCurveKnee (float x, int kneeType);

double clipIntegralHard (double x);
double clipIntegralTanh (double x);
double clipIntegralSine (double x);
double clipIntegralQuadratic (double x);
double clipIntegralCubic (double x);
double clipIntegralCubicWide (double x);

/** Zero for an unknown knee type. */
double clipIntegralKnee (double x, int kneeType);

/** The hard clip's first and second antiderivatives through the origin, for second-order anti-aliasing. */
double hardClipFirstIntegral (double x);
double hardClipSecondIntegral (double x);

} // namespace morva
