/*
 * Lets a timed worker fail, sit idle and be destroyed, to pin down how it passes a job's
 * exceptions on to its owner.
 */
#include "engine/history/BackgroundWorker.h"

#include "tests/support/MessageLoop.h"

#include <gmock/gmock.h>

namespace morva::test
{

TEST (BackgroundWorker, GoesOnAfterAFailureAndReportsTheFirstOnce)
{
    std::atomic<int> passes { 0 };
    // Each pass throws its own number, so the message "1" below shows that the first failure is
    // the one kept.
    BackgroundWorker worker (std::chrono::milliseconds (1),
                             [&] { throw std::runtime_error (std::to_string (++passes)); });

    ASSERT_TRUE (waitUntil ([&] { return passes >= 3; }));
    EXPECT_THAT ([&] { worker.rethrowFailureOnce(); },
                 testing::ThrowsMessage<std::runtime_error> (testing::StrEq ("1")));

    // This pass throws too, yet only the first failure is handed on.
    worker.runPassNow();
    EXPECT_NO_THROW (worker.rethrowFailureOnce());
}

TEST (BackgroundWorker, KeepsAFailureForItsOwnOwnerAlone)
{
    BackgroundWorker failing (std::chrono::hours (24), [] { throw std::runtime_error ("failed"); });
    BackgroundWorker bystander (std::chrono::hours (24), [] {});

    failing.runPassNow();
    bystander.runPassNow();

    EXPECT_NO_THROW (bystander.rethrowFailureOnce());
    EXPECT_THROW (failing.rethrowFailureOnce(), std::runtime_error);
}

TEST (BackgroundWorker, StopsWithoutSittingOutItsPause)
{
    bool hasRun = false;
    // A destructor that sat out the pause would hang here for a day.
    std::make_unique<BackgroundWorker> (std::chrono::hours (24), [&] { hasRun = true; }).reset();
    EXPECT_FALSE (hasRun);
}

} // namespace morva::test
