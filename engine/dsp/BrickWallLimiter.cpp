/*
 * Limits a block in passes over all its samples. process ramps the pre-gain onto the input,
 * derives one gain per sample from the ceiling and the peak envelope, then swaps the input for
 * delayed audio and multiplies it by those gains. The order is binding: peaks are read after the
 * pre-gain and before the delay overwrites the input, and the make-up gain needs the ceilings.
 * Scratch vectors carry results between passes, so calls must not overlap.
 */
#include "engine/dsp/BrickWallLimiter.h"

#include "engine/dsp/Decibels.h"
#include "engine/dsp/SideChain.h"

#include <functional>

namespace morva
{

namespace
{
constexpr float lowestCeiling = 1.0e-7f;
constexpr float highestMaximizerPeak = 0.999f;

// The floor keeps divisions by the ceiling finite, as a threshold of minus infinity would
// otherwise give 0. A threshold of -2 dB gives about 0.79.
float ceilingFor (float decibels)
{
    return std::max (lowestCeiling, thresholdToCeiling (decibels));
}

void multiply (int numSamples, const float* samples, const float* gains, float* result)
{
    std::transform (samples, samples + numSamples, gains, result, std::multiplies<>());
}
} // namespace

// The delay lines are sized from the envelope's window, so envelope must stay declared before
// delayLines. Each needs room for the held samples plus a full block, because a block is pushed
// before anything is popped.
BrickWallLimiter::BrickWallLimiter (float sampleRateToUse, int blockSize, int numChannels, float lookAheadMs,
                                    double residualParameter, float averagingMs)
    : sampleRate (sampleRateToUse),
      periodTracker (sampleRate),
      releaseSteps (sampleRate),
      envelope (sampleRate, lookAheadMs, residualParameter, averagingMs),
      delayLines ((size_t) numChannels, RingQueue<float> ((size_t) (getLookAheadSamples() + blockSize))),
      steps ((size_t) blockSize)
{
    for (auto* buffer : { &preGains, &ceilings, &sideChain, &periods, &gains, &outputGains })
        buffer->resize ((size_t) blockSize);
}

int BrickWallLimiter::process (int numSamples, float* const* input, float* const* gainOut, float* const* output)
{
    if (numSamples <= 0)
        return 0;

    if ((size_t) numSamples > sideChain.size())
        throw std::length_error ("The block is longer than the limiter was prepared for");

    applyPreGain (numSamples, input);
    rampCeiling (numSamples);
    computeGains (numSamples, input);
    computeOutputGains (numSamples);

    const auto numProduced = passThroughDelay (numSamples, input);
    // The newest gain belongs to the newest sample out of the delay, so gains are taken from the
    // end of the block. With a delay of 48 samples and blocks of 32, the first call yields nothing
    // and the second yields 16, which take gains 16 to 31.
    const auto numWithheld = numSamples - numProduced;

    for (int channel = 0; channel < getNumChannels(); ++channel)
    {
        std::copy_n (gains.data() + numWithheld, numProduced, gainOut[channel]);
        multiply (numProduced, input[channel], gains.data() + numWithheld, input[channel]);
        multiply (numProduced, input[channel], outputGains.data() + numWithheld, output[channel]);
    }

    return numProduced;
}

int BrickWallLimiter::processInPlace (int numSamples, float* const* channels, float* const* gainOut)
{
    return process (numSamples, channels, gainOut, channels);
}

// With its delay lines empty, passThroughDelay withholds samples anew, so the next calls return
// fewer than they are given.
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
    maxTargetGain = thresholdToCeiling (decibels);
}

void BrickWallLimiter::setReleaseTimeMs (int milliseconds) noexcept
{
    releaseEnvelope.setReleaseSpan ((int64_t) ((float) milliseconds * sampleRate / 1000.0f));
}

int BrickWallLimiter::getReleaseTimeMs() const noexcept
{
    // Hours of silence count as one period, which can call for a span beyond the range of the result.
    const auto milliseconds = (double) getReleaseSpan() * 1000.0 / sampleRate;
    // Limited while still a double, since converting a value beyond the range of int is undefined.
    return (int) std::min (milliseconds, (double) std::numeric_limits<int>::max());
}

void BrickWallLimiter::applyPreGain (int numSamples, float* const* channels)
{
    const auto ramp = preGainDb.beginBlock (numSamples, decibelsToGain);
    ramp.fill (preGains.data(), numSamples);
    preGainDb.endBlock (ramp);

    for (int channel = 0; channel < getNumChannels(); ++channel)
        multiply (numSamples, channels[channel], preGains.data(), channels[channel]);
}

void BrickWallLimiter::rampCeiling (int numSamples)
{
    const auto ramp = thresholdDb.beginBlock (numSamples, ceilingFor);
    ramp.fill (ceilings.data(), numSamples);
    thresholdDb.endBlock (ramp);
}

void BrickWallLimiter::computeGains (int numSamples, const float* const* channels)
{
    auto* const levels = sideChain.data();

    findSignedPeaks (numSamples, getNumChannels(), channels, levels);
    releaseSteps.measure (numSamples, levels);
    periodTracker.process (numSamples, levels, periods.data());

    // The two passes above are given signed peaks, so magnitudes replace them only here.
    std::transform (levels, levels + numSamples, levels, [] (float peak) { return std::abs (peak); });
    releaseSteps.getStepsFor (numSamples, levels, steps.data());
    releaseEnvelope.process (numSamples, levels, ceilings.data(), periods.data(), steps.data());
    envelope.process (numSamples, levels);

    // A level up to the ceiling gives exactly 1; a level of 1.0 over a ceiling of 0.5 gives 0.5.
    for (size_t i = 0; i < (size_t) numSamples; ++i)
        gains[i] = ceilings[i] / std::max (ceilings[i], levels[i]);
}

void BrickWallLimiter::computeOutputGains (int numSamples)
{
    if (maximizerOn)
    {
        const auto peak = std::min (highestMaximizerPeak, maxTargetGain.load());

        // Dividing by the ceiling that limited the same sample cancels it: for a ceiling of 0.5
        // and a peak of 0.9 the gain is 1.8, which takes 0.5 to 0.9.
        for (size_t i = 0; i < (size_t) numSamples; ++i)
            outputGains[i] = peak / ceilings[i];

        outputGainDb.setImmediately (gainToDecibels (outputGains[(size_t) numSamples - 1]));
        return;
    }

    const auto ramp = outputGainDb.beginBlock (numSamples, decibelsToGain);
    ramp.fill (outputGains.data(), numSamples);
    outputGainDb.endBlock (ramp);
}

int BrickWallLimiter::passThroughDelay (int numSamples, float* const* channels)
{
    // Without channels nothing is held back, and every sample counts as produced.
    const auto numHeld = delayLines.empty() ? getLookAheadSamples() - 1 : (int) delayLines.front().size();
    const auto numProduced = std::max (0, numHeld + numSamples - (getLookAheadSamples() - 1));

    for (size_t channel = 0; channel < delayLines.size(); ++channel)
    {
        // The push comes first, since the pop writes over the same buffer.
        delayLines[channel].push (channels[channel], (size_t) numSamples);
        delayLines[channel].pop (channels[channel], (size_t) numProduced);
    }

    return numProduced;
}

} // namespace morva
