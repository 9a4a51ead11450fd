#include "host/EditorWindow.h"
#include "host/Failure.h"
#include "tests/hosted/HostedTest.h"
#include "tests/hosted/ScreenPointer.h"
#include "tests/support/Measurements.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/PictureProbes.h"
#include "tests/support/Pictures.h"

// The delivered editor in the host's window, worked with the display's own pointer. The plug-in is a closed box here:
// what it does shows only in its parameters, its audio and the pixels on the screen.

namespace morva::test
{
namespace
{

constexpr double sampleRate = 48000.0;
constexpr juce::uint32 thresholdOrange = 0xffffa500;

// Where things are in an editor of 800 x 600.
const juce::Point<int> bypassButton { 698, 20 }, resetButton { 726, 20 }, infoButton { 754, 20 },
    expandButton { 782, 20 }, resumeButton { 400, 300 }, okButton { 400, 397 }, preGainKnob { 155, 548 };
const juce::Rectangle<int> thresholdStrip { 752, 90, 48, 510 }, historyGraph { 10, 140, 580, 350 },
    preGainControl { 120, 505, 70, 90 }, aboutPanel { 175, 120, 450, 360 };

// And in the collapsed one.
const juce::Point<int> expandButtonWhenCollapsed { 562, 20 };

// On the screen, where the window is not.
const juce::Point<int> awayFromTheWindow { 10, 10 };

/** The share of the pixels of an area in which two pictures differ clearly. */
double getShareChanged (const juce::Image& before, const juce::Image& after, juce::Rectangle<int> area)
{
    constexpr int tolerance = 24;
    int numChanged = 0;

    for (int y = area.getY(); y < area.getBottom(); ++y)
    {
        for (int x = area.getX(); x < area.getRight(); ++x)
        {
            const auto a = before.getPixelAt (x, y), b = after.getPixelAt (x, y);
            numChanged += std::abs (a.getRed() - b.getRed()) + std::abs (a.getGreen() - b.getGreen())
                            + std::abs (a.getBlue() - b.getBlue())
                        > tolerance;
        }
    }

    return (double) numChanged / (area.getWidth() * area.getHeight());
}

class EditorUnderPointer : public HostedTest
{
protected:
    EditorUnderPointer()
    {
        plugin.setParameter ("Threshold", "-1");
        plugin.prepare (sampleRate);
        host::idle (plugin);

        window = std::make_unique<host::EditorWindow> (plugin);

        EXPECT_TRUE (waitUntil ([this] { return tryFindThresholdHandle(); })) << "The editor never showed";
        const auto drawn = takePicture();

        // A window that has only just appeared may not have the pointer's events yet, though it is drawn. The graph
        // shows where the pointer is once it does, so the pointer wanders over it until then, and leaves again.
        int numMoves = 0;
        EXPECT_TRUE (waitUntil (
            [&]
            {
                pointer.moveTo (onScreen (historyGraph.getCentre() + juce::Point (++numMoves % 2, 0)));
                return getShareChanged (drawn, takePicture(), historyGraph) > 0.001;
            }))
            << "The editor never followed the pointer";

        pointer.moveTo (awayFromTheWindow);
        EXPECT_TRUE (waitUntil ([&] { return getShareChanged (drawn, takePicture(), historyGraph) == 0.0; }));
        firstPicture = takePicture();
    }

    ~EditorUnderPointer() override { window.reset(); }

    juce::Image takePicture() const { return window->takeScreenshot(); }

    juce::Point<int> onScreen (juce::Point<int> positionInEditor) const
    {
        return window->getEditorScreenBounds().getPosition() + positionInEditor;
    }

    juce::String getEditorSize() const
    {
        const auto bounds = window->getEditorScreenBounds();
        return juce::String (bounds.getWidth()) + " x " + juce::String (bounds.getHeight());
    }

    /** The middle of the threshold slider's orange handle, in the editor. */
    std::optional<juce::Point<int>> getThresholdHandle() const
    {
        const auto handle = findPixels (takePicture(), thresholdStrip, isColour (thresholdOrange, 40));
        return handle.isEmpty() ? std::nullopt : std::optional (handle.getCentre());
    }

    /** Whether the expanded editor is on the screen. The window system maps a window and the plug-in paints it in
        their own time, and a resized window shows the old picture until then. */
    bool tryFindThresholdHandle() const
    {
        try
        {
            return getThresholdHandle().has_value();
        }
        catch (const host::Failure&)
        {
            return false;
        }
    }

    /** Waits until a value has stopped changing for a while, as it does once the window system's events are in. */
    template <typename Read>
    static auto waitUntilSteady (Read read)
    {
        constexpr int numSteadyReadings = 50;
        auto value = read();
        int numSame = 0;

        EXPECT_TRUE (waitUntil (
            [&]
            {
                const auto now = read();
                numSame = now == value ? numSame + 1 : 0;
                value = now;
                return numSame >= numSteadyReadings;
            }));

        return value;
    }

