/*
 * Keeps one flag per parameter, which the gesture callback sets and clears and the destructor
 * reads.
 */
#include "editor/OpenGestures.h"

namespace morva
{

OpenGestures::OpenGestures (const juce::AudioProcessor& processor)
    : parameters (processor.getParameters()),
      isOpen (static_cast<size_t> (parameters.size()))
{
    for (auto* parameter : parameters)
        parameter->addListener (this);
}

OpenGestures::~OpenGestures()
{
    for (auto* parameter : parameters)
    {
        // Unhooked first, so that endChangeGesture() does not call back into this half-destroyed
        // object.
        parameter->removeListener (this);

        if (isOpen[static_cast<size_t> (parameter->getParameterIndex())])
            parameter->endChangeGesture();
    }
}

void OpenGestures::parameterGestureChanged (int parameterIndex, bool isStarting)
{
    // Indexes outside the list, such as -1, are ignored.
    if (parameterIndex >= 0 && static_cast<size_t> (parameterIndex) < isOpen.size())
        isOpen[static_cast<size_t> (parameterIndex)] = isStarting;
}

} // namespace morva
