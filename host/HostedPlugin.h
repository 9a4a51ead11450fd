#pragma once

#include "host/Transport.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace morva::host
{

/** The folder of a VST3 bundle, whether it is named or the library inside it; any other plug-in as it is. */
juce::File findBundle (const juce::File& library);

/** The library that is loaded for the plug-in: the one for this platform inside a VST3 bundle; any other as it is. */
juce::File findLibrary (const juce::File& plugin);

/** One instance of a built VST3 or VST2 library, with a transport of its own.

    `process`, `setBypassed` and the transport may be used on an audio thread; the rest is for the message thread.
    Whatever can't be done throws a Failure. */
class HostedPlugin
{
public:
    explicit HostedPlugin (const juce::File& library);
    ~HostedPlugin();

    void prepare (double sampleRate, int numChannels = 2, int maximumBlockLength = 512);

    /** Processes one block in place, and moves the transport on. */
    void process (juce::AudioBuffer<float>& block);

    /** The host's own bypass switch, not the one in the editor. */
    void setBypassed (bool shouldBeBypassed) { bypassed = shouldBeBypassed; }

    /** Finds a parameter by its name, whatever the case and the blanks: "PreGain" finds "Pre Gain". */
    juce::AudioProcessorParameter& getParameter (const juce::String& name) const;

    /** Sets a parameter from text, such as "-1", "-1dB" or "Smooth".
        Refuses a value that the plug-in would quietly replace with another. */
    void setParameter (const juce::String& name, const juce::String& value);

    /** The value as the plug-in displays it. */
    juce::String getParameterText (const juce::String& name) const;

    /** The state as a project holds it, in the format's own wrapping. */
    juce::MemoryBlock saveState();

    /** Gives the plug-in the state, as a workstation gives it to a fresh instance when it opens a project: the
        parameters that the state doesn't hold keep their values. Refuses a state that the plug-in doesn't take, and
        leaves the plug-in as it was then. */
    void restoreState (const juce::MemoryBlock& state);

    int getLatencySamples() const { return instance->getLatencySamples(); }
    Transport& getTransport() { return transport; }
    juce::AudioPluginInstance& getInstance() { return *instance; }

private:
    std::unique_ptr<juce::AudioPluginInstance> createInstance() const;
    bool isTaken (const juce::MemoryBlock& state) const;
    bool isVst2() const;
    void setFromText (juce::AudioProcessorParameter&, const juce::String& text);

    Transport transport;
    const std::unique_ptr<juce::AudioPluginFormat> format;
    const juce::PluginDescription description;
    const juce::File library;
    std::unique_ptr<juce::AudioPluginInstance> instance;
    juce::MidiBuffer noMidi;
    std::atomic<bool> bypassed { false };
};

} // namespace morva::host
