/*
 * Shows one time axis over its whole area and gives it the window's end together with the zoom,
 * read anew from the shared converter each time.
 */
#include "visualisation/GraphBackground.h"

namespace morva
{
GraphBackground::GraphBackground (std::shared_ptr<ScalingValueConverter> sharedConverter)
    : converter (std::move (sharedConverter))
{
    addAndMakeVisible (timeLine);
}

void GraphBackground::updateTimeLine (Milliseconds windowEndMs)
{
    timeLine.setTimeWindow (windowEndMs, converter->getHorizontalScaling());
}

void GraphBackground::resized()
{
    timeLine.setBounds (getLocalBounds());
}
} // namespace morva
