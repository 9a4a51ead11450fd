/*
 * Checks that threads sharing one ThreadFlag each see only what they set themselves, whether
 * through the scoped setter or by assignment, and that many can hold it at once.
 */
#include "cmake/wrappers/ThreadFlag.h"

#include <gtest/gtest.h>

#include <thread>

namespace morva::test
{
namespace
{

TEST (ThreadFlag, IsEachThreadsOwn)
{
    ThreadFlag flag;
    EXPECT_FALSE (flag);

    {
        const ThreadFlag::ScopedSetter setter (flag);
        EXPECT_TRUE (flag);

        auto isSetElsewhere = true;
        // The thread never set the flag, so it must read false and its clearing must change
        // nothing here. Joining at once makes its result ready to be read.
        std::thread ([&] { isSetElsewhere = flag; flag = false; }).join();

        EXPECT_FALSE (isSetElsewhere);
        EXPECT_TRUE (flag) << "Another thread cleared this one's";
    }

    EXPECT_FALSE (flag);
}

TEST (ThreadFlag, HoldsSixtyFourThreadsAtOnceAndFreesTheirPlaces)
{
    constexpr int numThreads = 64;
    ThreadFlag flag;

    // Each round starts 64 new threads, 192 in all on the same flag, so the later ones need the
    // places that earlier ones gave back.
    for (int round = 0; round < 3; ++round)
    {
        std::atomic<int> numSet { 0 }, numSeenSet { 0 }, numSeenClear { 0 };
        std::vector<std::thread> threads;

        for (int index = 0; index < numThreads; ++index)
        {
            threads.emplace_back (
                [&]
                {
                    flag = true;
                    ++numSet;

                    // All are set at once before any clears.
                    while (numSet < numThreads)
                        std::this_thread::yield();

                    numSeenSet += flag ? 1 : 0;
                    flag = false;
                    numSeenClear += flag ? 0 : 1;
                });
        }

        for (auto& thread : threads)
            thread.join();

        EXPECT_EQ (numSeenSet, numThreads) << "round " << round;
        EXPECT_EQ (numSeenClear, numThreads) << "round " << round;
    }
}

} // namespace
} // namespace morva::test
