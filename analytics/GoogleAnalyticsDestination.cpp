/*
 * Turns queued events into POST requests and decides from the HTTP status whether a batch is done
 * with or tried again. JUCE's dispatcher thread first asks for the stored events, then hands
 * batches to logBatchedEvents, which sends each as one request with a line per event. Stopping
 * comes from the destroying thread, so webStreamLock guards the exit flag and the creation and
 * cancelling of the stream.
 */
#include "analytics/GoogleAnalyticsDestination.h"

#include "analytics/UsageEvents.h"

#include <limits>

namespace morva
{
namespace
{

constexpr int maximumBatchSize = 20;

// After this JUCE kills the thread by force, inside the host. Its libcurl stream takes up to a second to notice
// that it was cancelled, so a second would not do.
constexpr int threadStopTimeoutMs = 5000;

juce::String getCategoryName (int eventType)
{
    switch (static_cast<AnalyticsEventCategory> (eventType))
    {
        case AnalyticsEventCategory::plugin: return "Plugin";
        case AnalyticsEventCategory::user: return "User";
    }

    return {};
}

juce::StringPairArray collectFields (const AnalyticsEvent& event)
{
    juce::StringPairArray fields;
    fields.set ("t", "event");
    fields.set ("cid", event.userID);

    if (const auto category = getCategoryName (event.eventType); category.isNotEmpty())
    {
        fields.set ("ec", category);
        fields.set ("ea", event.name);

        if (event.parameters.containsKey ("label"))
            fields.set ("el", event.parameters["label"]);

        fields.addArray (event.userProperties);
    }

    return fields;
}

juce::String formatLine (const juce::String& propertyId, const AnalyticsEvent& event)
{
    const auto fields = collectFields (event);
    auto line = "v=1&aip=1&tid=" + propertyId;

    // Escaping keeps a value within its field and its line: "a b&c" becomes a%20b%26c, and a line
    // break can't split the event in two.
    for (const auto& key : fields.getAllKeys())
        line << '&' << key << '=' << juce::URL::addEscapeChars (fields[key], true);

    return line;
}

/** A batch that the service rejects (4xx) would be rejected again, so only its own failures (5xx) are retried. */
bool isDelivered (int httpStatus)
{
    // Without a response the status is 0, so 200 and 404 count as delivered, but 0 and 503 don't.
    return httpStatus > 0 && httpStatus < 500;
}

int doubleWithoutOverflow (int value)
{
    constexpr auto largest = std::numeric_limits<int>::max();
    // Starting at 1000, the value doubles up to 2097152000; the next call returns the largest int,
    // 2147483647, where it stays.
    return value > largest / 2 ? largest : value * 2;
}

} // namespace

GoogleAnalyticsDestination::GoogleAnalyticsDestination (const Settings& settings)
    : ThreadedAnalyticsDestination ("GoogleAnalyticsThread"),
      batchEndpoint (settings.serviceAddress.trimCharactersAtEnd ("/") + "/batch"),
      propertyId (settings.propertyId),
      eventsFile (settings.eventsFile),
      initialPeriodMs (settings.initialPeriodMs),
      periodMs (settings.initialPeriodMs)
{
    startAnalyticsThread (initialPeriodMs);
}

GoogleAnalyticsDestination::~GoogleAnalyticsDestination()
{
    juce::Thread::sleep (initialPeriodMs);
    // The thread must stop here and not in the base class's destructor, by which time the
    // overrides and members it uses are gone.
    stopAnalyticsThread (threadStopTimeoutMs);
}

int GoogleAnalyticsDestination::getMaximumBatchSize()
{
    return maximumBatchSize;
}

bool GoogleAnalyticsDestination::logBatchedEvents (const juce::Array<AnalyticsEvent>& events)
{
    juce::StringArray lines;

    for (const auto& event : events)
        lines.add (formatLine (propertyId, event));

    if (! createRequest (lines.joinIntoString ("\n")))
        return false;

    // Connects without the lock, or stopLoggingEvents would have to wait for the network before it
    // could cancel. The stream is replaced only by createRequest, which runs on this same thread.
    const auto delivered = webStream->connect (nullptr) && isDelivered (webStream->getStatusCode());

    periodMs = delivered ? initialPeriodMs : doubleWithoutOverflow (periodMs);
    setBatchPeriod (periodMs);
    return delivered;
}

bool GoogleAnalyticsDestination::createRequest (const juce::String& body)
{
    const juce::ScopedLock lock (webStreamLock);

    // Tested under the lock that stopLoggingEvents takes: either the flag is already up and no
    // stream is made, or the stream exists by the time it is to be cancelled.
    if (shouldExit)
        return false;

    webStream = std::make_unique<juce::WebInputStream> (batchEndpoint.withPOSTData (body), true);
    return true;
}

void GoogleAnalyticsDestination::stopLoggingEvents()
{
    const juce::ScopedLock lock (webStreamLock);
    shouldExit = true;

    if (webStream != nullptr)
        webStream->cancel();
}

void GoogleAnalyticsDestination::saveUnloggedEvents (const AnalyticsEventQueue& events)
{
    eventsFile.append (events);
}

void GoogleAnalyticsDestination::restoreUnloggedEvents (AnalyticsEventQueue& events)
{
    events = eventsFile.takeAll();
}

} // namespace morva
