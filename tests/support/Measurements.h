#pragma once

#include "tests/support/Signals.h"

/*  Each measurement is of the highest channel. Silence reads minus infinity, and a signal with a NaN or an infinite
    sample reads plus infinity, so that it can't pass for a quiet one. */

namespace morva::test
{

/** A gain in dB, in double and without a floor: silence is minus infinity. */
double toDecibels (double gain);

/** The sample peak in dBFS. */
double peakDb (const Audio&);

/** The peak in dBTP, after upsampling 16 times with libsoxr.

    The signal is taken to have silence on both sides, so one that was cut off while loud reads the overshoot of that
    cut: let a processor's output die away before measuring it, or use the second form. */
double truePeakDb (const Audio&);

/** The true peak within a range of samples. Those around it only feed the filter; leave it a thousand on each side. */
double truePeakDb (const Audio&, juce::Range<int> samples);

/** The peak in dBFS of what is left when `reference`, delayed by `delaySamples`, is taken from `output`.
    Compares as far as both reach, and throws if that is nowhere or their channels differ. */
double nullDepthDb (const Audio& output, const Audio& reference, int delaySamples = 0);

} // namespace morva::test
