/*
 * Turns each gesture into a list of xdotool actions and runs it as a single command, so a press,
 * its moves and its release go out in order from one process. A failing command becomes an
 * exception that carries its output.
 */
#include "tests/hosted/ScreenPointer.h"

#include "tests/support/Command.h"

#include <stdexcept>

namespace morva::test
{
namespace
{

juce::StringArray moveAction (juce::Point<int> position)
{
    // --sync waits until the server has moved the pointer.
    return { "mousemove", "--sync", juce::String (position.x), juce::String (position.y) };
}

} // namespace

void ScreenPointer::moveTo (juce::Point<int> position)
{
    send (moveAction (position));
}

void ScreenPointer::click (juce::Point<int> position)
{
    auto actions = moveAction (position);
    actions.addArray ({ "click", "1" });
    send (actions);
}

void ScreenPointer::drag (juce::Point<int> from, juce::Point<int> to)
{
    constexpr int numSteps = 10;

    auto actions = moveAction (from);
    actions.addArray ({ "mousedown", "1" });

    // Multiplying before dividing keeps integer positions accurate: a distance of 25 gives 2, 5, 7
    // and so on up to 25, whereas dividing first would stop at 20.
    for (int step = 1; step <= numSteps; ++step)
        actions.addArray (moveAction (from + (to - from) * step / numSteps));

    actions.addArray ({ "mouseup", "1" });
    send (actions);
}

void ScreenPointer::send (const juce::StringArray& actions)
{
    juce::StringArray command { "xdotool" };
    command.addArray (actions);

    if (const auto result = runCommand (command); result.exitStatus != 0)
        throw std::runtime_error ("xdotool failed: " + result.output.toStdString());
}

} // namespace morva::test
