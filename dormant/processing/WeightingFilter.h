#pragma once

namespace morva
{

/** The frequency weighting that a loudness meter applies before it measures. Runs on the audio thread. */
class WeightingFilter
{
public:
    virtual ~WeightingFilter() = default;

    /** Filters every channel in place. */
    virtual void process (int numSamples, float* const* channels) = 0;
};

} // namespace morva
