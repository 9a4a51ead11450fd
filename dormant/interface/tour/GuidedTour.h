#pragma once

#include "dormant/interface/tour/GuidedTourWindow.h"

namespace morva
{

struct TourStep
{
    juce::Rectangle<int> area; // In the coordinates of the component being explained.
    juce::String text;
};

/** Leads a GuidedTourWindow through a list of steps, as the user clicks its buttons. Message thread only. */
class GuidedTour final : private juce::Button::Listener
{
public:
    /** The window must outlive the tour. */
    GuidedTour (GuidedTourWindow&, std::vector<TourStep>);
    ~GuidedTour() override;

    /** Starts the tour, shows the following step, or, after the last, ends it. */
    void next();

private:
    void buttonClicked (juce::Button*) override;

    GuidedTourWindow& window;
    std::vector<TourStep> steps;
    size_t index = 0; // Of the step to show next.

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GuidedTour)
};

} // namespace morva
