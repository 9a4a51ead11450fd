#include "tests/hosted/HostedTest.h"
#include "tests/support/Measurements.h"

#include <iostream>

namespace morva::test
{
namespace
{

constexpr double thresholdDb = -1.0;

// What lies between these and the threshold comes with the fixed oversampling factor.
constexpr double musicCeilingDb = -0.85;
constexpr double testSignalCeilingDb = -0.6;

/** The sample rate, the release curve and the release mode. A manual release is at its shortest, the hardest case. */
using Setting = std::tuple<int, const char*, const char*>;

class Ceiling : public testing::TestWithParam<Setting>
{
protected:
    void SetUp() override
    {
        for (auto* plugin : { &vst3, &vst2 })
        {
            plugin->setParameter ("Threshold", juce::String (thresholdDb));
            plugin->setParameter ("PreGain", "12");
            plugin->setParameter ("ReleaseCurve", std::get<1> (GetParam()));
            plugin->setParameter ("AutoRelease", std::get<2> (GetParam()));
            plugin->setParameter ("ReleaseTime", "1");
            plugin->prepare (sampleRate);
            host::idle (*plugin);
        }
    }

    void expectCeiling (const std::vector<NamedSignal>& signals, double ceilingDb)
    {
        // Lets the filters ring in and out, so that the meter sees no cut.
        const auto pause = silence ({ sampleRate, 0.05 });
        std::pair<double, juce::String> highest { -std::numeric_limits<double>::infinity(), {} };

        for (const auto& [name, signal] : signals)
        {
            SCOPED_TRACE (name);
            const auto input = join (join (pause, signal), pause);
            const auto output = render (vst3, input);
            const auto peak = truePeakDb (output);

            EXPECT_LE (peak, ceilingDb);
            EXPECT_GE (peak, thresholdDb - 0.2) << "Limited by more than was needed";

            // As good as measuring the VST2 too, in a fraction of the time.
            EXPECT_LT (nullDepthDb (render (vst2, input), output), -120.0);

            highest = std::max (highest, { peak, name });
        }

        std::cout << "Highest true peak: " << highest.first << " dBTP, on " << highest.second << "\n";
    }

    const double sampleRate = std::get<0> (GetParam());
    host::HostedPlugin vst3 { getLibrary (Format::vst3) }, vst2 { getLibrary (Format::vst2) };
};

TEST_P (Ceiling, HoldsOnMusic)
{
    expectCeiling (allMusicLoops (sampleRate), musicCeilingDb);
}

TEST_P (Ceiling, HoldsOnNoiseClicksSquaresAndSweeps)
{
    expectCeiling (hardTestSignals (sampleRate), testSignalCeilingDb);
}

std::string nameSetting (const testing::TestParamInfo<Setting>& info)
{
    const auto& [sampleRate, curve, mode] = info.param;
    return std::to_string (sampleRate) + curve + mode;
}

INSTANTIATE_TEST_SUITE_P (, Ceiling,
                          testing::Combine (testing::Values (44100, 48000),
                                            testing::Values ("Linear", "Natural", "Transparent", "Smooth", "Pumping"),
                                            testing::Values ("Auto", "Manual")),
                          nameSetting);

} // namespace
} // namespace morva::test
