#pragma once

#include <array>
#include <cmath>
#include <cstddef>

/*  Functions that the limiter needs for every oversampled sample. They are good to twelve digits, so that results which
    end as floats don't change, but need no library call: with some compilers that would run on the x87 unit. */

namespace morva::fastmath
{

namespace detail
{
constexpr int stepsPerUnit = 64;
constexpr int tableRange = 8;

/** e^(-i / stepsPerUnit) for each index i. */
inline constexpr auto decayTable = []
{
    constexpr double decayPerStep = 0.9844964370054085;

    std::array<double, tableRange * stepsPerUnit> table { 1.0 };

    for (size_t i = 1; i < table.size(); ++i)
        table[i] = table[i - 1] * decayPerStep;

    return table;
}();

/** e^x for x within one step of 0. */
inline double expNearZero (double x) noexcept
{
    const auto x2 = x * x;
    return (1.0 + x) + x2 * ((1.0 / 2 + x * (1.0 / 6)) + x2 * (1.0 / 24 + x * (1.0 / 120)));
}
} // namespace detail

/** e^-x, quickly for x from 0 to 8. */
inline double expOfMinus (double x) noexcept
{
    if (! (x >= 0.0 && x < detail::tableRange))
        return std::exp (-x);

    if (x < 1.0 / detail::stepsPerUnit)
        return detail::expNearZero (-x);

    const auto index = (int) (x * detail::stepsPerUnit);
    return detail::decayTable[(size_t) index] * detail::expNearZero (index / (double) detail::stepsPerUnit - x);
}

/** The tangent, quickly for x within 1.41 of 0, by Lambert's continued fraction. */
inline double tan (double x) noexcept
{
    if (! (std::abs (x) <= 1.41))
        return std::tan (x);

    const auto y = x * x;
    const auto numerator = 34459425.0 + y * (-4729725.0 + y * (135135.0 + y * (-990.0 + y)));
    const auto denominator = 34459425.0 + y * (-16216200.0 + y * (945945.0 + y * (-13860.0 + y * 45.0)));

    return x * numerator / denominator;
}

} // namespace morva::fastmath
