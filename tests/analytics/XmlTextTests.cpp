#include "analytics/XmlText.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

namespace morva::test
{
namespace
{

bool isReadable (std::string_view text)
{
    return isReadableXml (text.data(), text.size());
}

TEST (XmlText, WhatJuceWritesIsReadable)
{
    juce::XmlElement root ("root");
    root.setAttribute ("text", juce::CharPointer_UTF8 ("<?x?> \xc3\xa9 \xf0\x9f\x8e\xb5"));
    root.createNewChildElement ("child")->addTextElement ("<?x?>text");
    const auto text = root.toString();

    EXPECT_TRUE (isReadable (text.toStdString()));
    EXPECT_TRUE (isReadable ("<?xml version=\"1.0\"?> <?other?> <root/>"));
}

TEST (XmlText, BytesThatArentUtf8AreNot)
{
    EXPECT_FALSE (isReadable ("<root>\xff</root>"));
    EXPECT_FALSE (isReadable ("<root>\xc3"));
    EXPECT_TRUE (isReadable (std::string_view ("<root/>\0\xff", 9)));
}

TEST (XmlText, OnlyReferencesThatTheParserKnowsAndThatEndAre)
{
    for (const auto* known : { "&amp;", "&LT;", "&gt;", "&quot;", "&apos;", "&#10;", "&#x4e;", "&#X4E;" })
    {
        EXPECT_TRUE (isReadable (std::string ("<root a=\"") + known + "\">" + known + "</root>")) << known;
        EXPECT_FALSE (isReadable (std::string ("<root>") + known + "&")) << known;
    }

    // The parser reads an unknown name up to the next ';' and parses it as XML that ends where the name does.
    for (const auto* damaged : { "<root>&#x4", "<root>&#1", "<root>&#;</root>", "<root>&#xg;</root>",
                                 "<root>&x;</root>", "<root>&<a>&#x;</root>", "<root a=\"&\"/>" })
        EXPECT_FALSE (isReadable (damaged)) << damaged;

    EXPECT_FALSE (isReadable (std::string_view ("<root a=\"&#x\0;\"/>", 15)));
}

TEST (XmlText, ProcessingInstructionWithinElementIsNot)
{
    EXPECT_FALSE (isReadable ("<root> <?x?>text</root>"));
    EXPECT_FALSE (isReadable ("<?xml version=\"1.0\"?><root><a/><?x?>text</root>"));
}

TEST (XmlText, ElementsNestedThousandsDeepAreNot)
{
    const auto nested = [] (int depth, const std::string& inner)
    {
        std::string text;

        for (int level = 0; level < depth; ++level)
            text += "<a>";

        text += inner;

        for (int level = 0; level < depth; ++level)
            text += "</a>";

        return text;
    };

    EXPECT_FALSE (isReadable (nested (20000, "")));
    EXPECT_FALSE (isReadable (nested (20000, "").substr (0, 60000)));
    EXPECT_TRUE (isReadable (nested (50, "<b/><c x=\"1\"/>")));

    // Siblings, closed or empty, add no depth.
    std::string siblings = "<root>";

    for (int child = 0; child < 5000; ++child)
        siblings += child % 2 == 0 ? "<a></a>" : "<b x=\"1\"/>";

    EXPECT_TRUE (isReadable (siblings + "</root>"));
}

TEST (XmlText, NestingCannotHideBehindWhatClosesNothing)
{
    std::string closings, openings;

    for (int level = 0; level < 20000; ++level)
    {
        closings += "</x>";
        openings += "<a>";
    }

    // Each "</" here is text to the parser, so each hides none of the levels that follow it.
    for (const auto& hiding :
         { "<r><![CDATA[" + closings + "]]>", "<r><!--" + closings + "-->", "<?x " + closings + "?><r>",
           "<r v=\"" + closings + "\">", "<r v='" + closings + "'>", closings + "<r>" })
    {
        EXPECT_FALSE (isReadable (hiding + openings + "</r>")) << hiding.substr (0, 16);
        EXPECT_TRUE (isReadable (hiding + "<a><a/></a></r>")) << hiding.substr (0, 16);
    }
}

TEST (XmlText, DocumentTypesAreNot)
{
    // Their entities turn into elements where they are named, however deep those go.
    EXPECT_FALSE (isReadable ("<!DOCTYPE r [<!ENTITY a \"<b/>\">]><r>&a;</r>"));
    EXPECT_FALSE (isReadable ("<r><!DOCTYPE r></r>"));
    EXPECT_TRUE (isReadable ("<!-- a comment --><r><![CDATA[<!DOCTYPE r>]]></r>"));
}

} // namespace
} // namespace morva::test
