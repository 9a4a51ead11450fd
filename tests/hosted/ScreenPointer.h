#pragma once

#include <juce_graphics/juce_graphics.h>

namespace morva::test
{

/** The display's own pointer, moved and pressed as a user's mouse would be, through the window system.

    Whatever window is under it gets the events, as from a real mouse, including a plug-in's native window inside a
    host's. Each call returns once the window system has the events; the windows receive them as their message loops
    run. Positions are on the screen. */
class ScreenPointer
{
public:
    void moveTo (juce::Point<int> position);
    void click (juce::Point<int> position);

    /** Presses at one point, moves to the other in small steps, and lets go there. */
    void drag (juce::Point<int> from, juce::Point<int> to);

private:
    static void send (const juce::StringArray& actions);
};

} // namespace morva::test
