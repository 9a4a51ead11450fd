#pragma once

#include "dormant/processing/DryWetMix.h"
#include "dormant/processing/MeteredGainStage.h"
#include "engine/dsp/ChannelBuffers.h"

namespace morva
{

/** The anti-aliased modes average their curve between two samples, which delays the signal by half a sample;
    the second-order one by a whole sample. */
enum class ClipMode
{
    hard,
    hardAntiAliased,
    hardSecondOrder,
    tanh,
    tanhAntiAliased,
    sine,
    sineAntiAliased,
    quadratic,
    quadraticAntiAliased,
    kneeAntiAliased,
    cubicWide,
    cubicWideAntiAliased,
    cubic,
    cubicAntiAliased
};

/** What the anti-aliased modes remember of each channel, as multiples of the ceiling. */
struct ClipperState
{
    struct Channel
    {
        double previousInput = 0.0;
        double olderInput = 0.0;
        double previousQuotient = 0.0;
    };

    explicit ClipperState (int numChannels) : channels (static_cast<size_t> (numChannels)) {}

    std::vector<Channel> channels;
};

/** Both must have the same number of channels. Neither function allocates. */
void copyClipperState (const ClipperState& source, ClipperState& target) noexcept;
void clearClipperState (ClipperState& state) noexcept;

/** A multichannel clipper: input gain, one of fourteen clip modes, a dry/wet mix and an output gain.

    Any thread may call the setters and getters; a change is blended in across the next block. The rest is for the
    audio thread.
*/
class Clipper
{
public:
    struct Settings : ProcessorSettings
    {
        float thresholdDb = 0.0f;
        ClipMode mode = ClipMode::hardAntiAliased;
        int kneeType = 3;
        float mix = 1.0f;

        /** Whether the dry signal is taken before the input gain rather than after it. */
        bool dryBeforeInputGain = false;

        double minimumCeiling = 1.0e-7;

        /** Magnitudes below this count as unreduced, since their ratio would be rounding noise. */
        double gainFloor = 1.0e-6;

        /** Two inputs closer than this, in ceilings, are too close to divide by their difference. */
        double adaaEpsilon = 1.0e-4;
    };

    explicit Clipper (const Settings& initialSettings);
    virtual ~Clipper() = default;

    /** Leaves the clipped signal in channels, its ratio to the input in gainOut, and the signal after the mix and the
        output gain in output. Returns numSamples. */
    virtual int process (int numSamples, float* const* channels, float* const* gainOut, float* const* output);
    virtual int processInPlace (int numSamples, float* const* channels, float* const* gainOut);

    /** Forgets the signal so far. */
    virtual void reset();

    /** The ceiling lies 0.05 dB below the threshold. */
    virtual void setThreshold (float newThresholdDb) noexcept { thresholdDb.setTarget (newThresholdDb); }
    float getThresholdDb() const noexcept { return thresholdDb.get(); }

    /** A value that names no mode passes the signal through and writes no gain signal. */
    void setMode (ClipMode newMode) noexcept { pendingMode = newMode; }

    /** The shape of ClipMode::kneeAntiAliased, kept within the known types. */
    void setKneeType (int newKneeType) noexcept;

    void setMix (float wetProportion) noexcept { mix.setMix (wetProportion); }

    MeteredGainStage& getInputGain() noexcept { return inputGain; }
    MeteredGainStage& getOutputGain() noexcept { return outputGain; }
    int getNumChannels() const noexcept { return settings.numChannels; }

    /** One block through one mode, in place. The ceiling is linear and grows by ceilingStep after every sample. */
    void runClipMode (ClipMode modeToRun, int numSamples, float* const* channels, float* const* gainOut, double ceiling,
                      double ceilingStep, ClipperState& state) const;

    void applyMix (int numSamples, const float* const* dry, float* const* output)
    {
        mix.process (numSamples, dry, output);
    }

    /** How much of an input's magnitude is left in the output. */
    float gainRatio (double output, double input) const noexcept;

private:
    void clip (int numSamples, float* const* channels, float* const* gainOut, const RampedValue::Ramp& ceiling);
    void runCurrentMode (int numSamples, float* const* channels, float* const* gainOut,
                         const RampedValue::Ramp& ceiling);

    const Settings settings;
    MeteredGainStage inputGain, outputGain;
    RampedValue thresholdDb;
    DryWetMix mix;

    ClipMode mode;
    int kneeType;
    std::atomic<ClipMode> pendingMode;
    std::atomic<int> pendingKneeType;

    ChannelBuffers dryBuffers, modeFadeBuffers, kneeFadeBuffers;
    ClipperState runningState, modeFadeState, kneeFadeState;
};

} // namespace morva
