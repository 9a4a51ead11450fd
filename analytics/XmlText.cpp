#include "analytics/XmlText.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace morva
{
namespace
{

/** Far deeper than anything we write, and far shallower than what the parser, which calls itself for each level, can
    take on a thread's stack of 1 MB, as Windows gives. */
constexpr int deepestNesting = 100;

/** The parser builds a quoted value one reference at a time, copying all of it for each, so a value made of a million
    references takes it minutes. We write a handful at most. */
constexpr int mostReferencesInAValue = 4096;

/** Reads text in the form that JUCE's writer gives it, in one pass and without calling itself:

        prolog   processing instructions and white space, such as the <?xml ...?> declaration
        element  <name attribute="value" ...> content </name>, or <name attribute="value" .../>
        content  text and elements
        value    in double or single quotes, after the attribute's '='

    with names of ASCII letters, digits and "_-:.", no '<' in a value, and every '&' starting a reference that the
    parser knows (&amp; &lt; &gt; &quot; &apos; &#65; &#x41;) and ending in its ';'. Comments, CDATA sections, document
    types and processing instructions among the elements, all of which the parser mishandles, are refused. What follows
    the outermost element, the parser never reads. */
class WrittenXmlReader
{
public:
    explicit WrittenXmlReader (std::string_view textToRead) : text (textToRead) {}

    bool isWholeAndShallow()
    {
        skip ("\xef\xbb\xbf");
        readProlog();

        // The parser reads no further than to find that the text doesn't open with a tag. But it takes more for white
        // space before one than the writer writes, so a '<' further on may still be where it begins.
        if (! lookingAt ("<"))
            return text.find ('<', position) == std::string_view::npos;

        std::array<std::string_view, deepestNesting> open;
        auto depth = 0;

        do
        {
            // An element's start tag; `position` is at its '<'.
            ++position;
            const auto name = readName();
            bool isEmpty = false;

            if (name.empty() || ! readAttributes (isEmpty))
                return false;

            if (! isEmpty)
            {
                if (depth == deepestNesting)
                    return false;

                open[(size_t) depth++] = name;
            }

            // Its content, and the end tags that follow it, up to the next start tag.
            while (depth > 0)
            {
                if (! readText())
                    return false;

                if (! skip ("</"))
                    break;

                if (readName() != open[(size_t) --depth])
                    return false;

                skipSpace();

                if (! skip (">"))
                    return false;
            }
        } while (depth > 0);

        return true;
    }

private:
    bool lookingAt (std::string_view literal) const { return text.substr (position, literal.size()) == literal; }

    bool skip (std::string_view literal)
    {
        if (! lookingAt (literal))
            return false;

        position += literal.size();
        return true;
    }

    bool skipSpace()
    {
        const auto start = position;
        position = std::min (text.find_first_not_of (" \t\r\n", position), text.size());
        return position > start;
    }

    void readProlog()
    {
        for (skipSpace(); skip ("<?"); skipSpace())
        {
            const auto end = text.find ("?>", position);
            position = end == std::string_view::npos ? text.size() : end + 2;
        }
    }

    std::string_view readName()
    {
        const auto start = position;

        while (position < text.size())
        {
            const auto c = text[position];

            if (! ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'
                   || c == ':' || c == '.'))
                break;

            ++position;
        }

        return text.substr (start, position - start);
    }

    /** Reads up to and past the end of a start tag, and tells whether it was that of an empty element. */
    bool readAttributes (bool& isEmpty)
    {
        for (;;)
        {
            const auto isSpaced = skipSpace();

            isEmpty = skip ("/>");

            if (isEmpty || skip (">"))
                return true;

            if (! isSpaced || readName().empty())
                return false;

            skipSpace();

            if (! skip ("="))
                return false;

            skipSpace();

            if (! readValue())
                return false;
        }
    }

    bool readValue()
    {
        if (position == text.size() || (text[position] != '"' && text[position] != '\''))
            return false;

        const auto quote = text[position++];

        for (auto references = 0; position < text.size(); ++position)
        {
            const auto c = text[position];

            if (c == quote)
            {
                ++position;
                return true;
            }

            if (c == '<' || (c == '&' && (++references > mostReferencesInAValue || ! readReference())))
                return false;
        }

        return false;
    }

    /** Reads text up to the next tag, which must come. */
    bool readText()
    {
        for (; position < text.size(); ++position)
        {
            if (text[position] == '<')
                return true;

            if (text[position] == '&' && ! readReference())
                return false;
        }

        return false;
    }

    /** Checks the reference at `position`, its '&', and leaves `position` at its ';'. */
    bool readReference()
    {
        const auto reference = text.substr (position + 1);

        for (const std::string_view name : { "amp;", "lt;", "gt;", "quot;", "apos;" })
        {
            if (reference.substr (0, name.size()) == name)
            {
                position += name.size();
                return true;
            }
        }

        const auto isHexadecimal = reference.substr (0, 2) == "#x";

        if (! isHexadecimal && reference.substr (0, 1) != "#")
            return false;

        const auto digitsStart = isHexadecimal ? size_t { 2 } : size_t { 1 };
        const auto digitsEnd =
            reference.find_first_not_of (isHexadecimal ? "0123456789abcdefABCDEF" : "0123456789", digitsStart);

        if (digitsEnd == digitsStart || digitsEnd == std::string_view::npos || reference[digitsEnd] != ';')
            return false;

        position += digitsEnd + 1;
        return true;
    }

    std::string_view text;
    size_t position = 0;
};

} // namespace

bool isReadableXml (const char* text, size_t numBytes)
{
    const auto clippedSize = static_cast<int> (std::min<size_t> (numBytes, std::numeric_limits<int>::max()));

    if (! juce::CharPointer_UTF8::isValidString (text, clippedSize))
        return false;

    const std::string_view view (text, static_cast<size_t> (std::find (text, text + clippedSize, '\0') - text));
    return WrittenXmlReader (view).isWholeAndShallow();
}

} // namespace morva
