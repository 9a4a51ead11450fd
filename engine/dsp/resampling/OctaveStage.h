#pragma once

#include "engine/dsp/resampling/KaiserLowPass.h"

#include <kissfft.hh>

#include <complex>
#include <vector>

namespace morva
{

/** The steep half of the rate converter: doubles or halves the rate, by overlap-save convolution.

    Each pair of samples at the doubled rate is treated as one complex number, which makes the filter a single
    complex convolution at the lower rate. An instance serves one direction.
*/
class OctaveStage
{
public:
    enum class Direction
    {
        up,
        down
    };

    /** Flat within 0.0005 dB up to 0.48 of the lower rate, and 142 dB down from 0.5. */
    static constexpr KaiserLowPass lowPass { 0.4892, 224 };

    static constexpr int delayFrames = lowPass.halfLength;
    static constexpr int blockFrames = 576;

    explicit OctaveStage (Direction);

    /** Converts one block: one sample per frame into two, or two into one. */
    void process (const float* input, float* output);

    void reset();

private:
    using Complex = std::complex<double>;

    static constexpr size_t overlapFrames = 2 * delayFrames;
    static constexpr size_t fftSize = overlapFrames + blockFrames;
    static constexpr size_t halfSize = fftSize / 2;

    void doubleRate (float* output);
    void halveRate (float* output);

    Direction direction;
    kissfft<double> forward, inverse;

    /** The filter's spectrum, scaled for the inverse transform. */
    std::vector<Complex> response;

    /** Going down: the factors that let a transform of half the size give two real samples per point. */
    std::vector<Complex> packingFactors;

    /** The overlap and then the newest block, two samples to an element. */
    std::vector<Complex> window;

    std::vector<Complex> spectrum, work;
};

} // namespace morva
