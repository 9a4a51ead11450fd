/*
 * Turns ranges of sample positions into bars: update() fetches them from the source and keeps them
 * as times, which draw() maps to pixels.
 */
#include "visualisation/RangeBars.h"

namespace morva
{
void RangeBars::update (Milliseconds fromMs, Milliseconds toMs, float sampleRate, float gapMs)
{
    times.clear();

    if (source == nullptr)
        return;

    const auto toPosition = [=] (Milliseconds ms) { return timeToPosition (ms, sampleRate); };
    const auto toTime = [=] (uint64_t position) { return std::llround (positionToMs (position, sampleRate)); };
    // msToPosition() drops any part of a second, so a gap of 1500 ms at 48000 Hz becomes 48000
    // samples.
    const auto gap = msToPosition (gapMs, static_cast<int> (sampleRate));

    for (const auto& range : source ({ toPosition (fromMs), toPosition (toMs) }, gap))
        times.emplace_back (toTime (range.start), toTime (range.end));
}

void RangeBars::draw (juce::Graphics& g, const std::function<float (Milliseconds)>& xForTime, float y, float height,
                      float minimumWidth) const
{
    g.setColour (colour);

    for (const auto& time : times)
    {
        // A bar that begins left of the view is cut at 0, and its width counts from there.
        const auto x = std::max (0.0f, xForTime (time.getStart()));
        g.fillRect (x, y, std::max (minimumWidth, xForTime (time.getEnd()) - x), height);
    }
}
} // namespace morva
