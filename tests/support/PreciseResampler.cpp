/*
 * Resamples each channel on its own through a libsoxr stream and hands out the pieces through a
 * callback. The overload that returns a buffer passes a callback that copies them into place.
 */
#include "tests/support/PreciseResampler.h"

#include <soxr.h>

#include <stdexcept>

namespace morva::test
{

// In short pieces, which is twenty times as fast as handing libsoxr a whole signal.
void resample (const Audio& input, double ratio, const ResampledCallback& onOutput)
{
    constexpr int pieceLength = 1024;

    auto quality = soxr_quality_spec (SOXR_32_BITQ, 0);
    quality.passband_end = 0.99;
    // Room for twice what a piece yields: 4096 samples at a ratio of 2. The buffer is reused, so a
    // callback must copy what it wants to keep.
    std::vector<float> output ((size_t) std::ceil (2 * pieceLength * ratio));

    for (int channel = 0; channel < input.getNumChannels(); ++channel)
    {
        soxr_error_t error = nullptr;
        const std::unique_ptr<soxr, decltype (&soxr_delete)> converter (
            soxr_create (1.0, ratio, 1, &error, nullptr, &quality, nullptr), soxr_delete);

        for (int read = 0, written = 0; error == nullptr;)
        {
            // No input at all tells libsoxr that the signal has ended.
            const auto length = std::min (pieceLength, input.getNumSamples() - read);
            size_t taken = 0, made = 0;
            error = soxr_process (converter.get(), length > 0 ? input.getReadPointer (channel, read) : nullptr,
                                  (size_t) length, &taken, output.data(), output.size(), &made);

            if (length == 0 && made == 0)
                break;

            onOutput (channel, juce::Range<int>::withStartAndLength (written, (int) made), output.data());
            // libsoxr may take less than it was offered, so the next piece starts where it really
            // stopped.
            read += (int) taken;
            written += (int) made;
        }

        if (error != nullptr)
            throw std::runtime_error (error);
    }
}

Audio resample (const Audio& input, double ratio)
{
    Audio output (input.getNumChannels(), juce::roundToInt (input.getNumSamples() * ratio));
    // The converter may deliver slightly fewer or more samples than the rounded length. Missing
    // ones stay zero, and the callback cuts off the surplus.
    output.clear();

    resample (input, ratio,
              [&] (int channel, juce::Range<int> range, const float* samples)
              {
                  // Ranges start at 0 or later, so the cut can only shorten the end, and `samples`
                  // needs no offset.
                  const auto kept = range.getIntersectionWith ({ 0, output.getNumSamples() });

                  if (! kept.isEmpty())
                      output.copyFrom (channel, kept.getStart(), samples, kept.getLength());
              });

    return output;
}

} // namespace morva::test
