/*
 * Decides what the processor may offer under its host and plug-in format. detect() stores the host
 * and format once, while the AudioSuite question is asked afresh at each call.
 */
#include "engine/processor/HostEnvironment.h"

namespace morva
{

using Host = juce::PluginHostType;
using juce::AudioProcessor;

HostEnvironment HostEnvironment::detect (AudioProcessor& processor)
{
    // The lambda refers to the processor, so it must not be called after the processor is gone.
    return { Host().type, processor.wrapperType, [&processor] { return Host::isInAAXAudioSuite (processor); } };
}

bool HostEnvironment::isRemeteringSupported (int typeOfHost) const
{
    // Both ends are included. The ranges rest on the order of JUCE's HostType enumerators, so a
    // reordering there would change the answers.
    const auto isOneOf = [typeOfHost] (int first, int last) { return typeOfHost >= first && typeOfHost <= last; };

    if (! isOneOf (Host::AbletonLive6, Host::WaveBurner))
        return false;

    if (typeOfHost == Host::AdobePremierePro || isOneOf (Host::SteinbergWavelab5, Host::SteinbergWavelabGeneric))
        return false;

    if (wrapperType == AudioProcessor::wrapperType_AAX)
        return ! isInAudioSuite();

    if (wrapperType == AudioProcessor::wrapperType_VST3)
        return ! isOneOf (Host::AbletonLive6, Host::AbletonLiveGeneric);

    return wrapperType != AudioProcessor::wrapperType_VST || typeOfHost != Host::DaVinciResolve;
}

bool HostEnvironment::hasMeterParameters() const noexcept
{
    return wrapperType != AudioProcessor::wrapperType_VST && wrapperType != AudioProcessor::wrapperType_VST3;
}

juce::String HostEnvironment::getHostDescription() const
{
    Host host;
    host.type = static_cast<Host::HostType> (hostType);
    return host.getHostDescription();
}

} // namespace morva
