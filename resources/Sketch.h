#pragma once

#include <juce_graphics/juce_graphics.h>

namespace morva
{

/** The pen with which the icons and the logo are drawn: it gathers lines of one width and solid shapes into a single
    outline that can be filled. Lines and shapes are written as SVG path data.

    Lines have round ends and corners. A solid shape merges with what it overlaps when it runs clockwise, and is cut
    out of it when it runs anticlockwise.
*/
class Sketch
{
public:
    explicit Sketch (float lineWidth);

    Sketch& line (const char* svgPathData);
    Sketch& ring (float centreX, float centreY, float radius);
    Sketch& solid (const char* svgPathData);
    Sketch& dot (float centreX, float centreY, float radius);

    const juce::Path& getOutline() const { return outline; }

    /** The outline, stretched to meet the given edges exactly. */
    juce::Path spanning (juce::Range<float> x, juce::Range<float> y) const;

private:
    Sketch& trace (const juce::Path& centreLine);

    juce::PathStrokeType pen;
    juce::Path outline;
};

} // namespace morva
