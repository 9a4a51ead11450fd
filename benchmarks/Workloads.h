#pragma once

#include "tests/engine/processor/ProcessorRig.h"

#include <chrono>

namespace morva::test
{

/** All the loops of real music, one after the other: more than a minute of stereo. */
Audio allMusic (double sampleRate);

/** Gives a prepared processor a history of this length without playing it, and moves the transport to its end. */
void fillHistory (ProcessorRig& rig, std::chrono::minutes length);

} // namespace morva::test
