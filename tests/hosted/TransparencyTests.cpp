/*
 * Measures how far the output differs from the input when the plug-in should leave the sound
 * alone, either because the tones stay below the threshold or because the host bypasses it. The
 * fixture's single instance is prepared again for each sample rate and channel count, so leftovers
 * from an earlier setup would show as well. The latency itself is held to a limit in samples.
 */
#include "tests/hosted/HostedTest.h"
#include "tests/support/Measurements.h"

#include <iostream>

namespace morva::test
{
namespace
{

class Transparency : public HostedTest
{
protected:
    /** Prepares one instance for each rate in turn, as a user does who changes the project's rate. */
    void expectTonesToNull (int numChannels)
    {
        // The sizes run from a single sample up to 1024, the maximum passed to prepare.
        const std::vector<int> unevenBlockLengths { 512, 1, 333, 64, 1024, 7, 255, 257, 1000 };
        auto worst = -std::numeric_limits<double>::infinity();

        for (const auto sampleRate : { 44100.0, 48000.0, 88200.0, 96000.0, 176400.0, 192000.0 })
        {
            plugin.prepare (sampleRate, numChannels, 1024);
            host::idle (plugin);

            for (const auto frequencyHz : { 20.0, 997.0, 10000.0, 17000.0, 20000.0 })
            {
                const auto tone = withFades (sine ({ sampleRate, 0.4, numChannels }, frequencyHz, -0.5), 4096);
                // Rendering already shifts the output by the reported latency, so a wrong report
                // would misalign the two and spoil the null.
                const auto depth = nullDepthDb (render (plugin, tone, unevenBlockLengths), tone);

                EXPECT_LE (depth, -110.0) << frequencyHz << " Hz at " << sampleRate;
                worst = std::max (worst, depth);
            }
        }

        std::cout << "Worst null: " << worst << " dBFS\n";
    }
};

TEST_P (Transparency, TonesBelowTheThresholdNullAtTheReportedLatency)
{
    expectTonesToNull (2);
    expectTonesToNull (1);
}

TEST_P (Transparency, TonesNullInTheHostsBypass)
{
    // The low threshold gives the limiter something to do, so the tones null only if the bypass
    // really takes it out.
    plugin.setParameter ("Threshold", "-12");
    plugin.setBypassed (true);
    expectTonesToNull (2);
}

TEST_P (Transparency, LatencyIsWithinItsBudget)
{
    // The budgets come to about 81 ms at 44.1 kHz and 80 ms at 48 kHz.
    for (const auto& [sampleRate, budget] : { std::pair { 44100.0, 3592 }, std::pair { 48000.0, 3848 } })
    {
        plugin.prepare (sampleRate);
        EXPECT_LE (plugin.getLatencySamples(), budget);
        std::cout << "Latency at " << sampleRate << " Hz: " << plugin.getLatencySamples() << " samples\n";
    }
}

INSTANTIATE_TEST_SUITE_P (, Transparency, bothFormats, testing::PrintToStringParamName());

} // namespace
} // namespace morva::test
