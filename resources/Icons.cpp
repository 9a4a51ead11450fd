/*
 * Turns an icon number into a path that can be filled. The switch picks a drawing, a Sketch
 * gathers its strokes and solid shapes in units private to that icon, and spanning() stretches the
 * result onto the box given last. The pen width is in the same units, so a stroke reaches half of
 * it beyond its coordinates; the boxes lie at or near the extent found that way. Nothing is
 * cached: each call parses and strokes its drawing again.
 */
#include "resources/Icons.h"

#include "resources/Sketch.h"

namespace morva
{

// The parameter is an int and not an Icon::Id, so a compiler has no reason to report an enumerator
// without a case. An icon added to the header alone comes out as an empty path.
juce::Path getIconPath (int id)
{
    switch (id)
    {
        case Icon::help:
            // The ring reaches 12.9 + 2.8 / 2 = 14.3 from its centre at 14.3, so it already runs
            // from 0 to 28.6 and meets the box unstretched.
            return Sketch (2.8f)
                .ring (14.3f, 14.3f, 12.9f)
                .line ("M10.2,11.2 C10.4,6.2 18.4,6.2 18.4,11 C18.4,14 14.3,13.8 14.3,16.6")
                .dot (14.3f, 21.2f, 1.8f)
                .spanning ({ 0.0f, 28.6f }, { 0.0f, 28.6f });

        case Icon::close:
            return Sketch (1.4f)
                .line ("M0.7,0.7 L7.3,7.3 M7.3,0.7 L0.7,7.3")
                .spanning ({ -0.1f, 8.0f }, { 0.0f, 8.0f });

        case Icon::settings:
            // The teeth start 2.4 from the centre and their round tips reach in to 1.65. The
            // ring's inner edge is at 2.2 - 0.75 = 1.45, so the hole stays open.
            return Sketch (1.5f)
                .ring (4.0f, 4.0f, 2.2f)
                .line ("M4,0.75 V1.6 M4,6.4 V7.25 M0.75,4 H1.6 M6.4,4 H7.25")
                .line ("M1.7,1.7 L2.3,2.3 M5.7,5.7 L6.3,6.3 M6.3,1.7 L5.7,2.3 M2.3,5.7 L1.7,6.3")
                .spanning ({ -0.2f, 8.2f }, { 0.0f, 8.1f });

        case Icon::previous:
            return Sketch (4.2f).line ("M11.7,2.1 L2.1,10.5 L11.7,18.9").spanning ({ 0.0f, 13.8f }, { -0.1f, 21.0f });

        case Icon::play:
            // The triangle is filled and then stroked along the same edge: the stroke rounds its
            // corners and adds 0.8 all round, which takes the right tip from 8.7 to 9.5.
            return Sketch (1.6f)
                .solid ("M0.8,0.8 L8.7,7.05 L0.8,13.3 Z")
                .line ("M0.8,0.8 L8.7,7.05 L0.8,13.3 Z")
                .spanning ({ 0.0f, 9.5f }, { 0.0f, 14.1f });

        case Icon::speaker:
            // A quadratic curve gets only halfway to its control point: the outer wave peaks at
            // (22.4 + 29.8) / 2 = 26.1, and half the pen brings it to the right edge at 27.3.
            return Sketch (2.4f)
                .solid ("M0,6.6 H5.5 L13.5,0 V21.7 L5.5,15.1 H0 Z")
                .line ("M18,6.6 Q21.6,10.85 18,15.1 M22.4,2.6 Q29.8,10.85 22.4,19.1")
                .spanning ({ -0.6f, 27.3f }, { 0.0f, 21.7f });

        case Icon::save:
            return Sketch (2.6f)
                .line ("M1.3,1.3 H21 L26.7,7 V27.3 H1.3 Z")
                .line ("M7.5,1.3 V9 H18 V1.3 M7,27.3 V16.5 H21 V27.3")
                .spanning ({ -0.1f, 28.0f }, { 0.0f, 28.6f });

        case Icon::reset: // An arrow that turns back on itself.
            // The long arc runs clockwise from the arrowhead on the left, over the top, to an open
            // end at the bottom. The head covers the start of the arc, so the arrow points against
            // the direction of drawing.
            return Sketch (3.8f)
                .line ("M7,13.5 A12.35,12.35 0 1 1 14.4,25.6")
                .solid ("M0,12 H14 L7,20.6 Z")
                .spanning ({ -0.1f, 33.6f }, { 0.0f, 28.5f });

        case Icon::clock:
            return Sketch (2.8f)
                .ring (14.3f, 14.6f, 13.1f)
                .line ("M14.3,7 V14.8 L19.6,18.2")
                .spanning ({ 0.0f, 28.6f }, { -0.2f, 29.4f });

        case Icon::folder:
            return Sketch (1.5f)
                .line ("M0.75,14.25 V0.75 H6 L8,3.2 H15.25 V14.25 Z M0.75,6.4 H15.25")
                .spanning ({ 0.0f, 16.0f }, { 0.0f, 15.0f });

        case Icon::menu:
            return Sketch (2.0f).line ("M1,4 H15 M1,8.5 H15 M1,13 H15").spanning ({ 0.0f, 16.0f }, { 3.0f, 14.0f });

        case Icon::document:
            return Sketch (2.6f)
                .line ("M1.3,1.3 H16.5 L25,9.8 V27.4 H1.3 Z M16.5,1.3 V9.8 H25")
                .line ("M7.2,15.6 H19 M7.2,21.4 H19")
                .spanning ({ 0.0f, 26.3f }, { 0.0f, 28.7f });

        case Icon::share:
            return Sketch (2.8f)
                .line ("M1.4,17 V27.4 H25.8 V17")
                .line ("M13.6,19.5 V1.4 M6.8,8.2 L13.6,1.4 L20.4,8.2")
                .spanning ({ 0.0f, 27.2f }, { 0.0f, 28.8f });

        case Icon::information:
            return Sketch (3.0f)
                .ring (14.3f, 14.3f, 12.8f)
                .dot (14.3f, 8.6f, 2.2f)
                .solid ("M12.5,12.5 H16.1 V21.5 H12.5 Z")
                .spanning ({ 0.0f, 28.6f }, { 0.0f, 28.6f });

        case Icon::collapse:
            return Sketch (4.2f).line ("M2.1,2.1 L10.5,11.7 L18.9,2.1").spanning ({ -0.1f, 21.1f }, { 0.0f, 13.8f });

        case Icon::expand:
            return Sketch (4.2f).line ("M2.1,2.1 L11.7,10.5 L2.1,18.9").spanning ({ 0.0f, 13.7f }, { -0.1f, 21.0f });

        case Icon::notice: // An exclamation mark cut out of a speech bubble.
            // The pen has no width because only solid shapes are used. The bubble runs clockwise
            // and both parts of the mark run anticlockwise (down, right, up), which makes them
            // holes; reversing either would fill it in.
            return Sketch (0.0f)
                .solid ("M4,0 H25 Q29,0 29,4 V19.6 Q29,23.6 25,23.6 H13.5 L6,29 V23.6 H4 Q0,23.6 0,19.6 V4 Q0,0 4,0 Z")
                .solid ("M12.7,3.6 V14.4 H16.3 V3.6 Z")
                .solid ("M12.7,16.4 V20 H16.3 V16.4 Z")
                .spanning ({ 0.0f, 29.0f }, { 0.0f, 29.0f });

        case Icon::lightning:
            return Sketch (0.0f)
                .solid ("M11.5,0 L9.4,11.8 H15.5 L4,29.2 L6.1,17.4 H0 Z")
                .spanning ({ 0.0f, 15.5f }, { 0.0f, 29.2f });

        case Icon::levels:
            return Sketch (9.0f)
                .line ("M4.5,51.5 V38 M22.8,51.5 V12.5 M41.2,51.5 V28 M59.5,51.5 V19")
                .spanning ({ 0.0f, 64.0f }, { 8.0f, 56.0f });

        case Icon::tick:
            return Sketch (2.6f).line ("M1.3,7.2 L6.2,12.2 L16,1.3").spanning ({ 0.0f, 17.3f }, { 0.0f, 13.5f });

        case Icon::plus:
            return Sketch (1.5f).line ("M4.1,0.75 V7.85 M0.75,4.3 H7.45").spanning ({ 0.0f, 8.2f }, { 0.0f, 8.6f });

        case Icon::warning:
            return Sketch (1.6f)
                .line ("M8.5,0.8 L16.2,15 H0.8 Z M8.5,6.4 V9.6")
                .dot (8.5f, 12.3f, 1.0f)
                .spanning ({ 0.0f, 17.0f }, { 0.0f, 15.8f });

        case Icon::lock:
            // The shackle's relative arc spans 12, twice its radius of 6, and is thus a half
            // circle. Its top lies at 7.4 - 6 = 1.4, half a pen below 0.
            return Sketch (2.8f)
                .line ("M1.4,13 H21.2 V27.9 H1.4 Z M5.3,13 V7.4 a6,6 0 0 1 12,0 V13")
                .line ("M11.3,18.6 V22.4")
                .spanning ({ 0.0f, 22.6f }, { -0.1f, 29.3f });

        case Icon::waveform:
            return Sketch (7.0f)
                .line ("M3.5,27 V35.3 M16.7,17 V45.3 M30,3.5 V58.8 M43.2,20 V42.3")
                .line ("M56.4,10 V52.3 M69.7,21 V41.3 M82.9,28 V34.3")
                .spanning ({ 0.0f, 86.4f }, { 0.0f, 62.3f });

        case Icon::target:
            // The cross hairs pass through the ring and stop short of the dot: the left one ends
            // at 22.3 + 3.25 = 25.55, the dot begins at 35.5.
            return Sketch (6.5f)
                .ring (43.5f, 43.2f, 31.0f)
                .dot (43.5f, 43.2f, 8.0f)
                .line ("M43.5,3.2 V22 M43.5,64.4 V83.2 M3.2,43.2 H22.3 M64.7,43.2 H83.8")
                .spanning ({ -0.3f, 87.4f }, { -0.1f, 86.4f });

        case Icon::headphones:
            // The band's half circle rises to 33.4 - 32.3 = 1.1, and half the pen takes it above
            // zero, which is why the box starts at -2.2.
            return Sketch (6.5f)
                .line ("M3.2,62 V33.4 a32.3,32.3 0 0 1 64.6,0 V62")
                .line ("M3.2,43 H17.5 V69.7 H11 Q3.2,69.7 3.2,62 M67.8,43 H53.5 V69.7 H60 Q67.8,69.7 67.8,62")
                .spanning ({ -0.1f, 71.2f }, { -2.2f, 73.0f });

        case Icon::preset: // Three faders.
            // Each rail breaks off 9 from the centre of its ring. With the round tip it reaches in
            // to 6.25, still within the ring's stroke (4.75 to 10.25), so the knobs stay hollow.
            // The outer rings make the drawing 76.5 wide, which spanning() narrows to 74.
            return Sketch (5.5f)
                .line ("M9,2.75 V38 M9,56 V71.25 M37,2.75 V13 M37,31 V71.25 M65,2.75 V31 M65,49 V71.25")
                .ring (9.0f, 47.0f, 7.5f)
                .ring (37.0f, 22.0f, 7.5f)
                .ring (65.0f, 40.0f, 7.5f)
                .spanning ({ 0.0f, 74.0f }, { 0.0f, 74.0f });

        case Icon::importFile: // Into a page.
            // The page's left edge is left open from 30 to 62, and the arrow enters through the
            // middle of that gap, at 46.
            return Sketch (5.8f)
                .line ("M20,30 V2.9 H56 L75.6,22.5 V75.6 H20 V62 M56,2.9 V22.5 H75.6")
                .line ("M2.9,46 H52 M40,34 L52,46 L40,58")
                .spanning ({ 0.0f, 78.5f }, { 0.0f, 78.5f });

        case Icon::complyToPreset:
            return Sketch (5.8f)
                .ring (39.25f, 39.25f, 36.35f)
                .line ("M22,41 L34,53 L57,27")
                .spanning ({ 0.0f, 78.5f }, { 0.0f, 78.5f });

        case Icon::exportFile: // Out of a page.
            return Sketch (5.8f)
                .line ("M56,62 V75.6 H2.9 V2.9 H36.4 L56,22.5 V30 M36.4,2.9 V22.5 H56")
                .line ("M26,46 H75.6 M64.6,35 L75.6,46 L64.6,57")
                .spanning ({ 0.0f, 78.5f }, { 0.0f, 78.5f });

        case Icon::analyse: // Level bars under a magnifying glass.
            // The handle starts about 19.8 from the centre of the glass, inside the ring's stroke
            // (17.2 to 21), so the two join without a gap.
            return Sketch (3.8f)
                .ring (21.0f, 21.0f, 19.1f)
                .line ("M35,35 L49.6,49.7")
                .line ("M13,18.5 V23.5 M21,11.5 V30.5 M29,16 V26")
                .spanning ({ 0.0f, 51.5f }, { 0.0f, 51.6f });

        case Icon::resume: // The signal takes a detour round the play sign that ends it.
            // The two literals join as "V10.5Q34.1": the letter ends the number before it, so no
            // space is needed.
            return Sketch (2.0f)
                .line ("M1,13.5 H6.1 Q9.1,13.5 9.1,10.5 V5 Q9.1,1 13.1,1 H30.1 Q34.1,1 34.1,5 V10.5"
                       "Q34.1,13.5 37.1,13.5 H42.2")
                .solid ("M17.4,7.5 L27.6,13.5 L17.4,19.5 Z")
                .line ("M17.4,7.5 L27.6,13.5 L17.4,19.5 Z")
                .spanning ({ 0.0f, 43.2f }, { 0.0f, 20.5f });

        case Icon::bypass: // The power sign.
            // The arc takes the long way round, clockwise from upper right to upper left, and
            // leaves the top open for the stem.
            return Sketch (4.1f)
                .line ("M21.9,8.4 A12.35,12.35 0 1 1 6.9,8.4")
                .line ("M14.4,2.05 V16")
                .spanning ({ -0.2f, 28.7f }, { 0.0f, 32.7f });

        // Also reached by numIcons and by negative numbers.
        default: return {};
    }
}

} // namespace morva
