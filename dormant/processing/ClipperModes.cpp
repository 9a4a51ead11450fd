#include "dormant/processing/Clipper.h"

#include "dormant/processing/ClipCurves.h"

#include <cmath>

namespace morva
{

namespace
{
// These curves are steeper than unity around zero; the factors bring a quiet signal back to about its own level.
constexpr double sineOutputFactor = 0.7;
constexpr double quadraticOutputFactor = 0.56;
constexpr double cubicOutputFactor = 0.45;

/** One sample through a shaper, in multiples of the ceiling. */
struct Shaped
{
    double output;

    /** The two sides of the gain ratio: the input that the output is aligned with, and what became of it. */
    double meteredInput, meteredOutput;
};

template <typename Curve>
auto plain (Curve curve)
{
    return [curve] (double input, ClipperState::Channel&)
    {
        const auto output = curve (static_cast<float> (input));
        return Shaped { output, input, output };
    };
}

/** The mean of the curve between the previous input and this one. */
template <typename Curve, typename Integral>
auto firstOrder (Curve curve, Integral integral, double epsilon)
{
    return [=] (double input, ClipperState::Channel& memory)
    {
        const auto previous = memory.previousInput;
        const auto midpoint = (previous + input) / 2.0;

        // The previous antiderivative is worked out afresh. One remembered from cleared memory or from another knee
        // would be off by a constant, which the division by a small step turns into a spike.
        const auto output = std::abs (input - previous) < epsilon
                              ? curve (static_cast<float> (midpoint))
                              : (integral (input) - integral (previous)) / (input - previous);

        memory.previousInput = input;
        return Shaped { output, midpoint, output };
    };
}

/** The hard clip under a triangular window across the last three inputs. */
Shaped clipHardSecondOrder (double input, ClipperState::Channel& memory, double epsilon)
{
    const auto previous = memory.previousInput, older = memory.olderInput;
    const auto previousIntegral = hardClipSecondIntegral (previous);

    const auto quotient = std::abs (input - previous) < epsilon
                            ? hardClipFirstIntegral ((previous + input) / 2.0)
                            : (hardClipSecondIntegral (input) - previousIntegral) / (input - previous);

    const auto centre = static_cast<float> ((2.0 * previous + input + older) / 4.0);
    const auto clippedCentre = clipCurveHard (centre);
    const auto outerMean = (older + input) / 2.0;
    const auto bend = outerMean - previous;
    auto output = clippedCentre;

    if (std::abs (input - older) >= epsilon)
        output = (quotient - memory.previousQuotient) * 2.0 / (input - older);
    else if (std::abs (bend) >= epsilon)
        output = 2.0 / bend
               * ((previousIntegral - hardClipSecondIntegral (outerMean)) / bend + hardClipFirstIntegral (outerMean));

    memory = { input, previous, quotient };

    // A mean of clipped values can leave the ceiling only by rounding, which two divisions by small steps magnify.
    return { std::clamp (output, -1.0, 1.0), centre, clippedCentre };
}
} // namespace

void Clipper::runClipMode (ClipMode modeToRun, int numSamples, float* const* channels, float* const* gainOut,
                           double ceiling, double ceilingStep, ClipperState& state) const
{
    const auto run = [&] (auto shape, double outputFactor = 1.0)
    {
        for (size_t channel = 0; channel < state.channels.size(); ++channel)
        {
            auto level = ceiling;

            for (int i = 0; i < numSamples; ++i, level += ceilingStep)
            {
                const Shaped shaped = shape (channels[channel][i] / level, state.channels[channel]);
                channels[channel][i] = static_cast<float> (shaped.output * level * outputFactor);
                gainOut[channel][i] = gainRatio (shaped.meteredOutput * level, shaped.meteredInput * level);
            }
        }
    };

    const auto epsilon = settings.adaaEpsilon;
    const auto averaged = [epsilon] (auto curve, auto integral) { return firstOrder (curve, integral, epsilon); };
    const auto secondOrder = [epsilon] (double x, auto& memory) { return clipHardSecondOrder (x, memory, epsilon); };
    const auto knee = [this] (float x) { return clipCurveKnee (x, kneeType); };
    const auto kneeIntegral = [this] (double x) { return clipIntegralKnee (x, kneeType); };

    switch (modeToRun)
    {
        case ClipMode::hard: return run (plain (clipCurveHard));
        case ClipMode::hardAntiAliased: return run (averaged (clipCurveHard, clipIntegralHard));
        case ClipMode::hardSecondOrder: return run (secondOrder);
        case ClipMode::tanh: return run (plain (clipCurveTanh));
        case ClipMode::tanhAntiAliased: return run (averaged (clipCurveTanh, clipIntegralTanh));
        case ClipMode::sine: return run (plain (clipCurveSine), sineOutputFactor);
        case ClipMode::sineAntiAliased: return run (averaged (clipCurveSine, clipIntegralSine), sineOutputFactor);
        case ClipMode::quadratic: return run (plain (clipCurveQuadratic), quadraticOutputFactor);
        case ClipMode::quadraticAntiAliased:
            return run (averaged (clipCurveQuadratic, clipIntegralQuadratic), quadraticOutputFactor);
        case ClipMode::kneeAntiAliased: return run (averaged (knee, kneeIntegral));
        case ClipMode::cubicWide: return run (plain (clipCurveCubicWide));
        case ClipMode::cubicWideAntiAliased: return run (averaged (clipCurveCubicWide, clipIntegralCubicWide));
        case ClipMode::cubic: return run (plain (clipCurveCubic), cubicOutputFactor);
        case ClipMode::cubicAntiAliased: return run (averaged (clipCurveCubic, clipIntegralCubic), cubicOutputFactor);
    }
}

} // namespace morva
