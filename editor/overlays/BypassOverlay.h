#pragma once

#include "editor/overlays/BlurBackgroundComponent.h"

namespace morva
{

/** Covers the editor while the user has bypassed the limiter. A click anywhere closes it.

    Message thread only.
*/
class BypassOverlay final : public BlurBackgroundComponent
{
public:
    BypassOverlay();

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    juce::ShapeButton resumeButton;
};

} // namespace morva
