#pragma once

#include "analytics/EventFile.h"

#include <atomic>

namespace morva
{

/** Posts usage events as batches of Measurement Protocol lines, on a thread of its own.

    A batch that doesn't get through stays queued, and the wait before the next attempt doubles.
    What is still queued at destruction goes to the event file, and is sent first by the next run.
*/
class GoogleAnalyticsDestination final : public juce::ThreadedAnalyticsDestination
{
public:
    struct Settings
    {
        juce::String serviceAddress; /**< Scheme and host, without the path of the batch endpoint. */
        juce::String propertyId;
        juce::File eventsFile = EventFile::getDefaultLocation();
        int initialPeriodMs = 1000;
    };

    explicit GoogleAnalyticsDestination (const Settings&);

    /** Blocks for one initial period, so that the last events have a chance to leave. */
    ~GoogleAnalyticsDestination() override;

    /** The current wait between batches. Any thread. */
    int getPeriodMs() const noexcept { return periodMs; }

    int getMaximumBatchSize() override;
    bool logBatchedEvents (const juce::Array<AnalyticsEvent>& events) override;
    void stopLoggingEvents() override;

private:
    void saveUnloggedEvents (const AnalyticsEventQueue& events) override;
    void restoreUnloggedEvents (AnalyticsEventQueue& events) override;

    /** Returns false if the destination is stopping. */
    bool createRequest (const juce::String& body);

    const juce::URL batchEndpoint;
    const juce::String propertyId;
    const EventFile eventsFile;
    const int initialPeriodMs;
    std::atomic<int> periodMs;

    juce::CriticalSection webStreamLock;
    bool shouldExit = false;
    std::unique_ptr<juce::WebInputStream> webStream;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GoogleAnalyticsDestination)
};

} // namespace morva
