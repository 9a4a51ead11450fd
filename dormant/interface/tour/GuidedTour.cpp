#include "dormant/interface/tour/GuidedTour.h"

namespace morva
{

GuidedTour::GuidedTour (GuidedTourWindow& tourWindow, std::vector<TourStep> tourSteps)
    : window (tourWindow),
      steps (std::move (tourSteps))
{
    window.nextButton.addListener (this);
    window.closeButton.addListener (this);
}

GuidedTour::~GuidedTour()
{
    window.nextButton.removeListener (this);
    window.closeButton.removeListener (this);
}

void GuidedTour::next()
{
    // Out of the way, or it would be in the next step's pictures of the editor.
    if (index > 0)
        window.hide();

    if (index < steps.size())
    {
        const auto& step = steps[index++];
        window.showStep (step.area, step.text);
    }
    else
    {
        index = 0;
    }
}

void GuidedTour::buttonClicked (juce::Button* button)
{
    if (button == &window.nextButton)
    {
        next();
        return;
    }

    window.hide();
    index = 0;
}

} // namespace morva
