/*
 * Maps levels to heights on a logarithmic scale and back, and holds the zoom. Heights computed
 * before setScalingValue() are stale afterwards; the callbacks are the signal to compute them
 * again.
 */
#include "visualisation/ScalingValueConverter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace morva
{
ScalingValueConverter::ScalingValueConverter (float initialVerticalScaling, float initialHorizontalScaling)
    : verticalScaling (initialVerticalScaling),
      horizontalScaling (initialHorizontalScaling)
{
}

float ScalingValueConverter::toProportion (float levelDb) const
{
    const auto proportion = static_cast<float> (std::pow (10.0, static_cast<double> (levelDb / verticalScaling)));
    // std::clamp would let NaN through, hence the separate test. At a scaling of 100, -100 dB
    // gives 0.1.
    return std::isnan (proportion) ? 0.0f : std::clamp (proportion, 0.0f, 1.0f);
}

float ScalingValueConverter::toDepth (float reductionDb) const
{
    return 1.0f - toProportion (-std::abs (reductionDb));
}

float ScalingValueConverter::toDecibels (float proportion) const
{
    // The lower limit keeps log10 away from 0, where it is minus infinity.
    return verticalScaling * std::log10 (std::clamp (proportion, std::numeric_limits<float>::epsilon(), 1.0f));
}

float ScalingValueConverter::getScalingFor (float levelDb, float proportion)
{
    // For example, -20 dB at a proportion of 0.1 needs a scaling of 20.
    return levelDb / std::log10 (proportion);
}

void ScalingValueConverter::setScalingValue (float value)
{
    if (value <= 0.0f)
        throw std::runtime_error ("Vertical Scaling Value cannot be lower or equal to zero");

    verticalScaling = value;
    notifyCallbacks();
}

void ScalingValueConverter::setHorizontalScaling (float msPerPixel)
{
    horizontalScaling = std::max (minimumMsPerPixel, msPerPixel);
}

void ScalingValueConverter::addCallback (std::function<void()> callback)
{
    callbacks.push_back (std::move (callback));
}

void ScalingValueConverter::notifyCallbacks()
{
    // A callback must not register another one: growing the vector would invalidate this loop.
    for (const auto& callback : callbacks)
        callback();
}
} // namespace morva
