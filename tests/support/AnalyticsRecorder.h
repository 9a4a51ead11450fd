#pragma once

#include "analytics/EventFile.h"
#include "analytics/UsageEvents.h"

#include <mutex>
#include <string>
#include <vector>

namespace morva::test
{

/** Is the process's analytics destination while it lives. Create it before the processor whose events you want. */
class AnalyticsRecorder
{
public:
    AnalyticsRecorder() { setUpAnalytics (std::make_unique<Destination> (*this)); }
    ~AnalyticsRecorder() { juce::Analytics::deleteInstance(); }

    /** The events since the last take, oldest first. */
    AnalyticsEventQueue takeEvents()
    {
        const std::lock_guard lock (mutex);
        return std::exchange (events, {});
    }

    /** The same as "category|name|label", or "category|name" for an event without a label: "1|Threshold|-6.50". */
    std::vector<std::string> take()
    {
        std::vector<std::string> summaries;

        for (const auto& event : takeEvents())
        {
            auto summary = juce::String (event.eventType) + "|" + event.name;

            if (event.parameters.containsKey ("label"))
                summary << "|" << event.parameters["label"];

            summaries.push_back (summary.toStdString());
        }

        return summaries;
    }

private:
    struct Destination final : juce::AnalyticsDestination
    {
        explicit Destination (AnalyticsRecorder& owner) : recorder (owner) {}

        void logEvent (const AnalyticsEvent& event) override
        {
            const std::lock_guard lock (recorder.mutex);
            recorder.events.push_back (event);
        }

        AnalyticsRecorder& recorder;
    };

    std::mutex mutex;
    AnalyticsEventQueue events;
};

} // namespace morva::test
