#pragma once

#include <chrono>
#include <functional>

namespace morva::test
{

/** Runs the message loop until the condition holds, and returns whether it did in time. Message thread only.
    The time-out is there to end a failing test; a passing one shouldn't come near it on a busy machine. */
[[nodiscard]] bool waitUntil (const std::function<bool()>& condition,
                              std::chrono::milliseconds timeOut = std::chrono::seconds (60));

/** Delivers every message that has been posted so far. Message thread only. */
void deliverPendingMessages();

} // namespace morva::test
