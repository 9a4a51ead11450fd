/*
 * Keeps unsent analytics events in an XML file between runs. Storing reads the old file, adds the
 * new events to its tree and writes the whole tree back; taking parses the file and then deletes
 * it. Both go through parseRoot, which lets only text that isReadableXml accepts reach JUCE's
 * parser. Writing and reading must agree on tags and attribute names, or stored events come back
 * with default values.
 */
#include "analytics/EventFile.h"

#include "analytics/XmlText.h"

namespace morva
{
namespace
{

constexpr auto rootTag = "events";
constexpr auto eventTag = "google_analytics_event";
constexpr auto parametersTag = "parameters";
constexpr auto userPropertiesTag = "user_properties";

void writePairs (juce::XmlElement& element, const juce::StringPairArray& pairs)
{
    for (const auto& key : pairs.getAllKeys())
        element.setAttribute (key, pairs[key]);
}

// A missing element gives no pairs, so an event stored without parameters or user properties can
// still be read.
juce::StringPairArray readPairs (const juce::XmlElement* element)
{
    juce::StringPairArray pairs;

    if (element != nullptr)
        for (int i = 0; i < element->getNumAttributes(); ++i)
            pairs.set (element->getAttributeName (i), element->getAttributeValue (i));

    return pairs;
}

void writeEvent (juce::XmlElement& element, const AnalyticsEvent& event)
{
    element.setAttribute ("name", event.name);
    element.setAttribute ("type", event.eventType);
    element.setAttribute ("timestamp", juce::String (event.timestamp));
    element.setAttribute ("user_id", event.userID);
    writePairs (*element.createNewChildElement (parametersTag), event.parameters);
    writePairs (*element.createNewChildElement (userPropertiesTag), event.userProperties);
}

AnalyticsEvent readEvent (const juce::XmlElement& element)
{
    // The timestamp goes through 64 bits because the upper half of the uint32 range doesn't fit an
    // int: 3000000000 comes back as written. A missing attribute gives an empty string or 0. The
    // braces rely on the order of the struct's members.
    return { element.getStringAttribute ("name"),
             element.getIntAttribute ("type"),
             static_cast<juce::uint32> (element.getStringAttribute ("timestamp").getLargeIntValue()),
             readPairs (element.getChildByName (parametersTag)),
             element.getStringAttribute ("user_id"),
             readPairs (element.getChildByName (userPropertiesTag)) };
}

} // namespace

EventFile::EventFile (const juce::File& location) : file (location)
{
    file.getParentDirectory().createDirectory();
}

juce::File EventFile::getDefaultLocation()
{
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
        .getChildFile ("Google")
        .getChildFile ("Analytics")
        .getChildFile ("analytics_events.xml");
}

std::unique_ptr<juce::XmlElement> EventFile::parseRoot (const juce::String& text)
{
    if (! isReadableXml (text.toRawUTF8(), text.getNumBytesAsUTF8()))
        return nullptr;

    return juce::parseXMLIfTagMatches (text, rootTag);
}

std::optional<AnalyticsEventQueue> EventFile::parse (const juce::String& text)
{
    const auto root = parseRoot (text);

    if (root == nullptr)
        return std::nullopt;

    AnalyticsEventQueue events;

    for (const auto* element : root->getChildIterator())
        if (! element->isTextElement())
            events.push_back (readEvent (*element));

    return events;
}

void EventFile::append (const AnalyticsEventQueue& events) const
{
    // Read through the same check as when restoring: at shutdown, a damaged file must not hang the host.
    auto root = parseRoot (file.loadFileAsString());

    // This is also the way of a first run, when there is no file and its text is empty.
    if (root == nullptr)
        root = std::make_unique<juce::XmlElement> (rootTag);

    for (const auto& event : events)
        writeEvent (*root->createNewChildElement (eventTag), event);

    root->writeTo (file);
}

AnalyticsEventQueue EventFile::takeAll() const
{
    auto events = parse (file.loadFileAsString());

    if (! events.has_value())
        return {};

    // Once the events are in memory the file must go, or the next takeAll would return them a
    // second time.
    file.deleteFile();
    return std::move (*events);
}

} // namespace morva
