#pragma once

#include "host/Render.h"

#include <thread>

namespace morva::host
{

/** An audio thread: for as long as it exists, it plays a track round and round through a prepared plug-in, at the
    pace of a sound card. It starts the transport, and stops it again when it goes. */
class Player
{
public:
    /** @param onOutput            called on the audio thread with every processed block; may be empty
        @param fastForwardSeconds  how much to play as fast as it goes, before falling into pace */
    Player (HostedPlugin&, Track, BlockCallback onOutput = {}, double fastForwardSeconds = 0.0);
    ~Player();

    /** Any thread. */
    double getSecondsPlayed() const { return secondsPlayed; }

private:
    void run (double fastForwardSeconds);

    HostedPlugin& plugin;
    const Track track;
    const BlockCallback onOutput;
    std::atomic<double> secondsPlayed { 0.0 };
    std::atomic<bool> shouldStop { false };
    std::thread thread;
};

} // namespace morva::host
