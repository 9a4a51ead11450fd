#include "analytics/XmlText.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <cctype>
#include <string_view>

namespace morva
{
namespace
{

/** Far deeper than anything we write, and far shallower than what the parser, which calls itself for each level, can
    take on a thread's stack of 1 MB, as Windows gives. */
constexpr int deepestNesting = 100;

/** Where the text from `from` on continues after `marker`, or its end if `marker` never comes. */
size_t after (std::string_view text, size_t from, std::string_view marker)
{
    const auto found = text.find (marker, from);
    return found == std::string_view::npos ? text.size() : found + marker.size();
}

/** Counts the levels as the parser would open and close them, in one pass, so that no text costs more than its length.

    Comments, CDATA sections, processing instructions and quoted attribute values are stepped over whole, since a "</"
    inside them closes nothing. A "</" with nothing open closes nothing either. Where the parser would give up, this
    may count levels that it never reaches, but never fewer than it reaches.

    Any other "<!" declares a document type, whose entities the parser expands into elements wherever they are named,
    as deep as they go. We declare none, so such text is refused rather than counted. */
bool mayNestTooDeep (std::string_view text)
{
    auto depth = 0;
    auto position = text.find ('<');

    while (position < text.size())
    {
        const auto tag = text.substr (position);

        if (tag.substr (0, 4) == "<!--")
            position = after (text, position + 4, "-->");
        else if (tag.substr (0, 9) == "<![CDATA[")
            position = after (text, position + 9, "]]>");
        else if (tag.substr (0, 2) == "<?")
            position = after (text, position + 2, "?>");
        else if (tag.substr (0, 2) == "<!")
            return true;
        else if (tag.substr (0, 2) == "</")
        {
            depth = std::max (0, depth - 1);
            position = after (text, position + 2, ">");
        }
        else
        {
            // An opening tag runs to its '>', or to a '<' that the parser would stop at, outside its quoted values.
            auto end = position + 1;
            auto quote = '\0';

            for (; end < text.size(); ++end)
            {
                const auto c = text[end];

                if (quote != '\0')
                    quote = c == quote ? '\0' : quote;
                else if (c == '"' || c == '\'')
                    quote = c;
                else if (c == '>' || c == '<')
                    break;
            }

            const auto isEmptyElement = end < text.size() && text[end] == '>' && text[end - 1] == '/';

            if (! isEmptyElement && ++depth > deepestNesting)
                return true;

            position = end < text.size() && text[end] == '>' ? end + 1 : end;
        }

        position = text.find ('<', position);
    }

    return false;
}

/** Whether each '&' starts one of the references that the parser knows, ending in its ';'.

    The parser takes any other name up to the next ';' and, if it starts with '<', parses it as XML of its own, in a
    string that ends where the name does: "&<a>&#x;" ends that string within the character reference, which carries
    the parser past its end, as one cut short by the end of the text does. */
bool referencesAreAllKnown (std::string_view text)
{
    for (auto ampersand = text.find ('&'); ampersand != std::string_view::npos;
         ampersand = text.find ('&', ampersand + 1))
    {
        const auto reference = text.substr (ampersand + 1);

        const auto startsWith = [reference] (std::string_view name)
        {
            return reference.size() >= name.size()
                && std::equal (name.begin(), name.end(), reference.begin(),
                               [] (char lower, char c)
                               { return lower == std::tolower (static_cast<unsigned char> (c)); });
        };

        if (startsWith ("amp;") || startsWith ("lt;") || startsWith ("gt;") || startsWith ("quot;")
            || startsWith ("apos;"))
            continue;

        const auto isHexadecimal = startsWith ("#x");

        if (! isHexadecimal && ! startsWith ("#"))
            return false;

        const auto digitsStart = isHexadecimal ? size_t { 2 } : size_t { 1 };
        const auto digitsEnd =
            reference.find_first_not_of (isHexadecimal ? "0123456789abcdefABCDEF" : "0123456789", digitsStart);

        if (digitsEnd == digitsStart || digitsEnd == std::string_view::npos || reference[digitsEnd] != ';')
            return false;
    }

    return true;
}

} // namespace

bool isReadableXml (const char* text, size_t numBytes)
{
    const auto clippedSize = static_cast<int> (std::min<size_t> (numBytes, std::numeric_limits<int>::max()));

    if (! juce::CharPointer_UTF8::isValidString (text, clippedSize))
        return false;

    const std::string_view view (text, static_cast<size_t> (std::find (text, text + clippedSize, '\0') - text));

    if (mayNestTooDeep (view))
        return false;

    if (! referencesAreAllKnown (view))
        return false;

    // Processing instructions may stand before the first tag of any other kind, and nowhere after it.
    for (auto start = view.find ('<'); start != std::string_view::npos; start = view.find ('<', start + 1))
        if (view.substr (start, 2) != "<?")
            return view.find ("<?", start) == std::string_view::npos;

    return true;
}

} // namespace morva
