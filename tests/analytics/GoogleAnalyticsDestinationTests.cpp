/*
 * Runs the destination against a local HTTP server and checks what arrives there, how long it
 * waits after failures and what it keeps on disk. The fixture supplies the server and a private
 * events file, and start() makes a destination that uses both. A test sets the server's answer or
 * fills the file first, then starts the destination, and waitForRequests() lets the requests come
 * in before they are examined.
 */
#include "analytics/GoogleAnalyticsDestination.h"
#include "tests/support/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <limits>

namespace morva::test
{
namespace
{

// A null label leaves the parameter out, while an empty one sets it to nothing; the service sees
// the difference as a missing "&el" or a bare "&el=".
AnalyticsEvent makeEvent (const juce::String& name, int type = 1, const char* label = nullptr)
{
    AnalyticsEvent event { name, type, 0, {}, "UID", {} };

    if (label != nullptr)
        event.parameters.set ("label", juce::CharPointer_UTF8 (label));

    return event;
}

// The line for an event as makeEvent (name) builds it. The name is not escaped, so it must hold
// only characters that a URL allows.
std::string lineFor (const std::string& name)
{
    return "v=1&aip=1&tid=ID&t=event&cid=UID&ec=User&ea=" + name;
}

class Destination : public testing::Test
{
protected:
    // A destination is local to its test and thus gone by now, so it cannot write to the folder
    // after this.
    ~Destination() override { folder.deleteRecursively(); }

    std::unique_ptr<GoogleAnalyticsDestination> start (const LoopbackHttpServer& service)
    {
        return std::make_unique<GoogleAnalyticsDestination> (
            GoogleAnalyticsDestination::Settings { service.getAddress(), "ID", eventsFile, initialPeriodMs });
    }

    static constexpr int initialPeriodMs = 10;

    LoopbackHttpServer server;
    // Only a name is chosen here. Neither this folder nor the one within it exists yet, so the
    // destination has to create both to store anything.
    const juce::File folder = juce::File::createTempFile ({});
    const juce::File eventsFile = folder.getChildFile ("Analytics").getChildFile ("events.xml");
};

TEST_F (Destination, PostsOneExactLinePerEvent)
{
    auto threshold = makeEvent ("Threshold", 1, "-3.50");
    threshold.userProperties.set ("dimension1", "MorvaLimiterStereo");
    threshold.userProperties.set ("dimension3", "Windows (Desktop)");

    EXPECT_TRUE (start (server)->logBatchedEvents (
        { threshold, makeEvent ("Startup", 0, ""), makeEvent ("Expand / Collapse Clicked"),
          makeEvent ("", 0, "a&b=c\n\xc3\xa9_-.~"), makeEvent ("Of another type", 2, "dropped") }));

    const auto requests = server.waitForRequests (1);
    ASSERT_EQ (requests.size(), 1u);
    EXPECT_EQ (requests[0].requestLine, "POST /batch HTTP/1.1");
    // Type 0 becomes the category Plugin and type 1 User; type 2 leaves nothing but the common
    // start of the line, without name or label. Line breaks separate the events and none follows
    // the last.
    EXPECT_EQ (requests[0].body, "v=1&aip=1&tid=ID&t=event&cid=UID&ec=User&ea=Threshold&el=-3.50"
                                 "&dimension1=MorvaLimiterStereo&dimension3=Windows%20(Desktop)\n"
                                 "v=1&aip=1&tid=ID&t=event&cid=UID&ec=Plugin&ea=Startup&el=\n"
                                 "v=1&aip=1&tid=ID&t=event&cid=UID&ec=User&ea=Expand%20%2F%20Collapse%20Clicked\n"
                                 "v=1&aip=1&tid=ID&t=event&cid=UID&ec=Plugin&ea=&el=a%26b%3Dc%0A%C3%A9_-.~\n"
                                 "v=1&aip=1&tid=ID&t=event&cid=UID");
}

TEST_F (Destination, WaitDoublesWithoutOverflowUntilABatchGetsThrough)
{
    const auto destination = start (server);

    const auto send = [&] (int status)
    {
        server.answerWith (status);
        return destination->logBatchedEvents ({ makeEvent ("A") });
    };

    // Three failures double the wait three times: 10, 20, 40, 80 ms.
    for (const auto failure : { LoopbackHttpServer::hangUp, 500, 503 })
        EXPECT_FALSE (send (failure)) << failure;

    EXPECT_EQ (destination->getPeriodMs(), 8 * initialPeriodMs);

    // From 80 ms the 25th doubling would pass the largest int, so the remaining rounds check that
    // the wait stays at that limit.
    for (int i = 0; i < 32; ++i)
        send (500);

    EXPECT_EQ (destination->getPeriodMs(), std::numeric_limits<int>::max());

    EXPECT_TRUE (send (400)) << "a rejected batch must not block the queue for ever";
    EXPECT_EQ (destination->getPeriodMs(), initialPeriodMs);
}

TEST_F (Destination, UndeliveredEventIsSentByTheNextRun)
{
    // One server refuses the batch, the other takes it and never answers; in both cases the event
    // counts as undelivered.
    for (const auto failure : { 503, LoopbackHttpServer::staySilent })
    {
        SCOPED_TRACE (failure);
        LoopbackHttpServer failingServer, workingServer;
        failingServer.answerWith (failure);

        auto destination = start (failingServer);
        destination->logEvent (makeEvent ("Unlucky"));
        // Waiting for the request makes sure that the event was on its way before the destination
        // is destroyed, which is when it must end up in the file.
        ASSERT_FALSE (failingServer.waitForRequests (1).empty());
        destination.reset();
        ASSERT_TRUE (eventsFile.existsAsFile());

        destination = start (workingServer);
        EXPECT_EQ (workingServer.waitForRequests (1).at (0).body, lineFor ("Unlucky"));
        EXPECT_FALSE (eventsFile.exists());

        // Shutting down may cancel the transfer before its answer is read, which would store the event again.
        destination.reset();
        eventsFile.deleteFile();
    }
}

TEST_F (Destination, SendsALongQueueInOrderInBatchesOfTwenty)
{
    AnalyticsEventQueue stored;
    std::string firstBatch;

    // One event more than a batch holds, so the last must travel alone in a second request.
    for (int i = 0; i < 21; ++i)
        stored.push_back (makeEvent (juce::String (i)));

    for (int i = 0; i < 20; ++i)
        firstBatch += (i > 0 ? "\n" : "") + lineFor (std::to_string (i));

    // Storing the events before the start puts the whole queue in place at once; logged one by
    // one, they might leave in smaller batches.
    EventFile (eventsFile).append (stored);

    const auto destination = start (server);
    const auto requests = server.waitForRequests (2);

    ASSERT_EQ (requests.size(), 2u);
    EXPECT_EQ (requests[0].body, firstBatch);
    EXPECT_EQ (requests[1].body, lineFor ("20"));
}

} // namespace
} // namespace morva::test
