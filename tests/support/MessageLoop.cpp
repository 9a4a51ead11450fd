/*
 * Runs the message loop in short turns on the calling thread, so that messages and timers are
 * handled while a test waits.
 */
#include "tests/support/MessageLoop.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

namespace morva::test
{

bool waitUntil (const std::function<bool()>& condition, std::chrono::milliseconds timeOut)
{
    constexpr int pollIntervalMs = 2;
    const auto deadline = std::chrono::steady_clock::now() + timeOut;

    while (! condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;

        juce::MessageManager::getInstance()->runDispatchLoopUntil (pollIntervalMs);
    }

    return true;
}

void deliverPendingMessages()
{
    // Shared with the callback, which may still run after the wait has timed out and this function
    // has returned.
    const auto delivered = std::make_shared<bool> (false);
    // Posted behind the messages already waiting, so its arrival shows that they have been
    // delivered.
    juce::MessageManager::callAsync ([delivered] { *delivered = true; });

    EXPECT_TRUE (waitUntil ([delivered] { return *delivered; }));
}

} // namespace morva::test
