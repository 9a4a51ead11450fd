#pragma once

namespace morva
{

/** One second-order filter section in direct form I, for one channel. The coefficients need not be normalised. */
struct BiquadStage
{
    /** Filters in place and returns numSamples. */
    int process (float* samples, int numSamples);

    void reset();

    float a0 = 1.0f, a1 = 0.0f, a2 = 0.0f;
    float b0 = 1.0f, b1 = 0.0f, b2 = 0.0f;

    float x0 = 0.0f, x1 = 0.0f, x2 = 0.0f;
    float y0 = 0.0f, y1 = 0.0f, y2 = 0.0f;
};

} // namespace morva
