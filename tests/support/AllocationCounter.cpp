/*
 * Replaces the allocation functions of the whole process, or hooks into the sanitizer's, to add to
 * a count for each thread. An AllocationCounter remembers the count at its start and reports the
 * difference, so several can be alive at once on a thread.
 */
#include "tests/support/AllocationCounter.h"

#include <cerrno>
#include <cstdlib>

namespace
{
// Being separate for each thread, it needs no lock, and allocations elsewhere don't disturb a
// measurement.
thread_local size_t allocationsOnThisThread = 0;
}

#pragma GCC visibility push(default)

#if MORVA_SANITIZED

// A sanitizer owns malloc, and calls this for each allocation.
extern "C" void __sanitizer_malloc_hook (const volatile void*, size_t)
{
    ++allocationsOnThisThread;
}

#else

// A program's own malloc takes the place of glibc's for every library in the process, operator new included.
extern "C"
{
    void* __libc_malloc (size_t);
    void* __libc_calloc (size_t, size_t);
    void* __libc_realloc (void*, size_t);
    void* __libc_memalign (size_t, size_t);

    void* malloc (size_t size) noexcept
    {
        ++allocationsOnThisThread;
        return __libc_malloc (size);
    }

    void* calloc (size_t count, size_t size) noexcept
    {
        ++allocationsOnThisThread;
        return __libc_calloc (count, size);
    }

    void* realloc (void* block, size_t size) noexcept
    {
        // Counts each call, even one that shrinks the block or leaves it in place.
        ++allocationsOnThisThread;
        return __libc_realloc (block, size);
    }

    void* aligned_alloc (size_t alignment, size_t size) noexcept
    {
        ++allocationsOnThisThread;
        return __libc_memalign (alignment, size);
    }

    int posix_memalign (void** block, size_t alignment, size_t size) noexcept
    {
        *block = aligned_alloc (alignment, size);
        // The error is returned, as POSIX asks. The call above has already counted the allocation.
        return *block != nullptr ? 0 : ENOMEM;
    }
}

#endif

#pragma GCC visibility pop

namespace morva::test
{

AllocationCounter::AllocationCounter() : countAtStart (allocationsOnThisThread) {}

size_t AllocationCounter::getCount() const
{
    return allocationsOnThisThread - countAtStart;
}

} // namespace morva::test
