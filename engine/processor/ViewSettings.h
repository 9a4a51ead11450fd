#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <atomic>

namespace morva
{

/** How the user left the editor. It goes into each project, and into a per-user file for the next new instance.

    The editor works on these values directly while a host thread may be saving them. Whatever is read from a project
    or from the file is kept within the ranges that the editor itself can produce.
*/
struct ViewSettings
{
    static constexpr float minVerticalScaling = 10.0f, maxVerticalScaling = 100.0f;
    static constexpr float minHorizontalScaling = 6.0f, maxHorizontalScaling = 1.0e6f;
    static constexpr int minWindowWidth = 190, minWindowHeight = 135, maxWindowSize = 10240;

    /** Decibels to one decade of a view's height. */
    std::atomic<float> verticalScaling { 16.0f };

    /** Milliseconds of history to one pixel. */
    std::atomic<float> horizontalScaling { 50.0f };

    std::atomic<int> windowWidth { 800 };
    std::atomic<int> windowHeight { 600 };
    std::atomic<bool> isViewExpanded { true };

    /** The main meter shows the output's peak, not the limiter's. */
    std::atomic<bool> isEmphasisOnTruePeakOutput { false };

protected:
    /** Takes over the settings that are present. */
    void readViewSettings (const juce::PropertySet& source);

    /** The settings other than the window's size, in the order in which they are stored. */
    juce::NamedValueSet getViewSettings() const;

    static juce::NamedValueSet getSizeSettings (int width, int height);
};

} // namespace morva
