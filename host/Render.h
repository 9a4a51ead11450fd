#pragma once

#include "host/HostedPlugin.h"
#include "host/Track.h"

namespace morva::host
{

using BlockCallback = std::function<void (const juce::AudioBuffer<float>& block)>;

/** Lets a prepared plug-in run on silence while the transport stands, as a workstation does before it plays, so that
    parameter changes and bypass switches have taken full effect by the first sample of a track. */
void idle (HostedPlugin&);

/** Plays a track through a prepared plug-in as fast as it goes, from wherever the transport stands.

    The output is compensated for the reported latency, and is exactly as long as the track.
    The blocks take their lengths from `blockLengths` in turn; without any, they are as long as was prepared for. */
void render (HostedPlugin&, const Track&, const BlockCallback& onOutput, std::vector<int> blockLengths = {});

} // namespace morva::host
