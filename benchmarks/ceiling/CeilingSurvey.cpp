/*
 * Renders signals through the plug-in at every combination of material, rate, threshold, curve and
 * mode, and prints the highest true peaks that three meters read. main() sets up JUCE and hands
 * over to runSurvey(), which makes the signals first and then shares the settings among worker
 * threads. Each worker renders with a plug-in of its own and merges its readings into a common
 * table under a lock. Meanwhile the main thread has to run the message loop, because the workers
 * wait on it to make and delete their plug-ins.
 */
#include "host/Display.h"
#include "tests/hosted/HostedTest.h"
#include "tests/support/Measurements.h"
#include "tests/support/ScratchHome.h"

#include <ebur128.h>
#include <juce_events/juce_events.h>

#include <future>
#include <iomanip>
#include <iostream>
#include <map>
#include <mutex>
#include <thread>

/*  How far above the threshold the delivered VST3 lets the true peak go: every loop of real music and every hard test
    signal, driven 12 dB into the threshold, at each rate, with each release curve, in both release modes. A manual
    release is at its shortest, 1 ms, which is also its default. See docs/ceiling.md. */

namespace morva::test
{
namespace
{

constexpr double preGainDb = 12.0;
constexpr double sampleRates[] = { 44100.0, 48000.0, 96000.0 };
constexpr double thresholdsDb[] = { -1.2, -1.0, 0.0 };
constexpr const char* releaseCurves[] = { "Linear", "Natural", "Transparent", "Smooth", "Pumping" };
constexpr const char* releaseModes[] = { "Auto", "Manual" };

enum class Material
{
    music,
    testSignals
};

/** Each with silence around it, which lets the filters ring in and out so that no meter sees a cut. */
std::vector<NamedSignal> makeSignals (Material material, double sampleRate)
{
    auto signals = material == Material::music ? allMusicLoops (sampleRate) : hardTestSignals (sampleRate);
    const auto pause = silence ({ sampleRate, 0.05 });

    for (auto& signal : signals)
        signal.audio = join (join (pause, signal.audio), pause);

    return signals;
}

/** The interpolator that BS.1770-4 tables for its true-peak meter: four phases of 12 taps, which oversample 4 times.
    The Recommendation asks for at least 192 kHz, which would be twice at 96 kHz; this is 4 times at every rate. */
constexpr double bs1770Phases[4][12] = {
    { 0.0017089843750, 0.0109863281250, -0.0196533203125, 0.0332031250000, -0.0594482421875, 0.1373291015625,
      0.9721679687500, -0.1022949218750, 0.0476074218750, -0.0266113281250, 0.0148925781250, -0.0083007812500 },
    { -0.0291748046875, 0.0292968750000, -0.0517578125000, 0.0891113281250, -0.1665039062500, 0.4650878906250,
      0.7797851562500, -0.2003173828125, 0.1015625000000, -0.0582275390625, 0.0330810546875, -0.0189208984375 },
    { -0.0189208984375, 0.0330810546875, -0.0582275390625, 0.1015625000000, -0.2003173828125, 0.7797851562500,
      0.4650878906250, -0.1665039062500, 0.0891113281250, -0.0517578125000, 0.0292968750000, -0.0291748046875 },
    { -0.0083007812500, 0.0148925781250, -0.0266113281250, 0.0476074218750, -0.1022949218750, 0.9721679687500,
      0.1373291015625, -0.0594482421875, 0.0332031250000, -0.0196533203125, 0.0109863281250, 0.0017089843750 }
};

// Runs each channel through all four phases at every sample and keeps the greatest magnitude, so
// the peak may lie between the samples of the input.
double bs1770TruePeakDb (const Audio& audio)
{
    constexpr auto numTaps = std::size (bs1770Phases[0]);
    auto peak = 0.0;

    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
    {
        // With silence on both sides, as the other meters take it.
        std::vector<double> samples ((size_t) audio.getNumSamples() + 2 * (numTaps - 1));
        // The 11 zeros in front give the first sample a full set of taps, and the 11 behind let
        // the last sample pass through all 12.
        std::copy_n (audio.getReadPointer (channel), audio.getNumSamples(), samples.begin() + (long) numTaps - 1);

        // Starting at 11 keeps newest - tap from falling below 0 at the last tap.
        for (size_t newest = numTaps - 1; newest < samples.size(); ++newest)
        {
            for (const auto& phase : bs1770Phases)
            {
                auto value = 0.0;

                for (size_t tap = 0; tap < numTaps; ++tap)
                    value += phase[tap] * samples[newest - tap];

                peak = std::max (peak, std::abs (value));
            }
        }
    }

    return toDecibels (peak);
}

/** libebur128's true peak, which oversamples 4 times below 96 kHz and twice from there, through a filter of its own. */
double libebur128TruePeakDb (const Audio& audio, double sampleRate)
{
    const auto numChannels = audio.getNumChannels();
    auto* meter = ebur128_init ((unsigned) numChannels, (unsigned long) sampleRate, EBUR128_MODE_TRUE_PEAK);

    if (meter == nullptr)
        throw std::runtime_error ("libebur128 has no meter for this rate");

    std::vector<float> interleaved ((size_t) (numChannels * audio.getNumSamples()));

    // libebur128 takes whole frames: in stereo, sample 3 of channel 1 goes to index 3 * 2 + 1 = 7.
    for (int channel = 0; channel < numChannels; ++channel)
        for (int i = 0; i < audio.getNumSamples(); ++i)
            interleaved[(size_t) (i * numChannels + channel)] = audio.getSample (channel, i);

    ebur128_add_frames_float (meter, interleaved.data(), (size_t) audio.getNumSamples());
    auto peak = 0.0;

    for (int channel = 0; channel < numChannels; ++channel)
    {
        // The meter gives a linear peak for each channel, so the highest is found first and
        // converted to decibels once.
        auto channelPeak = 0.0;
        ebur128_true_peak (meter, (unsigned) channel, &channelPeak);
        peak = std::max (peak, channelPeak);
    }

    ebur128_destroy (&meter);
    return toDecibels (peak);
}

// The values index a Readings array and numMeters sizes it, so meterNames and the list in
// measure() have to keep this order.
enum Meter
{
    sixteenTimes,
    bs1770,
    libebur128,
    numMeters
};

constexpr const char* meterNames[] = { "16 times", "BS.1770-4", "libebur128" };

using Reading = std::pair<double, juce::String>;
using Readings = std::array<Reading, numMeters>;

// Minus infinity is below every finite level, so the first real reading that keepHighest() merges
// in replaces it.
Readings noReadings()
{
    Readings readings;
    readings.fill ({ -std::numeric_limits<double>::infinity(), {} });
    return readings;
}

// Each meter keeps its own maximum, so the three may come from different signals. The pairs
// compare by level and then by text, which makes a tie come out the same whatever order the
// threads finish in.
void keepHighest (Readings& highest, const Readings& readings)
{
    for (size_t meter = 0; meter < highest.size(); ++meter)
        highest[meter] = std::max (highest[meter], readings[meter]);
}

Readings measure (const Audio& output, double sampleRate, const juce::String& where)
{
    return { Reading { truePeakDb (output), where }, Reading { bs1770TruePeakDb (output), where },
             Reading { libebur128TruePeakDb (output, sampleRate), where } };
}

// One combination to render. The curve and mode point at string literals, so copies of a setting
// need no storage of their own.
struct Setting
{
    Material material;
    double sampleRate;
    double thresholdDb;
    const char* curve;
    const char* mode;

