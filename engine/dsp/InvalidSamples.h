#pragma once

namespace morva
{

/** +60 dBFS. No signal is that loud: it is another plug-in's filter blowing up. */
constexpr float largestPlausibleSample = 1000.0f;

/** Replaces every NaN, infinite or implausibly loud sample by silence, in place.

    A filter or an average that is fed one such sample keeps it in its state, and so is lost for good; one sample of
    silence instead passes unheard. Call it where audio comes in from outside, before anything remembers it. It neither
    allocates nor locks, so it is for any thread.
*/
void silenceInvalidSamples (float* samples, int numSamples) noexcept;

void silenceInvalidSamples (float* const* channels, int numChannels, int numSamples) noexcept;

} // namespace morva
