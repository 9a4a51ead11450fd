#include "editor/OpenGestures.h"

namespace morva
{

OpenGestures::OpenGestures (const juce::AudioProcessor& processor) : parameters (processor.getParameters())
{
    for (auto* parameter : parameters)
        parameter->addListener (this);
}

OpenGestures::~OpenGestures()
{
    for (auto* parameter : parameters)
    {
        parameter->removeListener (this);

        if (isOpen[parameter->getParameterIndex()])
            parameter->endChangeGesture();
    }
}

void OpenGestures::parameterGestureChanged (int parameterIndex, bool isStarting)
{
    isOpen.setBit (parameterIndex, isStarting);
}

} // namespace morva
