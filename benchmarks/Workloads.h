#pragma once

#include "tests/engine/processor/ProcessorRig.h"

#include <chrono>

namespace morva::test
{

/** All the loops of real music, one after the other: more than a minute of stereo. */
Audio allMusic (double sampleRate);

/** Plays the audio, and returns the seconds on the wall clock that each block took. */
std::vector<double> timeEachBlock (ProcessorRig& rig, Audio audio);

/** Gives a prepared processor a history of this length without playing it, and moves the transport to its end. */
void fillHistory (ProcessorRig& rig, std::chrono::minutes length);

} // namespace morva::test
