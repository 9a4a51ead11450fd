/*
 * Adds metering to the DSP core: process() feeds the core's output and gain signal to two taps,
 * and the worker calls collect() to drain them.
 */
#include "dormant/processing/DynamicsProcessor.h"

#include "dormant/processing/WorkerSteps.h"

namespace morva
{

DynamicsProcessor::DynamicsProcessor (const Settings& initialSettings)
    : DynamicsProcessorDspCore (initialSettings),
      levelTap (LevelTap::Measure::peak, initialSettings.getTapSettings()),
      gainTap (LevelTap::Measure::gainReduction, initialSettings.getTapSettings()),
      worker (peakMeterPause, [this] { collect(); })
{
}

int DynamicsProcessor::process (int numSamples, int sideChainChannels, const float* const* sideChain,
                                float* const* channels, float* const* gainOut, float* const* output)
{
    const auto produced =
        DynamicsProcessorDspCore::process (numSamples, sideChainChannels, sideChain, channels, gainOut, output);
    // The core has to run first, since the taps read the buffers it fills, and they go by the
    // count it returned.
    levelTap.process (produced, output);
    gainTap.process (produced, gainOut);
    return produced;
}

void DynamicsProcessor::collect()
{
    drainToMeters (gainTap);
    levelTap.drainChannelsOnly();
}

} // namespace morva
