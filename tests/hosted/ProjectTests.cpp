/*
 * Saves the state of one instance, restores it into a second of the same format, and compares the
 * two by parameter text, by recorded history and by rendered sound. The fixture's instance plays
 * the project being saved, and each test opens its own instance as the project loaded again. The
 * order of restoring, preparing and idling differs between the tests, since the result must not
 * depend on it.
 */
#include "tests/hosted/HostedTest.h"
#include "tests/support/Measurements.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/SavedState.h"

namespace morva::test
{
namespace
{

constexpr double sampleRate = 48000.0;

using SavedProject = HostedTest;

TEST_P (SavedProject, KeepsEveryParameter)
{
    const std::pair<const char*, const char*> values[] = {
        { "Threshold", "-3.5dB" },  { "PreGain", "7.2dB" },   { "AutoRelease", "Manual" },
        { "ReleaseTime", "250ms" }, { "PostGain", "-2.4dB" }, { "AutoReleaseReactivity", "X2.50" },
        { "MaxTarget", "-0.7dB" },  { "Maximizer", "Auto" },  { "ReleaseCurve", "Pumping" }
    };

    plugin.prepare (sampleRate);

    // Values are set as display text and must read back as exactly the same text.
    for (const auto& [name, value] : values)
        plugin.setParameter (name, value);

    host::idle (plugin);

    host::HostedPlugin reopened (getLibrary (GetParam()));
    reopened.restoreState (plugin.saveState());
    reopened.prepare (sampleRate);
    host::idle (reopened);

    for (const auto& [name, value] : values)
        EXPECT_EQ (reopened.getParameterText (name), value) << name;

    const auto music = musicLoop ("loop_amen", sampleRate);
    // Matching texts alone would not show that the restored values reach the audio, so both
    // instances must also render the same music alike.
    EXPECT_LT (nullDepthDb (render (reopened, music), render (plugin, music)), -110.0);
}

TEST_P (SavedProject, KeepsTheHistoryWhicheverComesFirstOfRestoringAndPreparing)
{
    constexpr int stepsPerSecond = 50, seconds = 5;

    plugin.setParameter ("Threshold", "-6");
    plugin.prepare (sampleRate);
    render (plugin, slice (musicLoop ("loop_amen_full", sampleRate), 0, seconds * (int) sampleRate));

    juce::MemoryBlock state;
    // Each attempt saves afresh, and the state that passes is the one restored below. Five seconds
    // at 50 steps make 250, of which 249 are enough.
    ASSERT_TRUE (waitUntil (
        [&]
        {
            state = plugin.saveState();
            return countHistorySteps (getHistoryRecord (state)) >= seconds * stepsPerSecond - 1;
        }));

    // The first pass restores and then prepares; the second prepares both before and after
    // restoring.
    for (const auto isPreparedFirst : { false, true })
    {
        host::HostedPlugin reopened (getLibrary (GetParam()));

        if (isPreparedFirst)
            reopened.prepare (sampleRate);

        reopened.restoreState (state);
        reopened.prepare (sampleRate);
        host::idle (reopened);

        EXPECT_TRUE (getHistoryRecord (reopened.saveState()) == getHistoryRecord (state))
            << "Prepared first: " << isPreparedFirst;
    }
}

TEST_P (SavedProject, IsLimitedFromItsFirstSampleWhenExportedAtOnce)
{
    plugin.setParameter ("Threshold", "-6");
    plugin.setParameter ("PreGain", "6");
    plugin.prepare (sampleRate);
    host::idle (plugin);

    host::HostedPlugin reopened (getLibrary (GetParam()));
    reopened.restoreState (plugin.saveState());
    // Unlike in the other tests, no idling follows, so the restored settings must already hold
    // when rendering starts.
    reopened.prepare (sampleRate, 2, 8192);

    const auto tone = withFades (sine ({ sampleRate, 0.5 }, 997.0), 48);
    const auto output = render (reopened, tone);

    // A peak covers the whole render, so even one louder sample at the start would push it past
    // -5.9 dB.
    EXPECT_NEAR (peakDb (output), -6.0, 0.1);
    EXPECT_LT (nullDepthDb (output, render (plugin, tone)), -40.0);
}

INSTANTIATE_TEST_SUITE_P (, SavedProject, bothFormats, testing::PrintToStringParamName());

} // namespace
} // namespace morva::test
