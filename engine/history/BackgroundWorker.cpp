/*
 * Waits out the pause, runs the pass and repeats until the destructor asks it to stop. passMutex
 * keeps passes on different threads apart, while runningMutex guards only the stop flag and is
 * free during a pass.
 */
#include "engine/history/BackgroundWorker.h"

namespace morva
{

BackgroundWorker::BackgroundWorker (std::chrono::milliseconds pause, std::function<void()> passToRun)
    : pass (std::move (passToRun)),
      thread ([this, pause] { run (pause); })
{
}

BackgroundWorker::~BackgroundWorker()
{
    {
        // Without this lock, the notification could fall between the thread's check and its wait,
        // and the join would last out the pause.
        const std::lock_guard lock (runningMutex);
        running = false;
    }

    stopRequest.notify_one();
    thread.join();
}

void BackgroundWorker::runPassNow()
{
    // Not recursive, so a pass must not call this itself.
    const std::lock_guard lock (passMutex);
    attempt (pass);
}

void BackgroundWorker::rethrowFailureOnce()
{
    // The exchange lets just one of several callers throw.
    if (isFailureUnreported.exchange (false))
        std::rethrow_exception (failure);
}

void BackgroundWorker::run (std::chrono::milliseconds pause)
{
    std::unique_lock lock (runningMutex);

    while (! stopRequest.wait_for (lock, pause, [this] { return ! running; }))
    {
        lock.unlock();
        runPassNow();
        lock.lock();
    }
}

void BackgroundWorker::keepFailure (std::exception_ptr exception) noexcept
{
    // Written once, under passMutex, and published by the flag: that is why reading it needs no lock.
    if (failure == nullptr)
    {
        failure = std::move (exception);
        isFailureUnreported = true;
    }
}

} // namespace morva
