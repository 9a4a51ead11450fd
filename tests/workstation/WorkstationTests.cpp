#include "engine/processor/MorvaLimiterAudioProcessor.h"
#include "tests/support/Measurements.h"
#include "tests/support/PreciseResampler.h"
#include "tests/workstation/ArdourProject.h"

#include <gtest/gtest.h>

#include <iostream>
#include <stdexcept>

// The delivered libraries in a real workstation: Ardour scans them, saves a project, loads it again and exports
// music through it, all without a display.

namespace morva::test
{
namespace
{

constexpr double sampleRate = 44100.0;
constexpr double thresholdDb = -1.0;
constexpr double preGainDb = 12.0;

// What lies between this and the threshold comes with the fixed oversampling factor.
constexpr double musicCeilingDb = -0.85;

/** Six seconds of loops, each faded in and out, with a pause at each end that lets the limiter's filters ring out
    within the export. */
Audio makeMusic()
{
    const auto pause = silence ({ sampleRate, 0.05 });
    auto music = pause;

    for (const auto* name : { "loop_amen", "loop_breakbeat", "loop_electric" })
        music = join (music, withFades (musicLoop (name, sampleRate), 441));

    return join (music, pause);
}

/** The music without what lies above 20 kHz, and as long as it was. The limiter runs oversampled, and the way back
    down takes out the top of the band, from 21 kHz on, as any resampler must; the loops have some of that. */
Audio withinTwentyKilohertz (const Audio& music)
{
    constexpr double bandLimitedRate = 40000.0;
    const auto limited = resample (resample (music, bandLimitedRate / sampleRate), sampleRate / bandLimitedRate);

    Audio fitted (music.getNumChannels(), music.getNumSamples());
    fitted.clear();

    for (int channel = 0; channel < fitted.getNumChannels(); ++channel)
        fitted.copyFrom (channel, 0, limited, channel, 0, std::min (limited.getNumSamples(), fitted.getNumSamples()));

    return fitted;
}

Audio withGain (Audio audio, double gainDb)
{
    audio.applyGain (juce::Decibels::decibelsToGain ((float) gainDb));
    return audio;
}

/** The delay of `output` from `reference`, within ±`range` samples, at which the two correlate best over the
    half second in the middle of the reference. */
int findBestLag (const Audio& output, const Audio& reference, int range)
{
    const auto length = juce::roundToInt (sampleRate / 2);
    const auto compared = juce::Range<int>::withStartAndLength ((reference.getNumSamples() - length) / 2, length);

    if (compared.getStart() < range || compared.getEnd() + range > output.getNumSamples())
        throw std::invalid_argument ("The signals are too short to compare");

    std::pair<double, int> best { -std::numeric_limits<double>::infinity(), 0 };

    for (int lag = -range; lag <= range; ++lag)
    {
        double sum = 0.0;

        for (int channel = 0; channel < reference.getNumChannels(); ++channel)
            for (int i = compared.getStart(); i < compared.getEnd(); ++i)
                sum += (double) output.getSample (channel, i + lag) * reference.getSample (channel, i);

        best = std::max (best, { sum, lag });
    }

    return best.second;
}

const PluginFormat vst3 { "VST3", "MorvaLimiter2.vst3", "ardour-vst3-scanner", "VST3_PATH", "VST3" };
const PluginFormat vst2 { "VST2", "MorvaLimiter2.so", "ardour-vst-scanner", "LXVST_PATH", "LXVST" };

class Workstation : public testing::TestWithParam<PluginFormat>
{
protected:
    void SetUp() override
    {
        // The plug-in's own code says where on its scales, which both formats share, the settings lie, and how late
        // its output comes.
        MorvaLimiterAudioProcessor processor { HostEnvironment { juce::PluginHostType::Ardour,
                                                                 juce::AudioProcessor::wrapperType_VST3 } };
        processor.setPlayConfigDetails (2, 2, sampleRate, 512);
        processor.prepareToPlay (sampleRate, 512);
        latency = processor.getLatencySamples();

        for (const auto& [id, decibels] :
             { std::pair (ParameterId::threshold, thresholdDb), std::pair (ParameterId::preGain, preGainDb) })
            settings[id] = processor.getValueTreeState().getParameter (id)->convertTo0to1 ((float) decibels);
    }

    int latency = 0;
    std::map<juce::String, float> settings;
    const Audio music = makeMusic();
    ArdourProject project { GetParam() };
};

TEST_P (Workstation, ExportsMusicThroughTheSettingsOfAReloadedProject)
{
    project.scan();
    project.create (sampleRate, music.getNumSamples(), settings);

    // Each export is a fresh run of Ardour on the saved project.
    {
        SCOPED_TRACE ("Music far above the threshold");
        const auto mix = project.exportWith (music);
        ASSERT_EQ (mix.getNumSamples(), music.getNumSamples());

        const auto peak = truePeakDb (mix);
        EXPECT_LE (peak, musicCeilingDb);
        EXPECT_GE (peak, thresholdDb - 0.2) << "Limited by more than was needed";
        std::cout << GetParam().name << " export's true peak: " << peak << " dBTP\n";
    }

    {
        SCOPED_TRACE ("Music that even the pre-gain keeps well below the threshold");
        const auto quiet = withGain (withinTwentyKilohertz (music), -24.0);
        const auto mix = project.exportWith (quiet);
        ASSERT_EQ (mix.getNumSamples(), quiet.getNumSamples());

        // Uncompensated, the mix would lag by the latency.
        ASSERT_GT (latency, 0);
        const auto expected = withGain (quiet, preGainDb);
        const auto depth = nullDepthDb (mix, expected);

        EXPECT_EQ (findBestLag (mix, expected, 2 * latency), 0);
        EXPECT_LT (depth, -120.0);
        std::cout << GetParam().name << " export's difference from the source: " << depth << " dBFS\n";
    }
}

std::string nameFormat (const testing::TestParamInfo<PluginFormat>& format)
{
    return format.param.name;
}

INSTANTIATE_TEST_SUITE_P (, Workstation, testing::Values (vst3, vst2), nameFormat);

} // namespace
} // namespace morva::test
