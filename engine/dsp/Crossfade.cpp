/*
 * Blends the end of one multichannel buffer into another, first by weights and then by plain
 * copying.
 */
#include "engine/dsp/Crossfade.h"

#include <algorithm>

namespace morva
{

void crossfadeInto (float* const* destination, const float* const* source, int numChannels, int destinationCount,
                    int sourceCount, int fadeLength) noexcept
{
    const auto overlap = std::min (destinationCount, sourceCount);
    const auto numFaded = std::min (overlap, fadeLength);
    // The divisor is at least 1 even when nothing is faded. Four faded samples get weights 0.25,
    // 0.5, 0.75 and 1, so the copy that follows carries on without a jump.
    const auto step = 1.0f / static_cast<float> (std::max (1, numFaded));

    for (int channel = 0; channel < numChannels; ++channel)
    {
        auto* const to = destination[channel] + (destinationCount - overlap);
        const auto* const from = source[channel] + (sourceCount - overlap);

        for (int i = 0; i < numFaded; ++i)
        {
            const auto weight = static_cast<float> (i + 1) * step;
            to[i] = weight * from[i] + (1.0f - weight) * to[i];
        }

        std::copy (from + numFaded, from + overlap, to + numFaded);
    }
}

} // namespace morva
