/*
 * Checks which texts isReadableXml() lets through to JUCE's XML parser. It has to accept what
 * JUCE's own writer produces and refuse what the parser would misread, take very long over or
 * follow into too many levels. Limits are tested on both sides, and large inputs are made with
 * repeated(). Failures print the text, or its start, because the cases share loops.
 */
#include "analytics/XmlText.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

namespace morva::test
{
namespace
{

// Passes the length along, so a text with a zero byte inside arrives whole.
bool isReadable (std::string_view text)
{
    return isReadableXml (text.data(), text.size());
}

std::string repeated (std::string_view part, int times)
{
    std::string text;

    for (int i = 0; i < times; ++i)
        text += part;

    return text;
}

TEST (XmlText, WhatJuceWritesIsReadable)
{
    juce::String everyCharacter;

    // Covers control characters, quotes and markup, and from 128 on characters that take two bytes
    // in UTF-8. The next statement adds one of four bytes and sequences that look like markup.
    for (juce::juce_wchar c = 1; c < 300; ++c)
        everyCharacter << juce::String::charToString (c);

    everyCharacter += juce::String (juce::CharPointer_UTF8 ("<?x?> ]]> \xf0\x9f\x8e\xb5"));

    juce::XmlElement root ("root");

    for (int i = 0; i < 20; ++i)
        root.setAttribute ("attribute" + juce::String (i), everyCharacter);

    auto* child = root.createNewChildElement ("child");
    child->addTextElement (everyCharacter);
    child->createNewChildElement ("grand-child.with:colon_")->setAttribute ("empty", "");
    child->addTextElement ("\r\n");
    root.createNewChildElement ("emptyChild");

    for (const auto& format : { juce::XmlElement::TextFormat(), juce::XmlElement::TextFormat().singleLine(),
                                juce::XmlElement::TextFormat().withoutHeader() })
        EXPECT_TRUE (isReadable (root.toString (format).toStdString()));

    // These are not the writer's style but are accepted: a byte order mark, single quotes, spaces
    // around the equals sign, and even texts without an element.
    for (const auto* other : { "<?xml version=\"1.0\"?> <?other?> <root/>", "\xef\xbb\xbf<root/>",
                               "<root a = '1' b=\"'\" >\r\n</root >", "", "1.5", "& &#x4" })
        EXPECT_TRUE (isReadable (other)) << other;
}

TEST (XmlText, BytesThatArentUtf8AreNot)
{
    EXPECT_FALSE (isReadable ("<root>\xff</root>"));
    // The byte c3 announces a second one that never comes.
    EXPECT_FALSE (isReadable ("<root>\xc3"));
    // The text ends at the zero byte, so the invalid byte after it does not count.
    EXPECT_TRUE (isReadable (std::string_view ("<root/>\0\xff", 9)));
}

TEST (XmlText, OnlyReferencesThatTheParserKnowsAndThatEndAre)
{
    for (const auto* known : { "&amp;", "&lt;", "&gt;", "&quot;", "&apos;", "&#10;", "&#x4e;" })
    {
        EXPECT_TRUE (isReadable (std::string ("<root a=\"") + known + "\">" + known + "</root>")) << known;
        // The added "&" meets "</root>" before any ';', which spoils a text that was accepted a
        // line earlier.
        EXPECT_FALSE (isReadable (std::string ("<root>") + known + "&</root>")) << known;
    }

    // The parser reads an unknown name up to the next ';' and parses it as XML that ends where the name does.
    for (const auto* damaged : { "<root>&#x4", "<root>&#1", "<root>&#;</root>", "<root>&#xg;</root>",
                                 "<root>&x;</root>", "<root>&<a>&#x;</root>", "<root a=\"&\"/>" })
        EXPECT_FALSE (isReadable (damaged)) << damaged;

    // The zero byte ends the text within the reference, before its ';'. The explicit length
    // carries it into the check, where a plain C string would stop.
    EXPECT_FALSE (isReadable (std::string_view ("<root a=\"&#x\0;\"/>", 15)));
}

TEST (XmlText, AValueOfMoreReferencesThanTheParserCanBuildQuicklyIsNot)
{
    // The limit of 4096 references applies to a single attribute value; text between tags may hold
    // far more.
    EXPECT_TRUE (isReadable ("<r a=\"" + repeated ("&amp;", 4096) + "\"/>"));
    EXPECT_FALSE (isReadable ("<r a=\"" + repeated ("&amp;", 4097) + "\"/>"));
    EXPECT_TRUE (isReadable ("<r>" + repeated ("&amp;", 100000) + "</r>"));
}

TEST (XmlText, WhatTheWriterNeverWritesIsNot)
{
    // An instruction such as "<?x?>" passes before the root element, but not inside it.
    for (const auto* other : { "<r><![CDATA[x]]></r>",
                               "<r><!-- x --></r>",
                               "<!-- x --><r/>",
                               "<!DOCTYPE r><r/>",
                               "<r><!DOCTYPE r></r>",
                               "<r> <?x?>text</r>",
                               "<r><a/><?x?>text</r>",
                               "<r a=\"<\"/>",
                               "<r a=1/>",
                               "<r a/>",
                               "<r a\"1\"/>",
                               "<r a=\"1\"b=\"2\"/>",
                               "<r a=<!---->\"1\"/>",
                               "<r></s>",
                               "<r>",
                               "<r",
                               "</r>",
                               "< r/>",
                               "<r a=\"1/>",
                               "text<r/>",
                               "<?x?>\x0b<r> <?x?>text</r>" })
        EXPECT_FALSE (isReadable (other)) << other;
}

TEST (XmlText, ElementsNestedThousandsDeepAreNot)
{
    const auto nested = [] (int depth, const std::string& inner)
    { return repeated ("<a>", depth) + inner + repeated ("</a>", depth); };

    EXPECT_FALSE (isReadable (nested (20000, "")));
    // 20000 openings of three characters make 60000, so this is the same nesting with none of it
    // closed.
    EXPECT_FALSE (isReadable (nested (20000, "").substr (0, 60000)));
    // A hundred levels is the deepest nesting accepted.
    EXPECT_FALSE (isReadable (nested (101, "")));
    EXPECT_TRUE (isReadable (nested (100, "")));
    EXPECT_TRUE (isReadable (nested (50, "<b/><c x=\"1\"/>")));

    // Siblings, closed or empty, add no depth.
    EXPECT_TRUE (isReadable ("<root>" + repeated ("<a></a><b x=\"1\"/>", 2500) + "</root>"));
}

TEST (XmlText, NestingCannotHideBehindWhatClosesNothing)
{
    const auto closings = repeated ("</x>", 20000);
    const auto openings = repeated ("<a>", 20000);

    // The parser reads each "</" here as text, or goes on past the error, and opens every level that follows.
    for (const auto& hiding : { "<r><![CDATA[" + closings + "]]>", "<r><!--" + closings + "-->",
                                "<?x " + closings + "?><r>", "<r v=\"" + closings + "\">", "<r v='" + closings + "'>",
                                closings + "<r>", std::string ("<r><a b\""), std::string ("<r><a '") })
        EXPECT_FALSE (isReadable (hiding + openings + "</r>")) << hiding.substr (0, 16);

    // Each "<x" opens a level, and the "</x>" in its quotes only seems to close it. Counted
    // naively the depth never grows, although it reaches a thousand.
    EXPECT_FALSE (isReadable ("<r>" + repeated ("<x b=<!---->\"</x>\">", 1000) + repeated ("</x>", 1000) + "</r>"));
}

} // namespace
} // namespace morva::test
