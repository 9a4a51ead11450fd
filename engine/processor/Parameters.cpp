/*
 * Builds the plug-in's parameters with their ranges, defaults and texts. Small helpers make the
 * attributes, pairing a function that turns a value into text with one that reads it back, and
 * createParameterLayout joins them to a range and an ID in its add lambda. The order of the add
 * calls matters, since hosts number the parameters by it.
 */
#include "engine/processor/Parameters.h"

namespace morva
{

namespace
{
using Attributes = juce::AudioProcessorValueTreeStateParameterAttributes;
using Parameter = juce::AudioProcessorValueTreeState::Parameter;
using Category = juce::AudioProcessorParameter::Category;
using Range = juce::NormalisableRange<float>;

// Puts the given value at the middle of the control: a threshold of -6 dB sits at 0.5, where an
// even range from -60 to 0 would have -30. The centre must lie strictly inside the range.
Range centredOn (float centre, Range range)
{
    range.setSkewForCentre (centre);
    return range;
}

template <typename ToText, typename FromText>
Attributes withTexts (ToText toText, FromText fromText)
{
    return Attributes()
        .withStringFromValueFunction ([toText] (float value, int) { return juce::String (toText (value)); })
        .withValueFromStringFunction (fromText);
}

// The unit is taken as a set of characters to strip, not as a suffix, so "-6.0dB" and "-6.0" both
// give -6. Only the pointer is kept, so the unit has to be a literal or live as long as the
// parameters.
auto numberBefore (const char* unit)
{
    return [unit] (const juce::String& text) { return text.trimCharactersAtEnd (unit).getFloatValue(); };
}

Attributes level (const char* unit = "dB")
{
    return withTexts ([unit] (float value) { return juce::String (value, 1) + unit; }, numberBefore (unit));
}

Attributes wholeMilliseconds()
{
    return withTexts ([] (float value) { return juce::String (static_cast<int> (value)) + "ms"; }, numberBefore ("ms"));
}

Attributes multiplier()
{
    return withTexts ([] (float value) { return "X" + juce::String (value, 2); },
                      [] (const juce::String& text) { return text.trimCharactersAtStart ("X").getFloatValue(); });
}

// Reads back as on only from exactly "Auto"; other text gives 0.
Attributes autoOrManual()
{
    return withTexts ([] (float value) { return value > 0.0f ? "Auto" : "Manual"; },
                      [] (const juce::String& text) { return text == "Auto" ? 1.0f : 0.0f; })
        .withDiscrete (true);
}

// The value is an index into the names, which the lambdas copy: with the processor's list, 2 reads
// as "Transparent".
Attributes oneOf (const juce::StringArray& names)
{
    return withTexts ([names] (float value) { return names[static_cast<int> (value)]; },
                      [names] (const juce::String& text) { return static_cast<float> (names.indexOf (text)); })
        .withDiscrete (true);
}

Attributes meter (const char* unit, Category category)
{
    return level (unit).withAutomatable (false).withCategory (category);
}
} // namespace

juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout (const juce::StringArray& releaseCurveNames,
                                                                           bool withMeters)
{
    namespace Id = ParameterId;
    juce::AudioProcessorValueTreeState::ParameterLayout layout;

    const auto add = [&] (const char* id, const char* name, Range range, float initial, const Attributes& attributes)
    { layout.add (std::make_unique<Parameter> (id, name, range, initial, attributes.withLabel (name))); };

    const Range gainDb { -20.0f, 20.0f };
    const Range onOrOff { 0.0f, 1.0f, 1.0f };

    add (Id::threshold, "Threshold", centredOn (-6.0f, { -60.0f, 0.0f, 0.1f }), 0.0f, level());
    add (Id::preGain, "Pre Gain", gainDb, 0.0f, level().withCategory (Category::inputGain));
    add (Id::autoRelease, "Auto Release", onOrOff, 1.0f, autoOrManual());
    add (Id::releaseTime, "Release Time", centredOn (500.0f, { 1.0f, 5000.0f, 1.0f }), 1.0f, wholeMilliseconds());
    add (Id::reactivity, "Auto Release Reactivity", centredOn (1.0f, { 0.01f, 10.0f, 0.01f }), 1.0f, multiplier());
    // The top of the range is the last index of the five curve names, so a sixth would need 5
    // here.
    add (Id::releaseCurve, "Release Curve", { 0.0f, 4.0f, 1.0f }, 2.0f, oneOf (releaseCurveNames));

    // The meters shift what comes after them: counted from 0, Post Gain is number 8 with them and
    // 6 without.
    if (withMeters)
    {
        add (Id::truePeak, "True Peak", { -100.0f, 20.0f }, 0.0f, meter ("dBFS", Category::inputMeter));
        add (Id::gainReduction, "Gain Reduction", centredOn (12.0f, { 0.0f, 60.0f }), 0.0f,
             meter ("dB", Category::compressorLimiterGainReductionMeter));
    }

    add (Id::postGain, "Post Gain", gainDb, 0.0f, level().withMeta (true).withCategory (Category::outputGain));
    add (Id::maxTarget, "MaxTarget", centredOn (-6.0f, { -30.0f, 0.0f, 0.1f }), 0.0f, level());
    add (Id::maximizer, "Maximizer", onOrOff, 0.0f, autoOrManual());

    return layout;
}

} // namespace morva
