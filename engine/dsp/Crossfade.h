#pragma once

namespace morva
{

/** Fades the destination over to the source, linearly across fadeLength samples, and copies the rest of the source.

    The two are lined up by their ends: the last of the sourceCount samples lands on the last of the destinationCount.
    Source samples that would land before the start are dropped.
*/
void crossfadeInto (float* const* destination, const float* const* source, int numChannels, int destinationCount,
                    int sourceCount, int fadeLength) noexcept;

} // namespace morva
