/*
 * Checks the processor from the host's side: the parameters with their texts and ranges, and what
 * the limiter, the maximizer and the meters make of the values. The tests that play audio prepare
 * a ProcessorRig, set plain values such as dB or ms, play a tone and compare its peak or the
 * limiter's own settings. The others ask about bus layouts, usage events and re-metering without
 * playing anything.
 */
#include "tests/engine/processor/ProcessorRig.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/MessageLoop.h"

#include <gmock/gmock.h>

namespace morva::test
{

namespace
{
using Host = juce::PluginHostType;
using testing::ElementsAre;

constexpr auto vst2 = juce::AudioProcessor::wrapperType_VST;
constexpr auto vst3 = juce::AudioProcessor::wrapperType_VST3;
constexpr auto aax = juce::AudioProcessor::wrapperType_AAX;

// Gives one line per parameter, in the order the host gets them: the id, the name, then the texts
// at the normalised values 0, 0.5, 1 and the default. The middle value shows a skew: Threshold
// runs from -60 to 0 dB but reads -6 dB at 0.5, while PreGain reads 0 dB halfway between -20 and
// 20.
std::vector<std::string> describeParameters (juce::AudioProcessor::WrapperType wrapperType)
{
    ProcessorRig rig (Host::Reaper, wrapperType);
    std::vector<std::string> lines;

    for (auto* parameter : rig.processor.getParameters())
    {
        auto line =
            dynamic_cast<juce::RangedAudioParameter&> (*parameter).paramID + ", " + parameter->getName (99) + ":";

        for (const auto value : { 0.0f, 0.5f, 1.0f, parameter->getDefaultValue() })
            line << " " << parameter->getText (value, 99);

        lines.push_back (line.toStdString());
    }

    return lines;
}
} // namespace

TEST (Parameters, HostSeesThemInOrderWithTheirRangesAndDefaults)
{
    std::vector<std::string> expected { "Threshold, Threshold: -60.0dB -6.0dB 0.0dB 0.0dB",
                                        "PreGain, Pre Gain: -20.0dB 0.0dB 20.0dB 0.0dB",
                                        "AutoRelease, Auto Release: Manual Auto Auto Auto",
                                        "ReleaseTime, Release Time: 1ms 500ms 5000ms 1ms",
                                        "AutoReleaseReactivity, Auto Release Reactivity: X0.01 X1.00 X10.00 X1.00",
                                        "ReleaseCurve, Release Curve: Linear Transparent Pumping Transparent",
                                        "TruePeak, True Peak: -100.0dBFS -40.0dBFS 20.0dBFS 0.0dBFS",
                                        "GainReduction, Gain Reduction: 0.0dB 12.0dB 60.0dB 0.0dB",
                                        "PostGain, Post Gain: -20.0dB 0.0dB 20.0dB 0.0dB",
                                        "MaxTarget, MaxTarget: -30.0dB -6.0dB 0.0dB 0.0dB",
                                        "Maximizer, Maximizer: Manual Auto Auto Manual" };

    EXPECT_EQ (describeParameters (aax), expected);

    // Drops entries 6 and 7, TruePeak and GainReduction, which are there only under AAX. The AAX
    // comparison has to come before this, as it needs the full list.
    expected.erase (expected.begin() + 6, expected.begin() + 8);
    EXPECT_EQ (describeParameters (vst2), expected);
    EXPECT_EQ (describeParameters (vst3), expected);
}

TEST (Parameters, TypedTextsBecomeValues)
{
    // The last column is the plain value, not the normalised one. Texts of choices are matched by
    // case: "Smooth" gives 3, but "smooth" matches nothing and falls to 0, as does "auto".
    const std::tuple<const char*, const char*, float> cases[] {
        { "Threshold", "-6.0dB", -6.0f },
        { "ReleaseTime", "250ms", 250.0f },
        { "AutoReleaseReactivity", "X2.50", 2.5f },
        { "ReleaseCurve", "Smooth", 3.0f },
        { "ReleaseCurve", "smooth", 0.0f },
        { "Maximizer", "Auto", 1.0f },
        { "AutoRelease", "auto", 0.0f },
    };

    ProcessorRig rig;

    for (const auto& [id, text, value] : cases)
        EXPECT_NEAR (rig.getParameter (id).convertFrom0to1 (rig.getParameter (id).getValueForText (text)), value, 1e-4f)
            << id << " " << text;
}

TEST (Parameters, EachReachesTheLimiter)
{
    ProcessorRig rig;
    rig.prepare();
    rig.play (fadedTone (0.1, -6.0));

    for (const auto& [id, value] : { std::pair { "AutoRelease", 0.0f },
                                     { "ReleaseTime", 250.0f },
                                     { "ReleaseCurve", 4.0f },
                                     { "Threshold", -3.0f },
                                     { "PreGain", 5.0f },
                                     { "PostGain", -7.0f } })
        rig.set (id, value);

    // The values were changed on a limiter that had already played. It is looked at only after
    // playing again, so that they have had blocks in which to arrive.
    rig.play (fadedTone (0.1, -6.0));
    const auto limiter = rig.getLimiter();
    EXPECT_EQ (limiter->getReleaseTimeMs(), 250);
    EXPECT_EQ (limiter->getReleaseCurve(), 4);
    EXPECT_NEAR (limiter->getThresholdDb(), -3.0f, 1e-4f);
    EXPECT_NEAR (limiter->getPreGainDb(), 5.0f, 1e-4f);
    EXPECT_NEAR (limiter->getOutputGainDb(), -7.0f, 1e-4f);
}

TEST (Maximizer, HandsItsMakeUpGainToThePostGainWithoutAChangeOfLevel)
{
    AnalyticsRecorder recorder;
    ProcessorRig rig;
    rig.prepare();
    // The make-up gain is the target less the threshold: -2.0 - (-5.2) = 3.2 dB. The limited peak
    // lies 0.05 dB under the threshold, at -5.25, and so comes out at -2.05. The PostGain of -20
    // set below must have no effect while the maximizer is on.
    rig.set ("Threshold", -5.2f);
    rig.set ("MaxTarget", -2.0f);
    rig.set ("Maximizer", 1.0f);
    rig.set ("PostGain", -20.0f);
    EXPECT_NEAR (peakDb (rig.play (fadedTone (0.5, 0.0))), -2.05, 0.02);

    // Throws away the events of the set-up, so that the next take holds only what switching off
    // causes.
    recorder.take();
    rig.set ("Maximizer", 0.0f);

    // The first event is the new post gain of 3.20 and the second is the maximizer going to 0, so
    // the gain is handed over before the switch itself is logged.
    EXPECT_THAT (recorder.take(), ElementsAre ("1||3.20", "1||0.00"));
    EXPECT_NEAR (rig.get ("PostGain"), 3.2f, 0.001f);
    EXPECT_NEAR (peakDb (rig.play (fadedTone (0.5, 0.0))), -2.05, 0.02);
}

TEST (Maximizer, LeavesThePostGainAloneUnlessItHasRun)
{
    ProcessorRig rig;
    rig.prepare();
    rig.set ("PostGain", 4.0f);

    // Switches off twice, once when already off and once after being on. No block is played in
    // between, so the maximizer has no make-up gain to hand over and the 4 dB must stay.
    for (const auto value : { 0.0f, 1.0f, 0.0f })
        rig.set ("Maximizer", value);

    EXPECT_NEAR (rig.get ("PostGain"), 4.0f, 1e-4f);
}

TEST (Meters, FollowTheLimiterUnderAax)
{
    ProcessorRig rig (Host::AvidProTools, aax);
    rig.prepare();
    // TruePeak starts from its default of 0 dB, so arriving at -100, the bottom of its range,
    // shows that the meters are being written. They change on their own time, which is why the
    // test waits instead of reading once.
    ASSERT_TRUE (waitUntil ([&] { return rig.get ("TruePeak") == -100.0f; }));

    rig.set ("Threshold", -6.0f);
    rig.play (sine ({ 48000.0, 0.5 }, 997.0, 0.0));

    // A full-scale sine held to -6 dB peaks at -6.05, which takes 6.05 dB of gain reduction.
    EXPECT_TRUE (waitUntil ([&] { return std::abs (rig.get ("TruePeak") + 6.05f) < 0.05f; }));
    EXPECT_TRUE (waitUntil ([&] { return std::abs (rig.get ("GainReduction") - 6.05f) < 0.05f; }));
}

TEST (Processor, AcceptsOnlyMatchingMonoOrStereoBuses)
{
    using Set = juce::AudioChannelSet;
    ProcessorRig rig;

    const auto accepts = [&] (const Set& input, const Set& output) {
        return rig.processor.isBusesLayoutSupported ({ { input }, { output } });
    };

    EXPECT_TRUE (accepts (Set::mono(), Set::mono()));
    EXPECT_TRUE (accepts (Set::stereo(), Set::stereo()));
    EXPECT_FALSE (accepts (Set::mono(), Set::stereo()));
    // Here and below the input matches the output, yet the layout is refused: being equal is not
    // enough without being mono or stereo.
    EXPECT_FALSE (accepts (Set::disabled(), Set::disabled()));
    EXPECT_FALSE (accepts (Set::create5point1(), Set::create5point1()));
}

TEST (Processor, LogsItsLifeAsUsageEvents)
{
    AnalyticsRecorder recorder;

    {
        // The recorder outlives this rig, whose construction logs the startup and whose end of
        // scope logs the shutdown, so both are in the list taken afterwards.
        ProcessorRig rig (Host::AvidProTools, aax);
        rig.set ("Threshold", -6.5f);
        rig.set ("AutoRelease", 0.0f);
        rig.set ("PreGain", 3.0f);
        rig.set ("ReleaseCurve", 1.0f);
        // Setting this meter leaves no event behind, so the list below has none between the
        // release curve and the first exception.
        rig.set ("TruePeak", -3.0f);

        EXPECT_THAT (rig.processor.getLastError(), testing::FieldsAre (false, "noException"));
        rig.processor.runReportingExceptions ([] { throw std::runtime_error ("first"); });
        // An int has no message to report, so a fixed text stands for it. It also replaces "first"
        // as the last error.
        rig.processor.runReportingExceptions ([] { throw 42; });
        EXPECT_THAT (rig.processor.getLastError(), testing::FieldsAre (true, "Unkown issue"));
    }

    EXPECT_THAT (recorder.take(),
                 ElementsAre ("0|Startup|", "1|ProTools|",
                              "1|" + juce::SystemStats::getOperatingSystemName().toStdString() + "|", "1|AAX|",
                              "1|Threshold|-6.50", "1|Auto Release|0.00", "1|Pre Gain|3.00", "1||1.00",
                              "0|Exception Thrown|first", "0|Exception Thrown|Unkown issue", "0|Shutdown|"));
}

TEST (HostEnvironment, RemeteringDependsOnHostAndFormat)
{
    const auto getUnsupportedHosts = [] (juce::AudioProcessor::WrapperType wrapperType)
    {
        std::vector<int> types;

        for (int type = -1; type <= 65; ++type)
            if (! HostEnvironment { type, wrapperType }.isRemeteringSupported())
                types.push_back (type);

        return types;
    };

    // These are numbers of JUCE's host enumeration, so renumbering there changes the lists. VST2
    // adds 22 to the AAX list, and VST3 adds 1 to 7.
    EXPECT_THAT (getUnsupportedHosts (aax), ElementsAre (-1, 0, 9, 52, 53, 54, 55, 56, 65));
    EXPECT_THAT (getUnsupportedHosts (vst2), ElementsAre (-1, 0, 9, 22, 52, 53, 54, 55, 56, 65));
    EXPECT_THAT (getUnsupportedHosts (vst3), ElementsAre (-1, 0, 1, 2, 3, 4, 5, 6, 7, 9, 52, 53, 54, 55, 56, 65));
    // The callback returning true is enough to refuse re-metering here. The extra parentheses keep
    // the macro from taking the commas inside the braces as separators of its arguments.
    EXPECT_FALSE ((HostEnvironment { Host::AvidProTools, aax, [] { return true; } }.isRemeteringSupported()));
}

} // namespace morva::test
