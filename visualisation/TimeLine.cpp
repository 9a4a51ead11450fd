/*
 * Draws a time axis whose labels keep their distance as the zoom changes. setTimeWindow() stores
 * the right edge and derives the tick step from the time that one label's room covers. paint()
 * then walks back from the last tick in the window, and getLabel() shows tenths when that step
 * calls for them.
 */
#include "visualisation/TimeLine.h"

#include "resources/Fonts.h"
#include "resources/Palette.h"

namespace morva
{
namespace
{
constexpr float fontHeight = 12.0f;
constexpr float roomPerLabel = 6.0f * fontHeight;
constexpr int axisY = 44;

/** The step that suits the time covered by the room of one label; none where that is too short to tell. */
std::optional<Milliseconds> chooseTickStep (Milliseconds labelSpanMs)
{
    // Twice the span, rounded down to ten seconds: 72000 ms gives 140000.
    if (labelSpanMs > 40000)
        return 2 * labelSpanMs / 10000 * 10000;

    struct Choice
    {
        Milliseconds spanAboveMs, stepMs;
    };

    // Sorted from the largest span down, because the first match wins: 5000 ms passes over two
    // rows and gets a step of 10000.
    constexpr Choice choices[] { { 30000, 60000 }, { 10000, 20000 }, { 4000, 10000 }, { 2000, 5000 },
                                 { 1200, 2000 },   { 200, 1000 },    { 60, 500 } };

    for (const auto& choice : choices)
        if (labelSpanMs > choice.spanAboveMs)
            return choice.stepMs;

    return {};
}

juce::String twoDigits (Milliseconds number)
{
    return juce::String (number).paddedLeft ('0', 2);
}
} // namespace

void TimeLine::setTimeWindow (Milliseconds newWindowEndMs, float newMsPerPixel)
{
    windowEndMs = newWindowEndMs;
    msPerPixel = newMsPerPixel;
    // At 60 ms or less no choice fits and the previous step stays. The step is thus above 0, as
    // paint() needs in order to divide by it.
    tickStepMs = chooseTickStep (static_cast<Milliseconds> (roomPerLabel * msPerPixel)).value_or (tickStepMs);
}

juce::String TimeLine::getLabel (Milliseconds timeMs) const
{
    const auto seconds = timeMs / 1000;
    const auto hours = seconds / 3600;
    auto label = twoDigits (seconds / 60 % 60) + ":" + twoDigits (seconds % 60);

    if (tickStepMs < 1000)
        label += "." + juce::String (timeMs % 1000 / 100);

    return hours > 0 ? juce::String (hours) + ":" + label : label;
}

void TimeLine::paint (juce::Graphics& g)
{
    g.setFont (openSansRegular().withHeight (fontHeight));
    g.setColour (Palette::muted);
    g.fillRect (0, axisY, getWidth(), 1);

    // A tick just left of the edge is drawn too: the end of its label may still show.
    const TimeWindow window { windowEndMs, msPerPixel, getWidth() };
    const auto earliestMs = std::max<Milliseconds> (0, window.getStartMs() - tickStepMs);

    // Rounds down to a multiple of the step: an end of 12345 and a step of 5000 put the first tick
    // at 10000.
    for (auto timeMs = windowEndMs / tickStepMs * tickStepMs; timeMs >= earliestMs; timeMs -= tickStepMs)
    {
        const auto x = window.getX (timeMs);
        g.drawText (getLabel (timeMs), juce::Rectangle<float> (x + 2.0f, 12.0f, 60.0f, 30.0f),
                    juce::Justification::left, false);
        g.fillRect (x, 0.0f, 1.0f, static_cast<float> (getHeight()));
    }
}
} // namespace morva
