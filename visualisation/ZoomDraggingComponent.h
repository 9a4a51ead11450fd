#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace morva
{
/** An invisible resizing border that can tell whether it is being held. */
class ZoomDraggingComponent final : public juce::ResizableBorderComponent
{
public:
    using ResizableBorderComponent::ResizableBorderComponent;

    bool isResizing() const { return resizing; }

private:
    void mouseDown (const juce::MouseEvent& event) override
    {
        resizing = true;
        ResizableBorderComponent::mouseDown (event);
    }

    void mouseUp (const juce::MouseEvent& event) override
    {
        resizing = false;
        ResizableBorderComponent::mouseUp (event);
    }

    void paint (juce::Graphics&) override {}

    bool resizing = false;
};
} // namespace morva
