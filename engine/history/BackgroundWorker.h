#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace morva
{

/** Runs a pass at intervals on a thread of its own, from construction to destruction.

    Declare it after everything that the pass touches, so that it starts last and stops first. An exception ends only
    the pass that threw it; the first one is kept for the owner.
*/
class BackgroundWorker
{
public:
    BackgroundWorker (std::chrono::milliseconds pause, std::function<void()> passToRun);

    /** Waits for a pass that is under way, but not for the pause after it. */
    ~BackgroundWorker();

    /** Runs a pass on the calling thread, never at the same time as another. Not for the audio thread. */
    void runPassNow();

    /** For use within a pass: runs one step of it, whose failure is kept but doesn't end the pass. */
    template <typename Step>
    void attempt (Step&& step) noexcept
    {
        try
        {
            step();
        }
        catch (...)
        {
            keepFailure (std::current_exception());
        }
    }

    /** Throws the first failure, to the first caller after it happened and never again. Takes no lock. */
    void rethrowFailureOnce();

private:
    void run (std::chrono::milliseconds pause);
    void keepFailure (std::exception_ptr exception) noexcept;

    const std::function<void()> pass;
    std::mutex passMutex;

    std::exception_ptr failure;
    std::atomic<bool> isFailureUnreported { false };

    std::mutex runningMutex;
    std::condition_variable stopRequest;
    bool running = true;
    std::thread thread;
};

} // namespace morva
