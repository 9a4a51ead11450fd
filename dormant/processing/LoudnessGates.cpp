/*
 * Turns block loudness into the integrated loudness and the percentiles of the loudness range.
 * Each gate keeps a running power sum and count of the blocks it admits, so its gate value needs
 * no pass over the programme. The compute functions then walk the distribution upwards from the
 * bin of that value. A gate and its distribution must therefore have seen the same adds and
 * removes.
 */
#include "dormant/processing/LoudnessGates.h"

#include "engine/dsp/Decibels.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace morva
{

namespace
{
constexpr double weightingGainAt1kHzDb = 0.691;
constexpr float loudnessRangeGateOffsetLu = -20.0f;
constexpr double lowPercentile = 0.1;
constexpr double highPercentile = 0.95;

/** The loudness of the bin in which the running count reaches a target that is no more than the total. */
float findLoudnessAtCount (LoudnessDistribution::Bins::const_iterator bin, double targetCount)
{
    // Nothing checks for the end here, which is why the target may not exceed the total. With
    // counts of 2, 5 and 3 and a target of 9.5, the running count goes 2, 7, 10 and the third bin
    // is the answer.
    for (double runningCount = bin->second; runningCount < targetCount; runningCount += bin->second)
        ++bin;

    return LoudnessDistribution::getLoudness (bin->first);
}
} // namespace

float powerToLoudness (double power)
{
    return static_cast<float> (10.0 * std::log10 (power) - weightingGainAt1kHzDb);
}

double loudnessToPower (float loudnessLufs)
{
    return std::pow (10.0, (loudnessLufs + weightingGainAt1kHzDb) / 10.0);
}

// A negative numBlocks takes blocks out again, which cancels only if the loudness is the one they
// were added with.
void GatedPower::add (float loudnessLufs, int numBlocks)
{
    powerSum += loudnessToPower (loudnessLufs) * numBlocks;
    count += numBlocks;
}

float GatedPower::getMeanLoudness() const
{
    return count > 0 ? powerToLoudness (powerSum / count) : minusInfinityDb;
}

void AbsoluteLoudnessGate::countBlocks (float loudnessLufs, int numBlocks)
{
    // Adding and removing share this test, so a block is taken out only if it was counted before.
    if (loudnessLufs > threshold)
        blocks.add (loudnessLufs, numBlocks);
}

float AbsoluteLoudnessGate::getGateValue() const
{
    return std::max (threshold, blocks.getMeanLoudness() + loudnessRangeGateOffsetLu);
}

void RelativeLoudnessGate::countBlocks (float loudnessLufs, int numBlocks)
{
    if (loudnessLufs > floor || mode == Mode::ungated)
        blocks.add (loudnessLufs, numBlocks);
}

float RelativeLoudnessGate::getGateValue() const
{
    // Without a block the offset isn't asked for, so even a mode that has none gets the floor. In
    // tenLuBelow with a floor of -70, a mean of -23 gives -33, while a mean of -65 gives -70.
    return blocks.count < 1 ? floor : std::max (floor, blocks.getMeanLoudness() + getRelativeGateOffset (mode));
}

float getRelativeGateOffset (RelativeLoudnessGate::Mode mode)
{
    if (mode == RelativeLoudnessGate::Mode::eightLuBelow)
        return -8.0f;

    if (mode == RelativeLoudnessGate::Mode::tenLuBelow)
        return -10.0f;

    throw std::runtime_error ("Cannot obtain relative gate value from disabled gate");
}

GatedPower computeGatedPower (const RelativeLoudnessGate& gate, const LoudnessDistribution& distribution)
{
    // The other modes have no offset, and getGateValue would throw for them once a block was
    // counted. Their blocks were already filtered when they were counted, and keep their exact
    // loudness.
    if (! gate.hasRelativeGate())
        return gate.getCountedBlocks();

    GatedPower passed;

    for (auto bin = distribution.findFirstAtLeast (gate.getGateValue()); bin != distribution.end(); ++bin)
        if (bin->second > 0)
            passed.add (LoudnessDistribution::getLoudness (bin->first), bin->second);

    return passed;
}

float computeIntegratedLoudness (const RelativeLoudnessGate& gate, const LoudnessDistribution& distribution)
{
    return computeGatedPower (gate, distribution).getMeanLoudness();
}

LoudnessPercentiles computeLoudnessRange (const AbsoluteLoudnessGate& gate, const LoudnessDistribution& distribution)
{
    const auto first = distribution.findFirstAtLeast (gate.getGateValue());

    if (first == distribution.end())
        return {};

    double total = 0.0;

    for (auto bin = first; bin != distribution.end(); ++bin)
    {
        if (bin->second < 0)
            throw std::runtime_error ("Negative count found in loudness distribution");

        total += bin->second;
    }

    return { findLoudnessAtCount (first, total * highPercentile), findLoudnessAtCount (first, total * lowPercentile) };
}

} // namespace morva
