/*
 * Filters one block per call in the frequency domain, carrying the last 448 frames of input over
 * to the next. The constructor computes the filter's 1024-point spectrum once. process() then
 * shifts the window, appends the new block and leaves the rest to doubleRate() or halveRate(),
 * which multiply by that spectrum and transform back. They share the scratch buffers, and blocks
 * must arrive in signal order.
 */
#include "engine/dsp/resampling/OctaveStage.h"

#include <algorithm>

namespace morva
{

namespace
{
constexpr double twoPi = 6.283185307179586;

/** The standard guarantees that complex numbers are laid out as pairs of reals. */
double* asSamples (std::vector<std::complex<double>>& pairs)
{
    return reinterpret_cast<double*> (pairs.data());
}

void convertToFloat (const double* source, float* destination, size_t numSamples)
{
    std::transform (source, source + numSamples, destination, [] (double sample) { return (float) sample; });
}
} // namespace

OctaveStage::OctaveStage (Direction directionToUse)
    : direction (directionToUse),
      forward (direction == Direction::up ? halfSize : fftSize, false),
      inverse (direction == Direction::up ? fftSize : halfSize, true),
      response (fftSize),
      window (direction == Direction::up ? halfSize : fftSize),
      spectrum (fftSize),
      work (fftSize)
{
    // These 449 taps peak at i = 224 and the rest of work stays zero, so the circular convolution
    // wraps round only into the first 448 frames, which both directions skip.
    for (size_t i = 0; i <= overlapFrames; ++i)
    {
        // Going up, a frame's second output lies half a frame later, hence time + 0.5. Going down,
        // the minus sign makes the real part of (a + ib)(g - ih) the wanted sum ag + bh.
        const auto time = (double) i - delayFrames;

        // Going down, one half is for the doubled density of samples and one for taking the real part.
        work[i] = direction == Direction::up
                    ? Complex (lowPass.getResponseAt (time), lowPass.getResponseAt (time + 0.5))
                    : Complex (lowPass.getResponseAt (time), -lowPass.getResponseAt (time - 0.5)) * 0.25;
        // kissfft leaves its inverse unscaled, so the factor of 1024 is taken out here. That also
        // suits the half-size inverse, whose every bin folds two of the 1024.
        work[i] /= (double) fftSize;
    }

    kissfft<double> (fftSize, false).transform (work.data(), response.data());

    if (direction == Direction::down)
        for (size_t bin = 0; bin < halfSize; ++bin)
            packingFactors.push_back (Complex (0.0, 1.0) * std::polar (1.0, twoPi * (double) bin / fftSize));
}

void OctaveStage::process (const float* input, float* output)
{
    const size_t samplesPerFrame = direction == Direction::up ? 1 : 2;
    auto* samples = asSamples (window);

    // The destination starts before the source, so std::copy may work on these overlapping ranges.
    auto* newest = std::copy (samples + samplesPerFrame * blockFrames, samples + samplesPerFrame * fftSize, samples);
    std::copy_n (input, samplesPerFrame * blockFrames, newest);

    if (direction == Direction::up)
        doubleRate (output);
    else
        halveRate (output);
}

void OctaveStage::reset()
{
    std::fill (window.begin(), window.end(), Complex());
}

void OctaveStage::doubleRate (float* output)
{
    // A real signal's transform comes as its lower half, with the two real bins sharing element 0.
    forward.transform_real (asSamples (window), work.data());

    spectrum[0] = work[0].real() * response[0];
    spectrum[halfSize] = work[0].imag() * response[halfSize];

    for (size_t bin = 1; bin < halfSize; ++bin)
    {
        spectrum[bin] = work[bin] * response[bin];
        // Only the input's spectrum is mirrored. The filter's taps are complex, so its upper bins
        // are read as they are.
        spectrum[fftSize - bin] = std::conj (work[bin]) * response[fftSize - bin];
    }

    inverse.transform (spectrum.data(), work.data());
    convertToFloat (asSamples (work) + 2 * overlapFrames, output, 2 * blockFrames);
}

void OctaveStage::halveRate (float* output)
{
    forward.transform (window.data(), work.data());

    for (size_t bin = 0; bin < fftSize; ++bin)
        work[bin] *= response[bin];

    // Bin k of twice the real part is X[k] + conj X[-k]. The modulo sends bin 0 to itself instead
    // of past the end.
    const auto binOfRealPart = [this] (size_t bin) { return work[bin] + std::conj (work[(fftSize - bin) % fftSize]); };

    for (size_t bin = 0; bin < halfSize; ++bin)
    {
        const auto lower = binOfRealPart (bin);
        const auto upper = binOfRealPart (bin + halfSize);
        // The sum carries the even samples and the turned difference the odd ones, which end up in
        // the imaginary parts.
        spectrum[bin] = lower + upper + packingFactors[bin] * (lower - upper);
    }

    inverse.transform (spectrum.data(), work.data());
    convertToFloat (asSamples (work) + overlapFrames, output, blockFrames);
}

} // namespace morva