    double getParameterDb (const char* name) const { return plugin.getParameterText (name).getDoubleValue(); }

    /** The true peak of a full-scale tone after the plug-in, over its second half, when any switch has faded over. */
    double getTonePeakDb (double levelDb)
    {
        const auto output = render (plugin, sine ({ sampleRate, 0.3 }, 997.0, levelDb));
        return truePeakDb (output, { output.getNumSamples() / 2, output.getNumSamples() });
    }

    ScreenPointer pointer;
    juce::Image firstPicture;

private:
    std::unique_ptr<host::EditorWindow> window;
};

TEST_P (EditorUnderPointer, ThresholdHandleAndPreGainKnobSetTheParameterAndTheAudio)
{
    const auto handle = *getThresholdHandle();
    pointer.drag (onScreen (handle), onScreen (handle + juce::Point (0, 80)));

    ASSERT_TRUE (waitUntil ([&] { return getThresholdHandle().value_or (handle).y > handle.y + 75; }));
    const auto thresholdDb = waitUntilSteady ([&] { return getParameterDb ("Threshold"); });
    EXPECT_LT (thresholdDb, -2.0);
    EXPECT_NEAR (getTonePeakDb (0.0), thresholdDb, 0.1);

    pointer.drag (onScreen (preGainKnob), onScreen (preGainKnob - juce::Point (0, 60)));

    ASSERT_TRUE (waitUntil ([&] { return getParameterDb ("PreGain") > 0.0; }));
    const auto preGainDb = waitUntilSteady ([&] { return getParameterDb ("PreGain"); });
    EXPECT_GT (preGainDb, 3.0);
    // The parameter's text has a resolution of 0.1 dB.
    EXPECT_NEAR (getTonePeakDb (-30.0), -30.0 + preGainDb, 0.07);
}

TEST_P (EditorUnderPointer, BypassAndResumeResetCollapseAndExpandAboutAndOkWork)
{
    const auto isLimited = [&] { return getTonePeakDb (0.0) < -0.9; };
    ASSERT_TRUE (isLimited());

    pointer.click (onScreen (bypassButton));
    EXPECT_TRUE (waitUntil ([&] { return ! isLimited(); })) << "Bypass let nothing through";

    // Its overlay dims the editor, the threshold handle too.
    EXPECT_TRUE (waitUntil ([&] { return ! tryFindThresholdHandle(); })) << "Bypass showed no overlay";
    savePicture (takePicture(), "hosted-bypass");

    pointer.click (onScreen (resumeButton));
    EXPECT_TRUE (waitUntil (isLimited)) << "Resume didn't limit again";
    EXPECT_TRUE (waitUntil ([&] { return tryFindThresholdHandle(); })) << "Resume left the overlay";

    const auto music = musicLoop ("loop_amen_full", sampleRate);
    render (plugin, join (join (music, music), music));
    ASSERT_TRUE (waitUntil ([&] { return getShareChanged (firstPicture, takePicture(), historyGraph) > 0.2; }))
        << "No history was drawn";

    pointer.click (onScreen (resetButton));
    EXPECT_TRUE (waitUntil ([&] { return getShareChanged (firstPicture, takePicture(), historyGraph) < 0.01; }))
        << "The reset left the history on the graph";

    pointer.click (onScreen (expandButton));
    EXPECT_TRUE (waitUntil ([&] { return getEditorSize() == "580 x 135"; })) << getEditorSize();

    pointer.click (onScreen (expandButtonWhenCollapsed));
    EXPECT_TRUE (waitUntil ([&] { return getEditorSize() == "800 x 600" && tryFindThresholdHandle(); }))
        << getEditorSize();

    const auto beforeAbout = takePicture();
    pointer.click (onScreen (infoButton));
    // The About window dims the editor around it.
    EXPECT_TRUE (waitUntil (
        [&] { return getShareChanged (beforeAbout, takePicture(), aboutPanel) > 0.15 && ! tryFindThresholdHandle(); }))
        << "No About window";

    pointer.click (onScreen (okButton));
    pointer.moveTo (awayFromTheWindow); // for the graph to show no hover line
    EXPECT_TRUE (waitUntil (
        [&] { return getShareChanged (beforeAbout, takePicture(), aboutPanel) < 0.01 && tryFindThresholdHandle(); }))
        << "OK left the About window open";
}

TEST_P (EditorUnderPointer, HostAutomationMovesTheControls)
{
    const auto handle = *getThresholdHandle();
    plugin.setParameter ("Threshold", "-6");
    plugin.setParameter ("PreGain", "12");

    EXPECT_TRUE (waitUntil ([&] { return getThresholdHandle().value_or (handle).y > handle.y + 100; }));
    EXPECT_TRUE (waitUntil ([&] { return getShareChanged (firstPicture, takePicture(), preGainControl) > 0.05; }));
    savePicture (takePicture(), "hosted-automation");
}

INSTANTIATE_TEST_SUITE_P (, EditorUnderPointer, bothFormats, testing::PrintToStringParamName());

} // namespace
} // namespace morva::test
