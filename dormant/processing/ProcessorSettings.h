#pragma once

#include "engine/history/HistoryVector.h"
#include "engine/history/LevelTap.h"

#include <algorithm>
#include <stdexcept>

namespace morva
{

/** What every processor in this folder needs to know about its stream and its meters. */
struct ProcessorSettings
{
    float sampleRate = 48000.0f;
    int maxBlockSize = 512;
    int numChannels = 2;

    /** An overall level below this is taken for silence. */
    float floorDb = -120.0f;

    /** A meter shows the largest of this many latest values. */
    size_t numRecentValues = 3;

    /** For a tap on a signal at this many times the sample rate. */
    LevelTap::Settings getTapSettings (int oversamplingFactor = 1) const
    {
        return { numChannels, HistoryVector::getStepLength (sampleRate), oversamplingFactor, floorDb, numRecentValues };
    }
};

/** The whole history steps in a time, and at least one. */
inline int millisecondsToSteps (int milliseconds)
{
    return std::max (1, milliseconds / HistoryVector::updateRateMs);
}

/** Work space is sized once, so a block longer than announced is refused rather than written past its end. */
inline void requireBlockFits (int numSamples, int maxBlockSize)
{
    if (numSamples > maxBlockSize)
        throw std::length_error ("Block is longer than the maximum block size");
}

} // namespace morva
