#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

/*  Each entry gives one input from outside the plug-in to the code that reads it, as the plug-in would be given it. An
    input may be anything: none of them throws, and what they return is for the corpus test to check. */

namespace morva::fuzz
{

/** What a fresh processor holds once a host has given it a state. */
struct RestoredState
{
    float threshold = 0.0f;
    bool hasHistory = false;
};

/** Gives the bytes to a fresh stereo processor, in a host whose play head the history follows. JUCE must be running. */
RestoredState fuzzStateChunk (const uint8_t* data, size_t size);

/** Reads the bytes as a stereo cached limiting session. Whether a limiter came of it. */
bool fuzzCachedSession (const uint8_t* data, size_t size);

/** Reads the bytes as the text of the event file. The number of events, or nothing where the text isn't one. */
std::optional<size_t> fuzzEventFile (const uint8_t* data, size_t size);

} // namespace morva::fuzz
