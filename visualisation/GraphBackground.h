#pragma once

#include "visualisation/ScalingValueConverter.h"
#include "visualisation/TimeLine.h"

namespace morva
{
/** Carries the time axis of a history graph and keeps it at the graph's zoom.

    Message thread only.
*/
class GraphBackground final : public juce::Component
{
public:
    explicit GraphBackground (std::shared_ptr<ScalingValueConverter>);

    void updateTimeLine (Milliseconds windowEndMs);

    void resized() override;

private:
    const std::shared_ptr<ScalingValueConverter> converter;
    TimeLine timeLine;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GraphBackground)
};
} // namespace morva
