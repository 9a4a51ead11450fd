/*
 * Checks the global set-up of analytics and what each usage event carries. The tests share JUCE's
 * single Analytics instance, so each has to leave it inactive for the next: the recorder does so
 * when it goes out of scope, the last test by deleting the instance.
 */
#include "analytics/UsageEvents.h"
#include "formats/BuildSettings.h"
#include "tests/support/AnalyticsRecorder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace morva::test
{
namespace
{

TEST (UsageEvents, NothingIsRegisteredOrStoredWithoutAService)
{
    if (juce::String (BuildSettings::analyticsAddress).isNotEmpty())
        GTEST_SKIP() << "this build names a service";

    setUpAnalytics();
    logAnalyticsEvent ("Startup", {}, AnalyticsEventCategory::plugin);

    EXPECT_FALSE (isAnalyticsActive());
    // Asking with getInstance() would create the very object whose absence is checked.
    EXPECT_EQ (juce::Analytics::getInstanceWithoutCreating(), nullptr);
    EXPECT_FALSE (EventFile::getDefaultLocation().getParentDirectory().exists());
}

TEST (UsageEvents, CarryTheirLabelAStableAnonymousIdAndTheFiveProperties)
{
    juce::StringArray userIds;

    // The second round is a library in which JUCE was shut down and started again.
    for (int round = 0; round < 2; ++round)
    {
        // Holds in the second round only because the first round's recorder has been destroyed.
        ASSERT_FALSE (isAnalyticsActive());
        AnalyticsRecorder recorder;
        ASSERT_TRUE (isAnalyticsActive());

        logAnalyticsEvent ("Startup", {}, AnalyticsEventCategory::plugin);
        logAnalyticsEvent ("Reset Clicked", AnalyticsEventCategory::user);
        // An empty label still adds its separator, as in "0|Startup|"; the call without a label
        // adds none.
        EXPECT_EQ (recorder.take(), (std::vector<std::string> { "0|Startup|", "1|Reset Clicked" }));

        logAnalyticsEvent ("Threshold", "-3.50", AnalyticsEventCategory::user);
        const auto event = recorder.takeEvents().at (0);
        userIds.add (event.userID);

        // getDescription() puts ", " after the last pair as well, hence the trimming.
        EXPECT_EQ (event.userProperties.getDescription().trimCharactersAtEnd (", "),
                   "dimension1 = MorvaLimiterStereo, dimension2 = 2.0.3, dimension3 = "
                       + juce::SystemStats::getDeviceDescription()
                       + ", dimension4 = " + juce::SystemStats::getOperatingSystemName() + ", dimension5 = Unknown");
    }

    EXPECT_TRUE (userIds[0].isNotEmpty() && userIds[0].containsOnly ("0123456789abcdef")) << userIds[0];
    EXPECT_EQ (userIds[0], userIds[1]);
}

// Each thread brings its own Counter, but they all add to one total. Were two of them registered,
// an event logged after that would count twice and the total would exceed eight.
TEST (UsageEvents, InstancesStartingTogetherShareOneDestination)
{
    static constexpr int numInstances = 8;

    struct Counter final : juce::AnalyticsDestination
    {
        explicit Counter (std::atomic<int>& total) : count (total) {}
        // Called on the thread that logs, so several calls can overlap and the count must be
        // atomic.
        void logEvent (const AnalyticsEvent&) override { ++count; }

        std::atomic<int>& count;
    };

    std::atomic<int> numQueued { 0 };
    std::vector<std::thread> instances;

    for (int i = 0; i < numInstances; ++i)
        instances.emplace_back (
            [&]
            {
                setUpAnalytics (std::make_unique<Counter> (numQueued));
                logAnalyticsEvent ("Startup", {}, AnalyticsEventCategory::plugin);
            });

    for (auto& instance : instances)
        instance.join();

    EXPECT_EQ (numQueued, numInstances);
    // Destroys the registered Counter while the total it refers to still exists.
    juce::Analytics::deleteInstance();
}

} // namespace
} // namespace morva::test
