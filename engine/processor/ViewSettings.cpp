/*
 * Carries the editor's view values between their atomics and JUCE's property sets, with one set of
 * keys for both directions. Reading clamps numbers and keeps the current value where a key is
 * missing; writing gives the window's size separately from the rest.
 */
#include "engine/processor/ViewSettings.h"

namespace morva
{

namespace
{
constexpr auto horizontalScalingKey = "HorizontalScaling";
constexpr auto verticalScalingKey = "VerticalScaling";
constexpr auto expandedKey = "IsViewExpanded";
constexpr auto emphasisKey = "IsEmphasisOnTruePeakOutput";
constexpr auto widthKey = "WindowWidth";
constexpr auto heightKey = "WindowHeight";

template <typename Number>
void readNumber (const juce::PropertySet& source, const char* key, std::atomic<Number>& into, Number low, Number high)
{
    // Text that isn't a number reads as 0 and so ends at the low limit, as a width of 50 becomes
    // 190. NaN must be dropped here, since clamping would let it through to the cast.
    if (const auto value = source.getDoubleValue (key, into.load()); std::isfinite (value))
        into = static_cast<Number> (std::clamp<double> (value, low, high));
}

void readFlag (const juce::PropertySet& source, const char* key, std::atomic<bool>& into)
{
    // The var takes "1", "true" or "yes" as true, and text such as "0" as false.
    if (source.containsKey (key))
        into = static_cast<bool> (juce::var (source.getValue (key)));
}
} // namespace

void ViewSettings::readViewSettings (const juce::PropertySet& source)
{
    readNumber (source, horizontalScalingKey, horizontalScaling, minHorizontalScaling, maxHorizontalScaling);
    readNumber (source, verticalScalingKey, verticalScaling, minVerticalScaling, maxVerticalScaling);
    readFlag (source, expandedKey, isViewExpanded);
    readFlag (source, emphasisKey, isEmphasisOnTruePeakOutput);
    readNumber (source, heightKey, windowHeight, minWindowHeight, maxWindowSize);
    readNumber (source, widthKey, windowWidth, minWindowWidth, maxWindowSize);
}

juce::NamedValueSet ViewSettings::getViewSettings() const
{
    return { { horizontalScalingKey, static_cast<double> (horizontalScaling) },
             { expandedKey, isViewExpanded.load() },
             { verticalScalingKey, static_cast<double> (verticalScaling) },
             { emphasisKey, isEmphasisOnTruePeakOutput.load() } };
}

juce::NamedValueSet ViewSettings::getSizeSettings (int width, int height)
{
    // Not clamped here; readViewSettings does that when the size is read back.
    return { { widthKey, width }, { heightKey, height } };
}

} // namespace morva
