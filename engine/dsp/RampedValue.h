#pragma once

#include <atomic>

namespace morva
{

/** A setting that reaches a new target by a straight line across exactly one block.

    Any thread may set the target and read the value. The audio thread brackets each block:

    @code
    auto gain = gainDb.beginBlock (numSamples, decibelsToGain);

    for (int i = 0; i < numSamples; ++i)
        samples[i] *= gain.next();

    gainDb.endBlock (gain);
    @endcode
*/
class RampedValue
{
public:
    /** One block's line, in the units that beginBlock() mapped the setting to. */
    struct Ramp
    {
        double value;
        double step;

        /** Where the line ends, in the setting's own units. */
        float destination;

        double next() noexcept
        {
            const auto present = value;
            value += step;
            return present;
        }

        /** Writes the block's whole line at once. */
        void fill (float* values, int numSamples) const noexcept
        {
            for (int i = 0; i < numSamples; ++i)
                values[i] = static_cast<float> (value + step * i);
        }
    };

    explicit RampedValue (float initialValue) noexcept : current (initialValue), target (initialValue) {}

    /** The value in effect: a target counts only once a block has ramped to it. */
    float get() const noexcept { return current; }

    bool isPending() const noexcept { return target != current; }

    /** A target equal to the value in effect calls a pending change off. */
    void setTarget (float newTarget) noexcept { target = newTarget; }

    void setImmediately (float newValue) noexcept
    {
        target = newValue;
        current = newValue;
    }

    void jumpToTarget() noexcept { current = target.load(); }

    /** The line for a block, straight in the units that toLinear gives. An empty block leaves a change pending. */
    template <typename Mapping>
    Ramp beginBlock (int numSamples, Mapping&& toLinear) const
    {
        const float from = current;
        const float to = numSamples > 0 ? target.load() : from;
        const double start = toLinear (from);

        if (to == from)
            return { start, 0.0, from };

        const double end = toLinear (to);
        return { start, (end - start) / numSamples, to };
    }

    Ramp beginBlock (int numSamples) const
    {
        return beginBlock (numSamples, [] (float value) { return value; });
    }

    /** A block's line in the setting's own units, from a start of the caller's own, as when the block before it was
        heard at another value, to where beginBlock()'s line would end. An empty block leaves a change pending. */
    Ramp beginBlockFrom (double start, int numSamples) const
    {
        const auto destination = beginBlock (numSamples).destination;
        return { start, numSamples > 0 ? (destination - start) / numSamples : 0.0, destination };
    }

    /** A target that arrived during the block stays pending for the next one. */
    void endBlock (const Ramp& ramp) noexcept { current = ramp.destination; }

private:
    std::atomic<float> current;
    std::atomic<float> target;
};

} // namespace morva
