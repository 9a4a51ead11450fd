#pragma once

#include "dormant/processing/LoudnessDistribution.h"

/** The gating of ITU-R BS.1770 (integrated loudness) and EBU Tech 3342 (loudness range). Nothing here is thread-safe. */
namespace morva
{

/** Between the channel-weighted mean square of a K-weighted signal and its loudness. */
float powerToLoudness (double power);
double loudnessToPower (float loudnessLufs);

/** The summed power of a number of blocks. */
struct GatedPower
{
    void add (float loudnessLufs, int numBlocks);

    /** Minus infinity without a block. */
    float getMeanLoudness() const;

    double powerSum = 0.0; // In float, a quiet block would vanish in the sum of a few loud hours.
    int count = 0;
};

/** The gate of the loudness range: it follows the mean of the blocks above a fixed threshold. */
class AbsoluteLoudnessGate
{
public:
    explicit AbsoluteLoudnessGate (float thresholdLufs) : threshold (thresholdLufs) {}

    void add (float loudnessLufs) { countBlocks (loudnessLufs, 1); }
    void remove (float loudnessLufs) { countBlocks (loudnessLufs, -1); }

    /** 20 LU below the mean, and never below the threshold. */
    float getGateValue() const;

private:
    void countBlocks (float loudnessLufs, int numBlocks);

    float threshold;
    GatedPower blocks;
};

/** The gate of the integrated loudness. */
class RelativeLoudnessGate
{
public:
    enum class Mode
    {
        eightLuBelow,
        tenLuBelow,
        floorOnly,
        ungated
    };

    RelativeLoudnessGate (Mode gateMode, float floorLufs) : mode (gateMode), floor (floorLufs) {}

    void add (float loudnessLufs) { countBlocks (loudnessLufs, 1); }
    void remove (float loudnessLufs) { countBlocks (loudnessLufs, -1); }

    /** The mode's offset below the mean, and never below the floor. Throws like getRelativeGateOffset once a block
        has been counted. */
    float getGateValue() const;

    bool hasRelativeGate() const { return mode == Mode::eightLuBelow || mode == Mode::tenLuBelow; }
    const GatedPower& getCountedBlocks() const { return blocks; }

private:
    void countBlocks (float loudnessLufs, int numBlocks);

    Mode mode;
    float floor;
    GatedPower blocks;
};

/** In LU. Throws std::runtime_error for a mode without a relative gate. */
float getRelativeGateOffset (RelativeLoudnessGate::Mode mode);

/** The blocks that pass the gate. Under a relative gate each counts with the centre of its bin. */
GatedPower computeGatedPower (const RelativeLoudnessGate& gate, const LoudnessDistribution& distribution);

/** In LUFS; minus infinity while no block passes the gate. */
float computeIntegratedLoudness (const RelativeLoudnessGate& gate, const LoudnessDistribution& distribution);

/** The 95th and the 10th percentile, whose distance is the loudness range. */
struct LoudnessPercentiles
{
    float high = 0.0f;
    float low = 0.0f;
};

/** Both zero while no block passes the gate. Throws std::runtime_error for a bin with a negative count. */
LoudnessPercentiles computeLoudnessRange (const AbsoluteLoudnessGate& gate, const LoudnessDistribution& distribution);

} // namespace morva
