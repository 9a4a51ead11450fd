#include "tests/hosted/HostedTest.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/MessageLoop.h"

#include <thread>

namespace morva::test
{
namespace
{

using AudioThread = HostedTest;

/** What the plug-in tells the host of its parameters, which a workstation takes for the user's own edits. */
class EditCounter final : public juce::AudioProcessorListener
{
public:
    explicit EditCounter (juce::AudioProcessor& pluginToWatch) : plugin (pluginToWatch) { plugin.addListener (this); }
    ~EditCounter() override { plugin.removeListener (this); }

    int getCount() const { return count; }

private:
    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override { ++count; }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    juce::AudioProcessor& plugin;
    std::atomic<int> count { 0 };
};

/** Plays a steady tone through the prepared plug-in on a thread of its own, as a workstation's audio thread does,
    while the message thread goes on. Once the first blocks have passed, "Threshold" moves in every block and the
    host's bypass switches every 0.4 s. Gives the heap allocations made on the audio thread in that span. */
size_t countAllocationsWhilePlaying (host::HostedPlugin& plugin, double sampleRate, int blockLength)
{
    constexpr double warmUpSeconds = 0.2, countedSeconds = 2.4, bypassSwitchSeconds = 0.4;

    const auto tone = sine ({ sampleRate, warmUpSeconds + countedSeconds }, 997.0, -3.0);
    const auto warmUpSamples = juce::roundToInt (warmUpSeconds * sampleRate);
    const auto switchSamples = juce::roundToInt (bypassSwitchSeconds * sampleRate);
    auto& threshold = plugin.getParameter ("Threshold");
    size_t allocations = 0;
    std::atomic<bool> isDone { false };

    std::thread audioThread (
        [&]
        {
            Audio block (tone.getNumChannels(), blockLength);
            plugin.getTransport().play();

            for (int position = 0; position + blockLength <= tone.getNumSamples(); position += blockLength)
            {
                for (int channel = 0; channel < block.getNumChannels(); ++channel)
                    block.copyFrom (channel, 0, tone, channel, position, blockLength);

                const auto isCounted = position >= warmUpSamples;
                const AllocationCounter counter;

                if (isCounted)
                {
                    // Down and up through the upper half of the range, about twice a second.
                    const auto phase = std::fmod ((double) position / sampleRate, 0.5) / 0.5;
                    threshold.setValue ((float) (0.5 + 0.5 * std::abs (2.0 * phase - 1.0)));
                    plugin.setBypassed ((position - warmUpSamples) / switchSamples % 2 == 1);
                }

                plugin.process (block);
                allocations += isCounted ? counter.getCount() : 0;
            }

            plugin.getTransport().stop();
            plugin.setBypassed (false);
            isDone = true;
        });

    const auto hasEnded = waitUntil ([&] { return isDone.load(); });
    audioThread.join();
    EXPECT_TRUE (hasEnded);
    return allocations;
}

TEST_P (AudioThread, AllocatesNothingWhileAutomatedAndBypassedByTheHost)
{
    for (const auto sampleRate : { 44100.0, 48000.0, 96000.0 })
    {
        for (const auto blockLength : { 64, 512, 2048 })
        {
            plugin.prepare (sampleRate, 2, blockLength);
            host::idle (plugin);

            const EditCounter edits (plugin.getInstance());
            EXPECT_EQ (countAllocationsWhilePlaying (plugin, sampleRate, blockLength), 0u)
                << "at " << sampleRate << " Hz in blocks of " << blockLength;

            // The wrapper marks the thread that passes the host's changes on, so as not to send them back as the
            // user's edits. JUCE's VST3 host keeps such edits from its listeners, so only the VST2 shows them here.
            deliverPendingMessages();
            EXPECT_EQ (edits.getCount(), 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P (, AudioThread, bothFormats, testing::PrintToStringParamName());

} // namespace
} // namespace morva::test