    juce::String describe() const
    {
        // Rate and threshold are left out, since the printed tables give them in their rows and
        // headings.
        return juce::String (curve) + ", " + (juce::String (mode) == "Auto" ? "automatic" : "manual 1 ms");
    }
};

/** Runs the function on the message thread, which JUCE wants for making, changing and deleting a plug-in. */
template <typename Function>
auto onMessageThread (Function&& function)
{
    // The task passes on an exception as well as a result, so a failure while making the plug-in
    // is rethrown in the worker that asked for it.
    std::packaged_task<decltype (function())()> task (std::forward<Function> (function));
    auto result = task.get_future();
    // The caller blocks in get() until the message loop has run the task. Called from the message
    // thread itself, this would wait forever.
    juce::MessageManager::callAsync ([&task] { task(); });
    return result.get();
}

// Makes one plug-in for the setting, sends all the signals through it in turn and keeps each
// meter's highest reading. Rendering and measuring stay on the calling worker, so that they can
// run in parallel.
Readings survey (const Setting& setting, const std::vector<NamedSignal>& signals)
{
    auto plugin = onMessageThread (
        [&]
        {
            auto instance = std::make_unique<host::HostedPlugin> (getLibrary (Format::vst3));
            instance->setParameter ("Threshold", juce::String (setting.thresholdDb));
            instance->setParameter ("PreGain", juce::String (preGainDb));
            instance->setParameter ("ReleaseCurve", setting.curve);
            instance->setParameter ("AutoRelease", setting.mode);
            instance->setParameter ("ReleaseTime", "1");
            instance->prepare (setting.sampleRate);
            return instance;
        });

    host::idle (*plugin);
    auto highest = noReadings();

    for (const auto& signal : signals)
        keepHighest (highest, measure (render (*plugin, signal.audio), setting.sampleRate,
                                       signal.name + ", " + setting.describe()));

    // Left to the end of the scope, the plug-in would be deleted on this worker thread.
    onMessageThread ([&] { plugin.reset(); });
    return highest;
}

// Three rates, two materials, three thresholds, five curves and two modes make 180 settings.
std::vector<Setting> makeSettings()
{
    std::vector<Setting> settings;

    // The longest first, so that the threads finish together.
    for (auto rate = std::rbegin (sampleRates); rate != std::rend (sampleRates); ++rate)
        for (auto material : { Material::music, Material::testSignals })
            for (auto threshold : thresholdsDb)
                for (auto* curve : releaseCurves)
                    for (auto* mode : releaseModes)
                        settings.push_back ({ material, *rate, threshold, curve, mode });

    return settings;
}

// Makes each of the six sets in a task of its own. get() waits for a set and rethrows what its
// task threw, so the map is complete when it is returned; from then on the workers only read it.
std::map<std::pair<Material, double>, std::vector<NamedSignal>> makeAllSignals()
{
    std::map<std::pair<Material, double>, std::future<std::vector<NamedSignal>>> pending;

    for (auto material : { Material::music, Material::testSignals })
        for (auto rate : sampleRates)
            pending[{ material, rate }] = std::async (std::launch::async, makeSignals, material, rate);

    std::map<std::pair<Material, double>, std::vector<NamedSignal>> signals;

    for (auto& [key, future] : pending)
        signals[key] = future.get();

    return signals;
}

juce::String formatKilohertz (double sampleRate)
{
    return juce::String (sampleRate / 1000.0) + " kHz";
}

std::string formatDb (double level)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision (3) << level;
    return text.str();
}

void printRow (const juce::String& label, const Readings& readings)
{
    std::cout << "| " << label;

    for (const auto& [level, where] : readings)
        std::cout << " | " << formatDb (level) << " (" << where << ")";

    std::cout << " |\n";
}

// Prints one table for each threshold, with a row for each rate and a last row for the highest of
// them all.
void printWorst (Material material, const std::map<std::pair<double, double>, Readings>& worst)
{
    std::cout << "\n## " << (material == Material::music ? "Music" : "Test signals") << ", the highest in dBTP\n";

    for (auto threshold : thresholdsDb)
    {
        std::cout << "\nThreshold " << threshold << " dB\n\n| rate";

        for (const auto* meter : meterNames)
            std::cout << " | " << meter;

        std::cout << " |\n|---|---|---|---|\n";
        auto overall = noReadings();

        for (auto rate : sampleRates)
        {
            // A copy, because its texts are changed below. at() throws if no setting of this rate
            // and threshold has left a reading.
            auto readings = worst.at ({ rate, threshold });
            printRow (formatKilohertz (rate), readings);

            // The row just printed has the rate as its label. In the last row it has to be part of
            // the text, to tell which rate the peak came from.
            for (auto& reading : readings)
                reading.second = formatKilohertz (rate) + ", " + reading.second;

            keepHighest (overall, readings);
        }

        printRow ("all", overall);
    }
}

int runSurvey (int numThreads)
{
    const auto start = std::chrono::steady_clock::now();
    const auto signals = makeAllSignals();
    const auto settings = makeSettings();

    std::mutex lock;
    std::map<Material, std::map<std::pair<double, double>, Readings>> worst;
    std::atomic<size_t> next { 0 }, finished { 0 };
    std::exception_ptr failure;

    const auto work = [&]
    {
        // The atomic increment gives each index to one worker. With 180 settings, a worker stops
        // when it draws 180 or more.
        for (auto index = next++; index < settings.size(); index = next++)
        {
            const auto& setting = settings[index];

            try
            {
                // The doubles in the key are copies of the same constants that built the map, so
                // the exact comparison finds them.
                const auto readings = survey (setting, signals.at ({ setting.material, setting.sampleRate }));
                const std::scoped_lock locked (lock);
                const std::pair key { setting.sampleRate, setting.thresholdDb };
                // The ten settings that differ only in curve and mode share this entry.
                // try_emplace() puts in the infinities for the first of them and leaves the entry
                // alone for the rest.
                auto& highest = worst[setting.material].try_emplace (key, noReadings()).first->second;
                keepHighest (highest, readings);

                std::cerr << "\r" << finished + 1 << " of " << settings.size() << " settings" << std::flush;
            }
            catch (...)
            {
                // An exception that left the thread's function would end the program. It is kept
                // for the main thread instead, a later one replacing an earlier one, and the
                // worker goes on to the next setting.
                const std::scoped_lock locked (lock);
                failure = std::current_exception();
            }

            // Failed settings count too, or the main thread would never leave its loop.
            ++finished;
        }
    };

    std::vector<std::thread> threads;

    for (int i = 0; i < numThreads; ++i)
        threads.emplace_back (work);

    // This serves the workers' calls to onMessageThread(), 10 ms at a time. Joining straight away
    // would leave both sides waiting for each other; once every setting is counted, no worker
    // needs the loop any more.
    while (finished < settings.size())
        juce::MessageManager::getInstance()->runDispatchLoopUntil (10);

    for (auto& thread : threads)
        thread.join();

    std::cerr << "\n";

    // This comes before the tables, which need a reading for every rate and threshold.
    if (failure)
        std::rethrow_exception (failure);

    std::cout << "# The ceiling, with " << preGainDb << " dB of pre-gain\n";

    for (const auto& [material, readings] : worst)
        printWorst (material, readings);

    const auto elapsed = std::chrono::duration<double> (std::chrono::steady_clock::now() - start);
    std::cout << "\n"
              << settings.size() << " settings in " << juce::roundToInt (elapsed.count()) << " s with " << numThreads
              << " threads\n";
    return EXIT_SUCCESS;
}

} // namespace
} // namespace morva::test

int main (int argc, char** argv)
{
    // atoi() gives 0 for text that isn't a number, so that ends in the usage message as well.
    const auto numThreads = argc > 1 ? std::atoi (argv[1]) : 6;

    if (argc > 2 || numThreads < 1)
    {
        std::cerr << "Usage: ceiling_survey [threads]\n";
        return EXIT_FAILURE;
    }

    morva::host::keepOffTheDisplay();

    try
    {
        // Destruction runs in reverse: JUCE shuts down first and the scratch home goes last.
        const morva::test::ScratchHome home;
        const juce::ScopedJuceInitialiser_GUI juceInitialiser;
        return morva::test::runSurvey (numThreads);
    }
    catch (const std::exception& error)
    {
        std::cerr << error.what() << "\n";
        return EXIT_FAILURE;
    }
}
