#include "analytics/XmlText.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <string_view>

namespace morva
{
namespace
{

/** Far deeper than anything we write, and far shallower than what the parser, which calls itself for each level, can
    take on a thread's stack of 1 MB, as Windows gives. */
constexpr int deepestNesting = 100;

bool nestsTooDeep (std::string_view text)
{
    auto depth = 0;

    for (auto start = text.find ('<'); start != std::string_view::npos; start = text.find ('<', start + 1))
    {
        const auto next = text.substr (start + 1, 1);

        if (next == "/")
            --depth;
        else if (next != "?" && next != "!")
            if (const auto end = text.find ('>', start); end == std::string_view::npos || text[end - 1] != '/')
                if (++depth > deepestNesting)
                    return true;
    }

    return false;
}

} // namespace

bool isReadableXml (const char* text, size_t numBytes)
{
    const auto clippedSize = static_cast<int> (std::min<size_t> (numBytes, std::numeric_limits<int>::max()));

    if (! juce::CharPointer_UTF8::isValidString (text, clippedSize))
        return false;

    const std::string_view view (text, static_cast<size_t> (std::find (text, text + clippedSize, '\0') - text));

    if (nestsTooDeep (view))
        return false;

    // After a hexadecimal character reference that runs into the end, the parser steps over the terminator.
    if (const auto reference = view.rfind ("&#");
        reference != std::string_view::npos && view.find (';', reference) == std::string_view::npos)
        return false;

    // Processing instructions may stand before the first tag of any other kind, and nowhere after it.
    for (auto start = view.find ('<'); start != std::string_view::npos; start = view.find ('<', start + 1))
        if (view.substr (start, 2) != "<?")
            return view.find ("<?", start) == std::string_view::npos;

    return true;
}

} // namespace morva
