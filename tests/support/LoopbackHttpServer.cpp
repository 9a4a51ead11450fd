/*
 * Accepts connections on a thread of its own and serves them one after another: it reads a whole
 * request, stores it, wakes the waiting test and then answers. The mutex guards the stored
 * requests, while the status and the stop flag are atomics. Each wait on a socket is short, so
 * that the destructor can end the thread.
 */
#include "tests/support/LoopbackHttpServer.h"

#include <cstdlib>
#include <stdexcept>

namespace morva::test
{
namespace
{

constexpr int pollIntervalMs = 10;
constexpr auto endOfHeader = "\r\n\r\n";

size_t getContentLength (const juce::String& header)
{
    // A header without this field gives 0, and so an empty body.
    return static_cast<size_t> (header.fromFirstOccurrenceOf ("Content-Length:", false, true).getIntValue());
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer (int port)
{
#if ! JUCE_WINDOWS
    // JUCE would send even a request for loopback to the machine's proxy.
    unsetenv ("http_proxy");
#endif

    if (! listener.createListener (port, "127.0.0.1"))
        throw std::runtime_error ("Cannot listen on loopback");

    // Started last, once the listener is bound, since run() uses it at once.
    thread = std::thread ([this] { run(); });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    shouldStop = true;
    // The thread uses the other members, so it has to end before they are destroyed.
    thread.join();
}

juce::String LoopbackHttpServer::getAddress() const
{
    return "http://127.0.0.1:" + juce::String (listener.getBoundPort());
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::waitForRequests (size_t count)
{
    std::unique_lock lock (mutex);
    // After the time-out, fewer requests than asked for may come back, so the caller should check
    // the number.
    requestArrived.wait_for (lock, std::chrono::seconds (60), [&] { return requests.size() >= count; });
    return requests;
}

void LoopbackHttpServer::run()
{
    while (! shouldStop)
        if (listener.waitUntilReady (true, pollIntervalMs) == 1)
            if (const std::unique_ptr<juce::StreamingSocket> client { listener.waitForNextConnection() })
                serve (*client);
}

void LoopbackHttpServer::serve (juce::StreamingSocket& client)
{
    std::string received;

    if (! receiveUntil (client, received, [&] { return received.find (endOfHeader) != std::string::npos; }))
        return;

    const auto bodyStart = received.find (endOfHeader) + std::strlen (endOfHeader);
    // A header of 120 bytes, blank line included, with a Content-Length of 30 makes 150 bytes to
    // wait for.
    const auto totalSize = bodyStart + getContentLength (received.substr (0, bodyStart));

    if (! receiveUntil (client, received, [&] { return received.size() >= totalSize; }))
        return;

    // Read before the request is shown, so that a test that sees it and then calls answerWith()
    // changes only later answers.
    const int answer = status;

    {
        const std::lock_guard lock (mutex);
        requests.push_back ({ received.substr (0, received.find ('\r')), received.substr (bodyStart) });
        requestArrived.notify_all();
    }

    if (answer == staySilent)
    {
        // The condition can't be met, so this holds the connection until the client closes it or
        // the server stops. Other clients wait meanwhile.
        receiveUntil (client, received, [] { return false; });
    }
    else if (answer != hangUp)
    {
        const auto response =
            "HTTP/1.1 " + std::to_string (answer) + " Status\r\nContent-Length: 0\r\nConnection: close" + endOfHeader;
        client.write (response.data(), static_cast<int> (response.size()));
    }
}

bool LoopbackHttpServer::receiveUntil (juce::StreamingSocket& client, std::string& received,
                                       const std::function<bool()>& isComplete)
{
    while (! isComplete())
    {
        const auto readiness = client.waitUntilReady (true, pollIntervalMs);

        if (shouldStop || readiness < 0)
            return false;

        // Nothing came within the interval, so the loop goes round to look at the stop flag again.
        if (readiness == 0)
            continue;

        char chunk[4096];
        // Doesn't block to fill the chunk, but takes what has arrived.
        const auto numRead = client.read (chunk, static_cast<int> (sizeof (chunk)), false);

        if (numRead <= 0)
            return false;

        received.append (chunk, static_cast<size_t> (numRead));
    }

    return true;
}

} // namespace morva::test
