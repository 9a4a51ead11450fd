/*
 * Takes a host's saved state apart, down to the plug-in's XML and the history record inside it,
 * and can put an edited state back into its wrapping. unwrap() is the shared first step: it undoes
 * the VST3 layer and passes other states on unchanged. countHistorySteps() expects the record that
 * getHistoryRecord() returns.
 */
#include "tests/support/SavedState.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <stdexcept>
#include <string_view>

namespace morva::test
{
namespace
{

/** A VST3 host keeps the component's state in base 64, inside XML of its own. */
constexpr auto vst3ComponentTag = "IComponent";

// Null means that the state isn't a VST3 one, which is how the callers choose their path.
std::unique_ptr<juce::XmlElement> getVst3Wrapping (const juce::MemoryBlock& state)
{
    auto xml = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize());
    return xml != nullptr && xml->getChildByName (vst3ComponentTag) != nullptr ? std::move (xml) : nullptr;
}

/** The part of a format's state that the plug-in wrote: a VST2 host keeps it behind a header of its own. */
juce::MemoryBlock unwrap (const juce::MemoryBlock& state)
{
    auto own = state;

    if (const auto vst3 = getVst3Wrapping (state))
        own.fromBase64Encoding (vst3->getChildElementAllSubText (vst3ComponentTag, {}));

    return own;
}

} // namespace

std::unique_ptr<juce::XmlElement> getPluginState (const juce::MemoryBlock& state)
{
    auto own = unwrap (state);
    // getXmlFromBinary() needs its data to start with this marker. Without a match find() gives
    // npos, which removes everything, and the result is null.
    own.removeSection (0, std::string_view (own.begin(), own.getSize()).find ("VC2!"));
    return juce::AudioProcessor::getXmlFromBinary (own.getData(), (int) own.getSize());
}

juce::MemoryBlock replaceInPluginState (const juce::MemoryBlock& state, const std::string& text,
                                        const std::string& replacement)
{
    if (text.size() != replacement.size())
        throw std::invalid_argument ("The wrapping holds the state's length, so the replacement must keep it");

    auto own = unwrap (state);
    // The view looks straight into the block's memory. It stays valid because replacing text by
    // text of equal length never resizes the block.
    std::string_view bytes (own.begin(), own.getSize());
    auto isFound = false;

    for (auto at = bytes.find (text); at != std::string_view::npos; at = bytes.find (text, at + text.size()))
    {
        own.copyFrom (replacement.data(), (int) at, replacement.size());
        isFound = true;
    }

    if (! isFound)
        throw std::invalid_argument ("The state doesn't hold " + text);

    const auto vst3 = getVst3Wrapping (state);

    if (vst3 == nullptr)
        return own;

    auto* component = vst3->getChildByName (vst3ComponentTag);
    // The old text has to go first, or it would be read together with the new one.
    component->deleteAllTextElements();
    component->addTextElement (own.toBase64Encoding());

    juce::MemoryBlock wrapped;
    juce::AudioProcessor::copyXmlToBinary (*vst3, wrapped);
    return wrapped;
}

juce::MemoryBlock getHistoryRecord (const juce::MemoryBlock& state)
{
    juce::MemoryBlock record;

    if (const auto own = getPluginState (state))
        record.fromBase64Encoding (own->getStringAttribute ("CachedLimitingSession"));

    return record;
}

juce::int64 countHistorySteps (const juce::MemoryBlock& record)
{
    constexpr int headerBytes = 36;

    // The count is a little-endian 64-bit number in bytes 36 to 43. A record that ends earlier
    // gives 0.
    juce::MemoryInputStream stream (record, false);
    stream.skipNextBytes (headerBytes);
    return stream.readInt64();
}

} // namespace morva::test
