/*
 * Delays the signal in place and meters only the samples that the delay lets out, while a worker
 * drains the meter. The worker is constructed last, so its passes find the meter built.
 */
#include "dormant/processing/PeakHistoryRecorder.h"

#include "dormant/processing/WorkerSteps.h"

namespace morva
{

PeakHistoryRecorder::PeakHistoryRecorder (const Settings& settings)
    : delay (SignalDelayBuffer::withLatency (settings.numChannels, settings.latencySamples)),
      meter (settings),
      worker (peakMeterPause, [this] { drainToMeters (meter); })
{
}

int PeakHistoryRecorder::process (int numSamples, float* const* channels)
{
    const auto produced = delay.process (numSamples, channels);
    meter.process (produced, channels);
    return produced;
}

} // namespace morva
