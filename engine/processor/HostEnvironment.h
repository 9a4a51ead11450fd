#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace morva
{

/** All that the processor knows of who is hosting it, and in which format. */
struct HostEnvironment
{
    /** Asks JUCE about the running program and the wrapper that is making the processor. */
    static HostEnvironment detect (juce::AudioProcessor& processor);

    /** Whether the history may follow the play head of this kind of host, in this format. Any thread. */
    bool isRemeteringSupported (int typeOfHost) const;
    bool isRemeteringSupported() const { return isRemeteringSupported (hostType); }

    /** VST2 and VST3 hosts would list a meter as just another control. */
    bool hasMeterParameters() const noexcept;

    juce::String getHostDescription() const;

    /** A juce::PluginHostType::HostType. */
    int hostType = juce::PluginHostType::UnknownHost;

    juce::AudioProcessor::WrapperType wrapperType = juce::AudioProcessor::wrapperType_Undefined;

    /** A question, not a flag: the AAX wrapper only knows once the processor has been made. */
    std::function<bool()> isInAudioSuite = [] { return false; };
};

} // namespace morva
