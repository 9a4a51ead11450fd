/*
 * Draws the logo at its natural size, the mark first and the name to its right. Coordinates are
 * used as they stand, through getOutline(), so nothing is stretched to logoWidth.
 */
#include "resources/Logo.h"

#include "resources/Palette.h"
#include "resources/Sketch.h"

namespace morva
{
namespace
{

/** A wave in the shape of an M, whose two crests stop just short of a ceiling. */
void drawMark (juce::Graphics& g)
{
    g.setColour (Palette::threshold);
    g.fillPath (Sketch (4.0f).line ("M3,4 H37").getOutline());

    g.setGradientFill (juce::ColourGradient::horizontal (Palette::truePeak, 6.0f, Palette::output, 34.0f));
    // The crests' centre line is at 12.5 and their upper edge at 12.5 - 2.5 = 10; the ceiling's
    // lower edge is at 4 + 2 = 6, which leaves a gap of 4.
    g.fillPath (Sketch (5.0f)
                    .line ("M3.5,35.5 C7,30 7,12.5 11.5,12.5 C16,12.5 15.5,29 20,29"
                           "C24.5,29 24,12.5 28.5,12.5 C33,12.5 33,30 36.5,35.5")
                    .getOutline());
}

void drawName (juce::Graphics& g)
{
    g.setColour (Palette::text);
    g.fillPath (Sketch (4.0f)
                    .line ("M54,32 V8 L66.5,26 L79,8 V32")
                    .ring (102.0f, 20.0f, 12.5f)
                    .line ("M125,32 V8 H136 a7.2,7.2 0 0 1 0,14.4 H125 M135.5,22.4 L143.5,32")
                    .line ("M153,8 L165.5,32 L178,8")
                    .line ("M183,32 L195.5,8 L208,32 M188,24.5 H203")
                    .getOutline());
}

} // namespace

void drawLogo (juce::Graphics& g)
{
    drawMark (g);
    drawName (g);
}

} // namespace morva
