/*
 * Loops a track through a plug-in on a thread of its own, which reads, processes and passes on one
 * block at a time and then sleeps until the next is due. The destructor raises an atomic flag and
 * joins the thread before it stops the transport, so the plug-in must outlive the player.
 */
#include "host/Player.h"

namespace morva::host
{

Player::Player (HostedPlugin& pluginToPlay, Track trackToPlay, BlockCallback callback, double fastForwardSeconds)
    : plugin (pluginToPlay),
      track (std::move (trackToPlay)),
      onOutput (std::move (callback))
{
    plugin.getTransport().play();
    thread = std::thread ([this, fastForwardSeconds] { run (fastForwardSeconds); });
}

Player::~Player()
{
    shouldStop = true;
    thread.join();
    plugin.getTransport().stop();
}

void Player::run (double fastForwardSeconds)
{
    using Clock = std::chrono::steady_clock;

    const auto blockLength = plugin.getInstance().getBlockSize();
    juce::AudioBuffer<float> block (track.numChannels, blockLength);
    auto nextBlockDue = Clock::now();

    for (juce::int64 played = 0; ! shouldStop;)
    {
        const auto position = played % track.length;
        // The last block is cut short so that none spans the loop's seam: 1000 samples in blocks
        // of 512 play as 512, 488, 512 and so on.
        const auto length = (int) std::min<juce::int64> (blockLength, track.length - position);

        block.setSize (track.numChannels, length, false, false, true);
        track.read (block, position);
        plugin.process (block);

        if (onOutput)
            onOutput (block);

        played += length;
        secondsPlayed = (double) played / track.sampleRate;

        // Keeps the due time at the present while fast-forwarding. Otherwise it would run far
        // ahead of the clock, and the first sleep would last as long as the time gained.
        if (secondsPlayed < fastForwardSeconds)
            nextBlockDue = Clock::now();

        nextBlockDue += std::chrono::round<Clock::duration> (std::chrono::duration<double> (length / track.sampleRate));

        if (secondsPlayed >= fastForwardSeconds)
            std::this_thread::sleep_until (nextBlockDue);
    }
}

} // namespace morva::host
