/*
 * Checks that an EventFile stores events as XML, adds to those already there and gives them back
 * once. Each test works on its own temporary file, and a fresh EventFile on the same path stands
 * for another run of the program.
 */
#include "analytics/EventFile.h"

#include <gtest/gtest.h>

namespace morva::test
{
namespace
{

TEST (EventFile, AppendsToWhatAnotherRunStoredAndGivesEverythingBackOnce)
{
    const juce::TemporaryFile temporary;
    const auto& file = temporary.getFile();
    // The stored event has no children and another type than the one added below, so the search
    // for type 1 can only find the new one. The stray text must not upset the reader.
    file.replaceWithText (R"(<events>stray text<google_analytics_event name="Bare" type="0" timestamp="7" user_id="a"/>
                             </events>)");

    // The name needs escaping in XML, and the timestamp is beyond the largest signed 32-bit
    // number, 2147483647.
    AnalyticsEvent event { "A <&> B", 1, 4000000000u, {}, "f00d", {} };
    event.parameters.set ("label", juce::CharPointer_UTF8 ("two\nlines \"\xc3\xa9\""));
    event.userProperties.set ("dimension1", "one");
    EventFile (file).append ({ event });

    const auto expected = juce::parseXML (R"(
        <google_analytics_event name="A &lt;&amp;&gt; B" type="1" timestamp="4000000000" user_id="f00d">
          <parameters label="two&#10;lines &quot;&#233;&quot;"/><user_properties dimension1="one"/>
        </google_analytics_event>)");
    // With false, the order of the attributes counts too.
    EXPECT_TRUE (expected->isEquivalentTo (juce::parseXML (file)->getChildByAttribute ("type", "1"), false));

    const auto events = EventFile (file).takeAll();
    // Taking the events removes the file, so they cannot be handed out twice.
    EXPECT_FALSE (file.exists());
    ASSERT_EQ (events.size(), 2u);

    EXPECT_EQ (events[0].name, "Bare");
    EXPECT_EQ (events[0].parameters.size(), 0);

    EXPECT_EQ (events[1].name, event.name);
    EXPECT_EQ (events[1].eventType, event.eventType);
    EXPECT_EQ (events[1].timestamp, event.timestamp);
    EXPECT_EQ (events[1].userID, event.userID);
    EXPECT_TRUE (events[1].parameters == event.parameters);
    EXPECT_TRUE (events[1].userProperties == event.userProperties);
}

TEST (EventFile, ForeignFileIsLeftAloneWhenReadingAndReplacedWhenWriting)
{
    // The last would hold JUCE's parser for ever.
    for (const auto* text : { "not XML", "<other><child/></other>", "<events><cut name=\"short",
                              "<events><google_analytics_event name=\"A\"/><?x?>text</events>" })
    {
        SCOPED_TRACE (text);
        const juce::TemporaryFile temporary;
        temporary.getFile().replaceWithText (text);
        const EventFile eventFile (temporary.getFile());

        EXPECT_TRUE (eventFile.takeAll().empty());
        EXPECT_EQ (temporary.getFile().loadFileAsString(), text);

        // If the foreign text survived the append, the event could not be read back.
        eventFile.append ({ { "A", 0, 0, {}, {}, {} } });
        EXPECT_EQ (eventFile.takeAll().size(), 1u);
    }
}

} // namespace
} // namespace morva::test
