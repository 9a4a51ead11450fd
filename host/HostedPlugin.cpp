#include "host/HostedPlugin.h"

#include "host/Failure.h"

namespace morva::host
{
namespace
{

constexpr auto numberCharacters = "+-.0123456789";

std::unique_ptr<juce::AudioPluginFormat> makeFormatFor (const juce::File& library)
{
    if (library.hasFileExtension ("vst3"))
        return std::make_unique<juce::VST3PluginFormat>();

    return std::make_unique<juce::VSTPluginFormat>();
}

/** JUCE takes a VST3 bundle on Linux, but on Windows the file inside it. */
juce::File findLoadable (const juce::File& library)
{
#if JUCE_WINDOWS
    return findLibrary (library);
#else
    return library;
#endif
}

juce::PluginDescription describe (juce::AudioPluginFormat& format, const juce::File& library)
{
    if (! library.exists())
        throw Failure ("There is no plug-in at " + library.getFullPathName());

    juce::OwnedArray<juce::PluginDescription> descriptions;
    format.findAllTypesForFile (descriptions, findLoadable (library).getFullPathName());

    if (descriptions.isEmpty())
        throw Failure (library.getFullPathName() + " can't be loaded as a VST3 or VST2 plug-in");

    return *descriptions.getFirst();
}

juce::String getCompactName (const juce::AudioProcessorParameter& parameter)
{
    return parameter.getName (std::numeric_limits<int>::max()).removeCharacters (" ");
}

std::optional<double> parseNumber (const juce::String& text)
{
    const auto digits = text.retainCharacters (numberCharacters);
    auto end = digits.getCharPointer();
    const auto number = juce::CharacterFunctions::readDoubleValue (end);

    if (! digits.containsAnyOf ("0123456789") || ! end.isEmpty())
        return std::nullopt;

    return number;
}

/** Whether a parameter that displays `shown` has taken the value `wanted`, as far as its display can tell. */
bool displays (const juce::String& shown, const juce::String& wanted)
{
    const auto shownNumber = parseNumber (shown);
    const auto wantedNumber = parseNumber (wanted);

    if (! shownNumber || ! wantedNumber)
        return shown == wanted;

    const auto wantedUnit = wanted.removeCharacters (numberCharacters);
    const auto decimals = shown.retainCharacters (numberCharacters).fromFirstOccurrenceOf (".", false, false).length();
    const auto resolution = std::pow (10.0, -decimals);

    return (wantedUnit.isEmpty() || wantedUnit == shown.removeCharacters (numberCharacters))
        && std::abs (*shownNumber - *wantedNumber) < 0.6 * resolution;
}

/** Tries the parameter all through its range, since VST2 can only display the current value. */
juce::String describeValues (juce::AudioProcessorParameter& parameter)
{
    constexpr int numSteps = 20;
    juce::StringArray texts;

    for (int step = 0; step <= numSteps; ++step)
    {
        parameter.setValue ((float) step / numSteps);
        texts.addIfNotAlreadyThere (parameter.getCurrentValueAsText());
    }

    return parseNumber (texts[0]) ? texts[0] + " to " + texts[texts.size() - 1] : texts.joinIntoString (", ");
}

} // namespace

juce::File findBundle (const juce::File& library)
{
    // Each platform's library is in a folder of its own, as "MorvaLimiter2.vst3/Contents/x86_64-win".
    const auto contents = library.getParentDirectory().getParentDirectory();
    const auto bundle = contents.getParentDirectory();

    if (library.existsAsFile() && contents.getFileName() == "Contents" && bundle.hasFileExtension ("vst3"))
        return bundle;

    return library;
}

juce::File findLibrary (const juce::File& plugin)
{
    if (! plugin.isDirectory())
        return plugin;

#if JUCE_WINDOWS
    return plugin.getChildFile ("Contents/x86_64-win").getChildFile (plugin.getFileName());
#else
    return plugin.getChildFile ("Contents/x86_64-linux").getChildFile (plugin.getFileNameWithoutExtension() + ".so");
#endif
}

HostedPlugin::HostedPlugin (const juce::File& library)
    : format (makeFormatFor (library)),
      description (describe (*format, library)),
      library (library),
      instance (createInstance())
{
    instance->setPlayHead (&transport);
}

HostedPlugin::~HostedPlugin()
{
    instance->releaseResources();
}

void HostedPlugin::prepare (double sampleRate, int numChannels, int maximumBlockLength)
{
    instance->releaseResources();

    const auto channels = juce::AudioChannelSet::canonicalChannelSet (numChannels);

    if (! instance->setBusesLayout ({ { channels }, { channels } }))
        throw Failure ("The plug-in doesn't take " + juce::String (numChannels) + " channels");

    transport.setSampleRate (sampleRate);
    instance->prepareToPlay (sampleRate, maximumBlockLength);

    // JUCE asks a VST3 for its latency just before activating it, and learns of the real one in a message some time
    // later. Activating it a second time saves waiting for that.
    if (! isVst2())
    {
        instance->releaseResources();
        instance->prepareToPlay (sampleRate, maximumBlockLength);
    }
}

void HostedPlugin::process (juce::AudioBuffer<float>& block)
{
    if (bypassed)
        instance->processBlockBypassed (block, noMidi);
    else
        instance->processBlock (block, noMidi);

    transport.advance (block.getNumSamples());
}

juce::AudioProcessorParameter& HostedPlugin::getParameter (const juce::String& name) const
{
    juce::StringArray names;

    for (auto* parameter : instance->getParameters())
    {
        if (getCompactName (*parameter).equalsIgnoreCase (name.removeCharacters (" ")))
            return *parameter;

        names.add (getCompactName (*parameter));
    }

    throw Failure ("There is no parameter " + name.quoted() + ", only " + names.joinIntoString (", "));
}

void HostedPlugin::setParameter (const juce::String& name, const juce::String& value)
{
    auto& parameter = getParameter (name);
    const auto previous = parameter.getValue();

    // The plug-in would read these words as numbers that have no place in a range.
    if (! value.containsIgnoreCase ("nan") && ! value.containsIgnoreCase ("inf"))
        setFromText (parameter, value);

    if (displays (parameter.getCurrentValueAsText(), value))
        return;

    const auto values = describeValues (parameter);
    parameter.setValue (previous);
    throw Failure (getCompactName (parameter) + " can't be " + value.quoted() + ": it takes " + values);
}

bool HostedPlugin::isVst2() const
{
    return instance->getPluginDescription().pluginFormatName == juce::VSTPluginFormat::getFormatName();
}

void HostedPlugin::setFromText (juce::AudioProcessorParameter& parameter, const juce::String& text)
{
    if (! isVst2())
    {
        parameter.setValue (parameter.getValueForText (text));
        return;
    }

    // JUCE's VST2 host never asks the plug-in to read a text, though the format has an opcode for it.
    constexpr int stringToParameterOpcode = 27;
    auto utf8 = text.toStdString();
    juce::VSTPluginFormat::dispatcher (instance.get(), stringToParameterOpcode, parameter.getParameterIndex(), 0,
                                       utf8.data(), 0.0f);
}

juce::String HostedPlugin::getParameterText (const juce::String& name) const
{
    return getParameter (name).getCurrentValueAsText();
}

juce::MemoryBlock HostedPlugin::saveState()
{
    juce::MemoryBlock state;
    instance->getStateInformation (state);
    return state;
}

void HostedPlugin::restoreState (const juce::MemoryBlock& state)
{
    if (! isTaken (state))
        throw Failure ("The plug-in can't take the state: it is damaged, or was saved through the other format");

    instance->setStateInformation (state.getData(), (int) state.getSize());
}

std::unique_ptr<juce::AudioPluginInstance> HostedPlugin::createInstance() const
{
    if (auto created = format->createInstanceFromDescription (description, 48000.0, 512))
        return created;

    throw Failure (library.getFullPathName() + " can't be loaded as a VST3 or VST2 plug-in");
}

bool HostedPlugin::isTaken (const juce::MemoryBlock& state) const
{
    // The plug-in says nothing of a state that it can't take, as one in the other format's wrapping. So an instance of
    // its own tries the state, with every parameter moved first, and its own state has to move from there: from two
    // places, since a state might hold one. The host's bypass is the wrapper's, which no state holds.
    const auto trial = createInstance();

    const auto saveTrialState = [&]
    {
        juce::MemoryBlock saved;
        trial->getStateInformation (saved);
        return saved;
    };

    for (const auto probe : { 0.25f, 0.75f })
    {
        for (auto* parameter : trial->getParameters())
            if (parameter != trial->getBypassParameter())
                parameter->setValue (probe);

        const auto before = saveTrialState();
        trial->setStateInformation (state.getData(), (int) state.getSize());

        if (saveTrialState() != before)
            return true;
    }

    return false;
}

} // namespace morva::host
