#pragma once

#include <juce_analytics/juce_analytics.h>

#include <memory>

namespace morva
{

/** Whose doing an event is. The numbers are stored in the event file. */
enum class AnalyticsEventCategory
{
    plugin = 0,
    user = 1
};

/** Registers the process's one destination and sets the anonymous user id and the user properties.

    Does nothing while a destination is registered, nor in a build that names no analytics service.
    The destination lives until JUCE shuts down in the library; a call after that registers a new one.
    Any thread but the audio thread.
*/
void setUpAnalytics();

/** As above, with a destination of the caller's in place of the build's service. */
void setUpAnalytics (std::unique_ptr<juce::AnalyticsDestination> destination);

/** True while a destination is registered. Lock-free: the audio thread asks before it builds a label. */
bool isAnalyticsActive() noexcept;

/** Logs an event whose label is sent even when it is empty.
    Any thread. Allocates and locks while analytics are active, and does nothing otherwise.
*/
void logAnalyticsEvent (const juce::String& name, const juce::String& label, AnalyticsEventCategory category);

/** Logs an event that has no label at all. */
void logAnalyticsEvent (const juce::String& name, AnalyticsEventCategory category);

} // namespace morva
