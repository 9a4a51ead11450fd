#pragma once

#include <cstddef>

namespace morva::test
{

/** Counts the heap allocations that the current thread makes from now on, by `new` or by the malloc family
    (which JUCE's buffers use). Works under the sanitizers too. */
class AllocationCounter
{
public:
    AllocationCounter();

    /** Call on the thread that made the counter. */
    size_t getCount() const;

private:
    size_t countAtStart;
};

} // namespace morva::test
