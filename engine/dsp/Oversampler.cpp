/*
 * Runs one pair of resamplers per channel: upsample() fills a buffer owned here, the caller works
 * on that signal, and downsample() brings it back into the caller's memory. The resamplers carry
 * state from block to block, so blocks must come in order until reset() starts a new stream.
 */
#include "engine/dsp/Oversampler.h"

#include <stdexcept>

namespace morva
{

Oversampler::Oversampler (float sampleRate, int oversamplingFactor, int blockSize, int numChannels)
    : factor (oversamplingFactor),
      upsampled (numChannels, factor * blockSize)
{
    const auto oversampledRate = sampleRate * static_cast<float> (factor);

    for (int channel = 0; channel < numChannels; ++channel)
    {
        upsamplers.emplace_back (sampleRate, oversampledRate, blockSize);
        // The way down takes up to a full oversampled block, so its limit is the buffer's capacity
        // and not blockSize.
        downsamplers.emplace_back (oversampledRate, sampleRate, getCapacity());
    }
}

int Oversampler::upsample (int numSamples, const float* const* input)
{
    if (numSamples > getCapacity() / factor)
        throw std::runtime_error ("Buffer overflow in UpsampledChannelDataBuffer happend");

    int produced = 0;

    for (size_t channel = 0; channel < upsamplers.size(); ++channel)
        produced = upsamplers[channel].process (input[channel], upsampled.get()[channel], numSamples, getCapacity());

    return produced;
}

int Oversampler::downsample (int numSamples, const float* const* input, float* const* output, int capacity)
{
    if (numSamples / factor > capacity)
        throw std::runtime_error ("Buffer overflow in channelData happend during downsampling limited signal");

    int produced = 0;

    for (size_t channel = 0; channel < downsamplers.size(); ++channel)
        produced = downsamplers[channel].process (input[channel], output[channel], numSamples, capacity);

    return produced;
}

void Oversampler::reset()
{
    for (auto& resampler : upsamplers)
        resampler.clear();

    resetDownsamplers();
}

void Oversampler::resetDownsamplers()
{
    for (auto& resampler : downsamplers)
        resampler.clear();
}

// Needs at least one channel, as it asks the last one. With a factor of 4, 3 samples held back and
// a downsampler latency of 5 give 8 / 4 = 2, where separate divisions would give 0 + 1.
int Oversampler::getLatencySamples (int heldBackInBetween) const
{
    // One division for both: their remainders can add up to a whole sample.
    return upsamplers.back().getLatency() + (heldBackInBetween + downsamplers.back().getLatency()) / factor;
}

} // namespace morva
