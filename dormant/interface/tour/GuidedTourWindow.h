#pragma once

#include "editor/overlays/BlurBackgroundComponent.h"

namespace morva
{

/** Dims the editor but for one framed area, and explains that area in a few words. A GuidedTour leads it from step
    to step. Message thread only.
*/
class GuidedTourWindow final : public BlurBackgroundComponent
{
public:
    /** The target shares the window's coordinates (it is usually its parent) and must outlive it. */
    explicit GuidedTourWindow (juce::Component& targetToExplain);

    void showStep (juce::Rectangle<int> stepArea, const juce::String& stepText);

    void paint (juce::Graphics&) override;
    void resized() override;

    juce::TextButton nextButton { "Next" }, closeButton { "Close" };

private:
    void paintText (juce::Graphics&) const;

    juce::Component& target;
    juce::Image areaSnapshot;
    juce::Rectangle<int> area;
    juce::String text;
};

} // namespace morva
