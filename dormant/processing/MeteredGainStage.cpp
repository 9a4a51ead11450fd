/*
 * Meters a signal, applies a ramped gain in place and meters it again. The audio thread runs
 * process, while a worker regularly drains both meters' queues into what the getters show.
 */
#include "dormant/processing/MeteredGainStage.h"

#include "dormant/processing/WorkerSteps.h"
#include "engine/dsp/Decibels.h"

namespace morva
{

// The worker is declared last, so the meters its callback uses are built before it and destroyed
// after it.
MeteredGainStage::MeteredGainStage (const Settings& settings)
    : numChannels (settings.numChannels),
      inputMeter (settings),
      outputMeter (settings),
      worker (peakMeterPause, [this] { collect(); })
{
}

int MeteredGainStage::process (int numSamples, float* const* channels)
{
    worker.rethrowFailureOnce();
    inputMeter.process (numSamples, channels);

    const auto ramp = gainDb.beginBlock (numSamples, decibelsToGain);

    for (int channel = 0; channel < numChannels; ++channel)
    {
        // A fresh copy for each channel, so that all get the same ramp; a shared one would carry
        // on from the end of the previous channel.
        auto gain = ramp;

        for (int i = 0; i < numSamples; ++i)
            channels[channel][i] = static_cast<float> (channels[channel][i] * gain.next());
    }

    gainDb.endBlock (ramp);
    outputMeter.process (numSamples, channels);
    return numSamples;
}

void MeteredGainStage::collect()
{
    drainToMeters (inputMeter);
    drainToMeters (outputMeter);
}

} // namespace morva
