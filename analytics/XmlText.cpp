#include "analytics/XmlText.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <string_view>

namespace morva
{

bool isReadableXml (const char* text, size_t numBytes)
{
    const auto clippedSize = static_cast<int> (std::min<size_t> (numBytes, std::numeric_limits<int>::max()));

    if (! juce::CharPointer_UTF8::isValidString (text, clippedSize))
        return false;

    const std::string_view view (text, static_cast<size_t> (std::find (text, text + clippedSize, '\0') - text));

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
