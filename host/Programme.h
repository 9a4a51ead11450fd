#pragma once

#include "host/Track.h"

namespace morva::host
{

/** A synthesised piece for drums, bass and chords at 48 kHz, with louder and quieter bars, peaking at 0 dBFS. */
Track generateProgramme (double seconds);

} // namespace morva::host
