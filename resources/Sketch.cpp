/*
 * Builds one outline from several shapes. line() and ring() hand a centre line to trace(), which
 * adds the area its stroke covers; solid() and dot() add their area directly, so the pen does not
 * widen them.
 */
#include "resources/Sketch.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace morva
{

Sketch::Sketch (float lineWidth) : pen (lineWidth, juce::PathStrokeType::curved, juce::PathStrokeType::rounded) {}

Sketch& Sketch::line (const char* svgPathData)
{
    return trace (juce::Drawable::parseSVGPath (svgPathData));
}

Sketch& Sketch::ring (float centreX, float centreY, float radius)
{
    juce::Path circle;
    circle.addEllipse (centreX - radius, centreY - radius, 2.0f * radius, 2.0f * radius);
    return trace (circle);
}

Sketch& Sketch::solid (const char* svgPathData)
{
    outline.addPath (juce::Drawable::parseSVGPath (svgPathData));
    return *this;
}

Sketch& Sketch::dot (float centreX, float centreY, float radius)
{
    outline.addEllipse (centreX - radius, centreY - radius, 2.0f * radius, 2.0f * radius);
    return *this;
}

juce::Path Sketch::spanning (juce::Range<float> x, juce::Range<float> y) const
{
    // Works on a copy, so the sketch itself keeps its own units. The two directions scale
    // independently and the strokes scale along, so a ring can come out slightly oval.
    auto stretched = outline;
    stretched.scaleToFit (x.getStart(), y.getStart(), x.getLength(), y.getLength(), false);
    return stretched;
}

Sketch& Sketch::trace (const juce::Path& centreLine)
{
    // Stroking turns curves into straight pieces, which must not show when the drawing is enlarged.
    constexpr auto largestMagnification = 30.0f;

    juce::Path stroke;
    pen.createStrokedPath (stroke, centreLine, {}, largestMagnification);
    outline.addPath (stroke);
    return *this;
}

} // namespace morva
