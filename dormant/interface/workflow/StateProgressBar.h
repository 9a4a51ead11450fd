#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>

namespace morva
{

/** A progress bar whose colour tells how the work is going.
    The setters may be called on any thread: a timer picks their values up.
*/
class StateProgressBar final : public juce::Component, private juce::Timer
{
public:
    enum State : int
    {
        good,
        caution,
        failed,
        working
    };

    StateProgressBar();

    /** From 0 to 1. */
    void setProgress (float newProgress) { progress = juce::jlimit (0.0f, 1.0f, newProgress); }

    /** A number that is no State shows as good. */
    void setState (int newState) { state = newState; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void timerCallback() override { repaint(); }

    std::atomic<float> progress { 0.0f };
    std::atomic<int> state { good };
    juce::Path wave;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StateProgressBar)
};

} // namespace morva
