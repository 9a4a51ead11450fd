#pragma once

#include "dormant/processing/DynamicsProcessorDspCore.h"

namespace morva
{

/** A compressor or expander with meters for its output level and its gain reduction. */
class DynamicsProcessor final : public DynamicsProcessorDspCore
{
public:
    explicit DynamicsProcessor (const Settings& initialSettings);

    int process (int numSamples, int sideChainChannels, const float* const* sideChain, float* const* channels,
                 float* const* gainOut, float* const* output) override;

    /** In dB. Not for the audio thread. */
    float getRecentGainReductionMaximum() const { return gainTap.getRecentMaximum(); }
    float getChannelGainReduction (int channel) const { return gainTap.getRecentChannelMaximum (channel); }
    float getChannelLevel (int channel) const { return levelTap.getRecentChannelMaximum (channel); }

private:
    void collect();

    LevelTap levelTap, gainTap;
    BackgroundWorker worker;
};

} // namespace morva
