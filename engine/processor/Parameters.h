#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace morva
{

/** Saved projects and automation refer to these: they never change. */
namespace ParameterId
{
constexpr auto threshold = "Threshold";
constexpr auto preGain = "PreGain";
constexpr auto autoRelease = "AutoRelease";
constexpr auto releaseTime = "ReleaseTime";
constexpr auto reactivity = "AutoReleaseReactivity";
constexpr auto releaseCurve = "ReleaseCurve";
constexpr auto truePeak = "TruePeak";
constexpr auto gainReduction = "GainReduction";
constexpr auto postGain = "PostGain";
constexpr auto maxTarget = "MaxTarget";
constexpr auto maximizer = "Maximizer";

/** All but the two meters. */
inline constexpr std::array controls { threshold,    preGain,  autoRelease, releaseTime, reactivity,
                                       releaseCurve, postGain, maxTarget,   maximizer };
} // namespace ParameterId

/** The element that holds the parameters in a saved state. Saved projects refer to it. */
constexpr auto parametersTag = "MorvaLimiter";

/** The plug-in's parameters, in the order in which hosts number them. */
juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout (const juce::StringArray& releaseCurveNames,
                                                                           bool withMeters);

} // namespace morva
