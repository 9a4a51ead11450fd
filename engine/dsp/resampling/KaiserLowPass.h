#pragma once

namespace morva
{

/** A linear-phase low-pass: a sinc under a Kaiser window, with a stop band more than 140 dB down.

    Time is measured in frames, that is in samples of the lower of the two rates being converted. The response is
    continuous in time, so one design serves every ratio.
*/
struct KaiserLowPass
{
    /** The middle of the transition band, in cycles per frame. */
    double cutoff;

    /** The response is zero further than this many frames from its centre. */
    int halfLength;

    /** The impulse response, centred on time 0 and of area 1. */
    double getResponseAt (double frames) const;
};

} // namespace morva
