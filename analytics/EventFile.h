#pragma once

#include <juce_analytics/juce_analytics.h>

#include <deque>
#include <optional>

namespace morva
{

using AnalyticsEvent = juce::AnalyticsDestination::AnalyticsEvent;
using AnalyticsEventQueue = std::deque<AnalyticsEvent>;

/** The XML file in which unsent events wait for a later run of the plug-in, in any of its formats. */
class EventFile
{
public:
    /** Creates the file's folder if it is missing. */
    explicit EventFile (const juce::File& location);

    /** The place in the user's roaming application data that all formats share. */
    static juce::File getDefaultLocation();

    /** The events in a file's text, or nothing if the text is not that of an event file. */
    static std::optional<AnalyticsEventQueue> parse (const juce::String& text);

    /** Adds events after those already stored. A file that is not an event file is replaced. */
    void append (const AnalyticsEventQueue& events) const;

    /** Returns the stored events and deletes the file. A file that is not an event file stays. */
    AnalyticsEventQueue takeAll() const;

private:
    /** The root of an event file's text, or nothing if the text is not that of an event file. */
    static std::unique_ptr<juce::XmlElement> parseRoot (const juce::String& text);

    const juce::File file;
};

} // namespace morva
