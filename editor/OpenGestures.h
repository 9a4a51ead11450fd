#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <vector>

namespace morva
{

/** Ends, when it is destroyed, the parameter gestures that have begun and not ended.

    A window can be closed in the middle of a drag. A host that never hears of the drag's end takes the control for
    still held, and goes on writing over its automation. Declare it before the controls.

    It is made and destroyed on the message thread, but hears of gestures on whichever thread begins or ends them.
*/
class OpenGestures final : private juce::AudioProcessorParameter::Listener
{
public:
    explicit OpenGestures (const juce::AudioProcessor&);
    ~OpenGestures() override;

private:
    void parameterValueChanged (int, float) override {}
    void parameterGestureChanged (int parameterIndex, bool isStarting) override;

    const juce::Array<juce::AudioProcessorParameter*> parameters;
    std::vector<std::atomic<bool>> isOpen;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OpenGestures)
};

} // namespace morva
