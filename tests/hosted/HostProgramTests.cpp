#include "tests/hosted/HostedTest.h"
#include "tests/support/Command.h"
#include "tests/support/Measurements.h"
#include "tests/support/ScratchHome.h"

#include <gmock/gmock.h>

// The program behind ./run, which passes on its arguments after naming the VST3.

namespace morva::test
{
namespace
{

using testing::HasSubstr;

class HostProgram : public testing::Test
{
protected:
    HostProgram() { folder.createDirectory(); }

    CommandResult run (const juce::String& arguments) const
    {
        juce::StringArray command { "env",
                                    "--chdir",
                                    folder.getFullPathName(),
                                    MORVA_HOST_PROGRAM,
                                    "--plugin",
                                    getLibrary (Format::vst3).getFullPathName() };
        command.addTokens (arguments.trim(), false);

        for (auto& word : command)
            word = word.replace ("VST2", getLibrary (Format::vst2).getFullPathName());

        auto result = runCommand (command);

        // JUCE introduces itself in a build with assertions.
        result.output = result.output.replace (juce::SystemStats::getJUCEVersion() + "\n", "");
        EXPECT_FALSE (result.output.contains ("JUCE Assertion failure")) << result.output;
        return result;
    }

    static double readFigure (const CommandResult& result, const char* caption)
    {
        return result.output.fromFirstOccurrenceOf (caption, false, false).trimStart().getDoubleValue();
    }

    const juce::File folder = ScratchHome::getFolder().getChildFile ("audio files");
    const juce::File in = folder.getChildFile ("in.wav"), out = folder.getChildFile ("out.wav");
};

TEST_F (HostProgram, LimitsAFileAndReportsItsTruePeaks)
{
    const auto input = withFades (musicLoop ("loop_amen", 44100.0), 441);
    writeWavFile (in, input, 44100.0);

    for (const juce::String library : { "", "--plugin VST2" })
    {
        const auto result = run ("in.wav out.wav --set Threshold=-1 --set PreGain=6dB " + library);
        ASSERT_EQ (result.exitStatus, 0) << result.output;

        const auto peak = truePeakDb (readAudioFile (out));
        EXPECT_NEAR (peak, -1.0, 0.15);
        EXPECT_NEAR (readFigure (result, "Output true peak:"), peak, 0.02);
        EXPECT_NEAR (readFigure (result, "Input true peak:"), truePeakDb (input), 0.02);
        EXPECT_GT (readFigure (result, "Latency:"), 0.0);
        out.deleteFile();
    }
}

TEST_F (HostProgram, LoadsOpensAndUnloadsEitherLibraryTwentyTimes)
{
    for (const juce::String library : { "", "--plugin VST2" })
        for (int time = 1; time <= 20; ++time)
            ASSERT_EQ (run ("--open-and-close " + library).exitStatus, 0) << library << ", time " << time;
}

TEST_F (HostProgram, KeepsALongMonoFileInPlaceAndShowsProgress)
{
    const auto input = withFades (sine ({ 22050.0, 31.0, 1 }, 440.0, -3.0), 2205);
    writeWavFile (in, input, 22050.0);

    const auto result = run ("in.wav out.wav");
    ASSERT_EQ (result.exitStatus, 0) << result.output;
    EXPECT_THAT (result.output.toStdString(), HasSubstr ("90% 100%\n"));

    double sampleRate = 0.0;
    const auto output = readAudioFile (out, &sampleRate);

    EXPECT_EQ (sampleRate, 22050.0);
    EXPECT_EQ (output.getNumSamples(), input.getNumSamples());
    EXPECT_LE (nullDepthDb (output, input), -110.0);
}

TEST_F (HostProgram, AnswersAMistakeWithOneLineAndNoFile)
{
    writeWavFile (in, sine ({}, 440.0), 48000.0);
    writeWavFile (folder.getChildFile ("surround.wav"), silence ({ 48000.0, 0.1, 6 }), 48000.0);
    writeWavFile (folder.getChildFile ("empty.wav"), silence ({ 48000.0, 0.0 }), 48000.0);
    folder.getChildFile ("text.wav").replaceWithText ("Not audio");

    juce::MemoryBlock bytes;
    in.loadFileAsData (bytes);
    folder.getChildFile ("cut.wav").replaceWithData (bytes.getData(), bytes.getSize() / 2);

    const std::pair<const char*, const char*> mistakes[] = {
        { "missing.wav out.wav", "no file" },
        { "text.wav out.wav", "can't be read" },
        { "surround.wav out.wav", "mono or stereo" },
        { "empty.wav out.wav", "no audio" },
        { "cut.wav out.wav", "shorter than" },
        { "in.wav", "one output" },
        { "in.wav nowhere/out.wav", "Can't write" },
        { "in.wav .", "Can't write" },
        { "in.wav out.wav --loud", "--loud" },
        { "in.wav out.wav --set", "needs a value" },
        { "in.wav out.wav --set Threshold", "NAME=VALUE" },
        { "in.wav out.wav --set Ceiling=-1", "only Threshold, PreGain" },
        { "in.wav out.wav --set Threshold=", "-60.0dB to 0.0dB" },
        { "in.wav out.wav --set Threshold=low", "-60.0dB to 0.0dB" },
        { "in.wav out.wav --set Threshold=3", "-60.0dB to 0.0dB" },
        { "in.wav out.wav --set Threshold=-1,5", "-60.0dB to 0.0dB" },
        { "in.wav out.wav --set PreGain=nan", "-20.0dB to 20.0dB" },
        { "in.wav out.wav --set ReleaseTime=2s", "1ms to 5000ms" },
        { "in.wav out.wav --set AutoRelease=1", "Manual, Auto" },
        { "in.wav out.wav --set ReleaseCurve=Fast --plugin VST2", "Linear, Natural, Transparent, Smooth, Pumping" },
        { "in.wav out.wav --plugin missing.so", "no plug-in" },
        { "in.wav out.wav --plugin in.wav", "can't be loaded" }
    };

    const auto numFiles = folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories);

    for (const auto& [arguments, explanation] : mistakes)
    {
        SCOPED_TRACE (arguments);
        const auto result = run (arguments);

        EXPECT_EQ (result.exitStatus, 1);
        EXPECT_THAT (result.output.toStdString(), testing::MatchesRegex ("Error: [^\n]+\n"));
        EXPECT_THAT (result.output.toStdString(), HasSubstr (explanation));
        EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), numFiles);
    }
}

TEST_F (HostProgram, TakesAPictureOfTheEditor)
{
    const auto result = run ("--screenshot editor.png");
    ASSERT_EQ (result.exitStatus, 0) << result.output;

    const auto picture = juce::ImageFileFormat::loadFrom (folder.getChildFile ("editor.png"));
    ASSERT_EQ (picture.getBounds(), juce::Rectangle<int> (800, 600));

    std::set<juce::uint32> colours;

    for (int y = 0; y < picture.getHeight(); ++y)
        for (int x = 0; x < picture.getWidth(); ++x)
            colours.insert (picture.getPixelAt (x, y).getARGB());

    EXPECT_GT (colours.size(), 100u) << "The window was blank";
}

} // namespace
} // namespace morva::test
