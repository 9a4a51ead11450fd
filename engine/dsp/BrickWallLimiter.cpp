#include "engine/dsp/BrickWallLimiter.h"

#include "engine/dsp/Decibels.h"
#include "engine/dsp/SideChain.h"

namespace morva
{

namespace
{
constexpr float lowestCeiling = 1.0e-7f;
constexpr double highestMaximizerPeak = 0.999;

float ceilingFor (float decibels)
{
    return std::max (lowestCeiling, thresholdToCeiling (decibels));
}
} // namespace

BrickWallLimiter::BrickWallLimiter (float sampleRateToUse, int blockSize, int numChannels, float lookAheadMs,
                                    double residualParameter, float averagingMs)
    : sampleRate (sampleRateToUse),
      periodTracker (sampleRate),
      releaseSteps (sampleRate),
      envelope (sampleRate, lookAheadMs, residualParameter, averagingMs),
      sideChain ((size_t) blockSize),
      delayLines ((size_t) numChannels, RingQueue<float> ((size_t) envelope.getWindowLength()))
{
}

int BrickWallLimiter::process (int numSamples, float* const* input, float* const* gainOut, float* const* output)
{
    if (numSamples <= 0)
        return 0;

    if ((size_t) numSamples > sideChain.size())
        throw std::length_error ("The block is longer than the limiter was prepared for");

    applyPreGain (numSamples, input);
    findSignedPeaks (numSamples, getNumChannels(), input, sideChain.data());
    releaseSteps.measure (numSamples, sideChain.data());

    auto ceilingRamp = thresholdDb.beginBlock (numSamples, ceilingFor);
    auto outputRamp = outputGainDb.beginBlock (numSamples, decibelsToGain);
    const bool maximizes = maximizerOn;
    const auto maximizerPeak = std::min (highestMaximizerPeak, (double) maxTargetGain);

    double outputGain = 1.0;
    int numProduced = 0;

    for (int i = 0; i < numSamples; ++i)
    {
        const auto ceiling = ceilingRamp.next();
        const auto gain = computeGain (sideChain[(size_t) i], ceiling);
        outputGain = maximizes ? maximizerPeak / ceiling : outputRamp.next();

        for (size_t channel = 0; channel < delayLines.size(); ++channel)
            delayLines[channel].push (input[channel][i]);

        if (delayLines.front().size() < delayLines.front().capacity())
            continue;

        for (size_t channel = 0; channel < delayLines.size(); ++channel)
        {
            const auto limited = gain * delayLines[channel].pop();
            input[channel][numProduced] = (float) limited;
            gainOut[channel][numProduced] = (float) gain;
            output[channel][numProduced] = (float) (limited * outputGain);
        }

        ++numProduced;
    }

    thresholdDb.endBlock (ceilingRamp);

    if (maximizes)
        outputGainDb.setImmediately (gainToDecibels ((float) outputGain));
    else
        outputGainDb.endBlock (outputRamp);

    return numProduced;
}

int BrickWallLimiter::processInPlace (int numSamples, float* const* channels, float* const* gainOut)
{
    return process (numSamples, channels, gainOut, channels);
}

void BrickWallLimiter::reset()
{
    periodTracker.reset();
    releaseSteps.reset();
    releaseEnvelope.finishRelease();

    for (auto& delayLine : delayLines)
        delayLine.clear();
}

void BrickWallLimiter::finishRamps() noexcept
{
    for (auto* setting : { &thresholdDb, &preGainDb, &outputGainDb })
        setting->jumpToTarget();
}

void BrickWallLimiter::setMaxTarget (float decibels) noexcept
{
    maxTargetGain = (float) std::pow (10.0, (decibels - safetyMarginDb) / 20.0);
}

void BrickWallLimiter::setReleaseTimeMs (int milliseconds) noexcept
{
    releaseEnvelope.setReleaseSpan ((int64_t) ((float) milliseconds * sampleRate / 1000.0f));
}

int BrickWallLimiter::getReleaseTimeMs() const noexcept
{
    // Hours of silence count as one period, which can call for a span beyond the range of the result.
    const auto milliseconds = (double) getReleaseSpan() * 1000.0 / sampleRate;
    return (int) std::min (milliseconds, (double) std::numeric_limits<int>::max());
}

void BrickWallLimiter::applyPreGain (int numSamples, float* const* channels)
{
    auto ramp = preGainDb.beginBlock (numSamples, decibelsToGain);

    for (int i = 0; i < numSamples; ++i)
    {
        const auto gain = ramp.next();

        for (int channel = 0; channel < getNumChannels(); ++channel)
            channels[channel][i] = (float) (channels[channel][i] * gain);
    }

    preGainDb.endBlock (ramp);
}

double BrickWallLimiter::computeGain (float signedPeak, double ceiling)
{
    const auto period = periodTracker.process (signedPeak);
    const auto level = std::abs (signedPeak);

    envelope.process (releaseEnvelope.process (level, ceiling, period, releaseSteps.getStepsFor (level)));
    return ceiling / std::max (ceiling, (double) envelope.getValue());
}

} // namespace morva
