/*
 * Compares the quick exponential and tangent with the standard library as ratios, so the
 * tolerances are relative.
 */
#include "engine/dsp/FastMath.h"

#include <gtest/gtest.h>

namespace morva::test
{

TEST (FastMath, AgreesWithTheLibraryInsideAndOutsideItsQuickRange)
{
    // This step never lands on zero, where the tangent ratio would be 0 / 0.
    for (auto x = -2.0; x < 10.0; x += 0.00037)
    {
        ASSERT_NEAR (fastmath::expOfMinus (x) / std::exp (-x), 1.0, 1.0e-13) << x;
        ASSERT_NEAR (fastmath::tan (x) / std::tan (x), 1.0, 1.0e-12) << x;
    }
}

} // namespace morva::test
