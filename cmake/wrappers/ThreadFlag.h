#pragma once

// Included into corrected copies of JUCE's plug-in wrappers.

#include <juce_core/juce_core.h>

#include <array>
#include <atomic>

namespace morva
{

/** A flag of each thread's own, as a `thread_local bool` is, that never allocates.

    JUCE's wrappers mark the thread that passes the host's parameter changes on to the processor, so that they aren't
    sent back to the host as the user's. In a plug-in, a thread-local allocates the first time each thread touches it
    (glibc's TLS of a loaded library, MinGW's emulated TLS), and that thread is the host's audio thread.

    Any thread may call anything. A flag holds up to 64 threads at a time; a thread beyond those reads it as clear. */
class ThreadFlag
{
public:
    bool get() const noexcept
    {
        const auto self = juce::Thread::getCurrentThreadId();

        for (const auto& slot : slots)
            if (slot.load (std::memory_order_acquire) == self)
                return true;

        return false;
    }

    operator bool() const noexcept { return get(); }

    ThreadFlag& operator= (bool shouldBeSet) noexcept
    {
        const auto self = juce::Thread::getCurrentThreadId();

        for (auto& slot : slots)
        {
            if (slot.load (std::memory_order_acquire) == self)
            {
                if (! shouldBeSet)
                    slot.store (nullptr, std::memory_order_release);

                return *this;
            }
        }

        if (! shouldBeSet)
            return *this;

        for (auto& slot : slots)
        {
            juce::Thread::ThreadID vacant = nullptr;

            if (slot.compare_exchange_strong (vacant, self, std::memory_order_acq_rel))
                return *this;
        }

        // More threads at once than there are places: this one's changes would go back to the host as the user's.
        jassertfalse;
        return *this;
    }

    /** Sets the flag for the current thread while it lives. */
    class ScopedSetter
    {
    public:
        explicit ScopedSetter (ThreadFlag& flagToSet) noexcept : flag (flagToSet)
        {
            jassert (! flag);
            flag = true;
        }

        ~ScopedSetter() { flag = false; }

    private:
        ThreadFlag& flag;
    };

private:
    std::array<std::atomic<juce::Thread::ThreadID>, 64> slots {};
};

} // namespace morva
