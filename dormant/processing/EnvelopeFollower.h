#pragma once

#include <cmath>
#include <memory>
#include <vector>

namespace morva
{

/** What the peak and the RMS follower share: a one-pole that rises and falls at different speeds, and the vector
    that takes one value per sample. Use each follower from one thread only. */
class EnvelopeFollower
{
public:
    /** The follower's own vector, whose contents the next call replaces. */
    using Output = std::shared_ptr<const std::vector<float>>;

    struct Settings
    {
        double sampleRate = 48000.0;
        int maxBlockSize = 512; // A longer block works too, but allocates.
    };

protected:
    explicit EnvelopeFollower (const Settings& settings) : sampleRate (settings.sampleRate)
    {
        output->reserve (static_cast<size_t> (settings.maxBlockSize));
    }

    /** Follows the level that detect (sample) returns. */
    template <typename Detector>
    Output follow (int numSamples, double attackSeconds, double releaseSeconds, const float* samples, Detector detect)
    {
        const auto attack = getCoefficient (attackSeconds), release = getCoefficient (releaseSeconds);
        output->clear();

        for (int i = 0; i < numSamples; ++i)
        {
            const double level = detect (samples[i]);
            env = (env - level) * (level > env ? attack : release) + level;
            output->push_back (static_cast<float> (env));
        }

        return output;
    }

private:
    float getCoefficient (double seconds) const
    {
        return seconds > 0.0 ? static_cast<float> (std::exp (-1.0 / (seconds * sampleRate))) : 0.0f;
    }

    std::shared_ptr<std::vector<float>> output = std::make_shared<std::vector<float>>();
    double sampleRate;
    double env = 0.0;
};

} // namespace morva
