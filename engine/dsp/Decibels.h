#pragma once

#include <cmath>
#include <limits>

namespace morva
{

/** The level of silence. Unlike juce::Decibels, nothing here has a floor. */
constexpr float minusInfinityDb = -std::numeric_limits<float>::infinity();

inline float gainToDecibels (float gain) noexcept
{
    return 20.0f * std::log10 (gain);
}

inline float decibelsToGain (float decibels) noexcept
{
    return static_cast<float> (std::pow (10.0, static_cast<double> (decibels) / 20.0));
}

/** A level below the floor counts as silence. */
inline float silenceBelow (float floorDb, float levelDb) noexcept
{
    return levelDb < floorDb ? minusInfinityDb : levelDb;
}

/** How far a ceiling lies below its threshold. */
constexpr double safetyMarginDb = 0.05;

inline float thresholdToCeiling (float thresholdDb) noexcept
{
    return decibelsToGain (static_cast<float> (thresholdDb - safetyMarginDb));
}

} // namespace morva
