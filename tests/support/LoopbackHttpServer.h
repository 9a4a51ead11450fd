#pragma once

#include <juce_core/juce_core.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace morva::test
{

/** An HTTP server on 127.0.0.1 that keeps the requests it gets and answers them all with one status. */
class LoopbackHttpServer
{
public:
    struct Request
    {
        std::string requestLine; /**< "POST /batch HTTP/1.1" */
        std::string body;
    };

    /** Statuses that stand for no answer: the connection is closed at once, or held open. */
    static constexpr int hangUp = 0, staySilent = -1;

    /** Port 0 takes any free one. */
    explicit LoopbackHttpServer (int port = 0);
    ~LoopbackHttpServer();

    /** "http://127.0.0.1:<port>" */
    juce::String getAddress() const;

    /** Applies to the requests that waitForRequests() has not shown yet. 200 at first. */
    void answerWith (int httpStatus) { status = httpStatus; }

    /** All requests so far, as soon as there are this many, or after a generous time-out. */
    std::vector<Request> waitForRequests (size_t count);

private:
    void run();
    void serve (juce::StreamingSocket& client);
    bool receiveUntil (juce::StreamingSocket& client, std::string& received, const std::function<bool()>& isComplete);

    juce::StreamingSocket listener;
    std::atomic<int> status { 200 };
    std::atomic<bool> shouldStop { false };

    std::mutex mutex;
    std::condition_variable requestArrived;
    std::vector<Request> requests;

    std::thread thread;
};

} // namespace morva::test
