/*
 * Connects the plug-in's code to juce::Analytics. Setting up wraps a destination in
 * RegisteredDestination, hands it to the singleton, sets the user id and properties, and raises
 * isActive last. Logging tests that flag first, so an event before set-up or after shutdown is
 * dropped. The flag falls when the wrapper is deleted, after which set-up can run again.
 * setUpMutex makes the test and the registration one step, so two threads can't both register.
 */
#include "analytics/UsageEvents.h"

#include "analytics/GoogleAnalyticsDestination.h"
#include "formats/BuildSettings.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <mutex>

namespace morva
{
namespace
{

std::mutex setUpMutex;

// juce::Analytics takes no lock of its own, so it is set up completely before this flag lets anyone log,
// and is never changed while the flag is up.
std::atomic<bool> isActive { false };

/** Lowers the flag when JUCE's shutdown deletes the destination. */
class RegisteredDestination final : public juce::AnalyticsDestination
{
public:
    explicit RegisteredDestination (std::unique_ptr<juce::AnalyticsDestination> target)
        : destination (std::move (target))
    {
    }

    // Runs before the member is destroyed, so the flag is already down while the target, whose
    // destructor may block, shuts down.
    ~RegisteredDestination() override { isActive = false; }

    void logEvent (const AnalyticsEvent& event) override { destination->logEvent (event); }

private:
    std::unique_ptr<juce::AnalyticsDestination> destination;
};

// The same identifiers give the same id in each run, and only their 64-bit hash, at most 16
// hexadecimal digits, is returned.
juce::String makeAnonymousUserId()
{
    // JUCE has a successor to these identifiers, but with it every user would count as a new one.
    JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")
    JUCE_BEGIN_IGNORE_WARNINGS_MSVC (4996)
    const auto identifiers = juce::SystemStats::getDeviceIdentifiers();
    JUCE_END_IGNORE_WARNINGS_MSVC
    JUCE_END_IGNORE_WARNINGS_GCC_LIKE

    return juce::String::toHexString (identifiers.joinIntoString (":").hashCode64());
}

// GoogleAnalyticsDestination sends these keys as they stand, as field names in the request, so
// renaming one changes what is sent.
juce::StringPairArray makeUserProperties()
{
    juce::StringPairArray properties;
    properties.set ("dimension1", BuildSettings::variantId);
    properties.set ("dimension2", BuildSettings::versionText);
    properties.set ("dimension3", juce::SystemStats::getDeviceDescription());
    properties.set ("dimension4", juce::SystemStats::getOperatingSystemName());
    properties.set ("dimension5", juce::PluginHostType().getHostDescription());
    return properties;
}

void registerDestination (std::unique_ptr<juce::AnalyticsDestination> destination)
{
    auto& analytics = *juce::Analytics::getInstance();
    analytics.addDestination (new RegisteredDestination (std::move (destination)));
    analytics.setUserId (makeAnonymousUserId());
    analytics.setUserProperties (makeUserProperties());
    isActive = true;
}

void logEvent (const juce::String& name, const juce::StringPairArray& parameters, AnalyticsEventCategory category)
{
    // Null once JUCE's shutdown has deleted the singleton; creating another here would give one
    // without a destination.
    if (auto* analytics = juce::Analytics::getInstanceWithoutCreating())
        analytics->logEvent (name, parameters, static_cast<int> (category));
}

} // namespace

void setUpAnalytics()
{
    GoogleAnalyticsDestination::Settings settings;
    settings.serviceAddress = BuildSettings::analyticsAddress;
    settings.propertyId = BuildSettings::analyticsPropertyId;

    if (settings.serviceAddress.isEmpty() || settings.propertyId.isEmpty())
        return;

    const std::lock_guard lock (setUpMutex);

    // The destination is made only after the test: constructing it already starts its thread,
    // which empties the event file, and destroying a surplus one would block.
    if (! isActive)
        registerDestination (std::make_unique<GoogleAnalyticsDestination> (settings));
}

void setUpAnalytics (std::unique_ptr<juce::AnalyticsDestination> destination)
{
    const std::lock_guard lock (setUpMutex);

    if (! isActive)
        registerDestination (std::move (destination));
}

bool isAnalyticsActive() noexcept
{
    return isActive;
}

void logAnalyticsEvent (const juce::String& name, const juce::String& label, AnalyticsEventCategory category)
{
    if (! isActive)
        return;

    juce::StringPairArray parameters;
    // collectFields asks whether the key exists, not whether it has text, so an empty label still
    // sends an empty "el" field.
    parameters.set ("label", label);
    logEvent (name, parameters, category);
}

void logAnalyticsEvent (const juce::String& name, AnalyticsEventCategory category)
{
    if (isActive)
        logEvent (name, {}, category);
}

} // namespace morva
