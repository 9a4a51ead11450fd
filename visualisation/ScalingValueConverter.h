#pragma once

#include <functional>
#include <vector>

namespace morva
{
/** The one mapping from levels to heights that the graph, the meters, the scales and the threshold slider share,
    and the holder of the history graph's zoom.

    A level of L dB is drawn at the proportion 10^(L / S) of a view's height, measured from the bottom. S is the
    vertical scaling: the larger it is, the more room the low levels get.

    Message thread only.
*/
class ScalingValueConverter
{
public:
    static constexpr float minimumMsPerPixel = 2.0f;

    /** Takes the scalings in dB per decade of height and in milliseconds per pixel. */
    ScalingValueConverter (float initialVerticalScaling, float initialHorizontalScaling);

    /** From 0 (silence, or not a number) to 1 (0 dB and above). */
    float toProportion (float levelDb) const;

    /** How far down from the top a gain reduction of either sign reaches, as a proportion. */
    float toDepth (float reductionDb) const;

    /** The inverse of toProportion(). Always finite: the bottom of a view is some seven decades down. */
    float toDecibels (float proportion) const;

    /** The vertical scaling at which a level is drawn at a proportion of the height: toProportion() solved for the
        scaling. Not a number where no scaling fits: below the bottom of a view, and for 0 dB at its top. */
    static float getScalingFor (float levelDb, float proportion);

    float getScalingValue() const { return verticalScaling; }

    /** Stores the vertical scaling and then calls the callbacks. Throws std::runtime_error unless it is positive. */
    void setScalingValue (float value);

    /** The zoom of the history graph, in milliseconds per pixel. */
    float getHorizontalScaling() const { return horizontalScaling; }

    /** Calls no callback: the views read the zoom on every tick. */
    void setHorizontalScaling (float msPerPixel);

    /** What scales and read-outs add to a level in order to show it relative to a reference, in dB. */
    float getReferenceOffset() const { return referenceOffset; }
    void setReferenceOffset (float offsetDb) { referenceOffset = offsetDb; }

    /** Callbacks run in the order of registration. There is no removal, so a registrant that may be destroyed while
        the scaling can still change must hold itself weakly. */
    void addCallback (std::function<void()> callback);

    void notifyCallbacks();

private:
    float verticalScaling;
    float horizontalScaling;
    std::vector<std::function<void()>> callbacks;
    float referenceOffset = 0.0f;
};
} // namespace morva
