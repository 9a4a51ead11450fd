#pragma once

#include <cstddef>

namespace morva
{

/** Whether JUCE's XML parser may be given this text, up to its first zero byte or numBytes, whichever comes first.

    The parser is safe with the XML that we write, but not with four things that a damaged file or state may hold
    instead. Two carry it past the end of the text: bytes that aren't UTF-8, where a lead byte can take the terminator
    for one of its continuation bytes, and a character reference (&#x…;) that the text, or a name after an '&' that
    the parser doesn't know, ends within. The third is a processing instruction (<?…?>) within an element, followed by
    text, which it reads over and over for ever. The fourth is elements nested thousands deep, which overflow the
    stack, since the parser calls itself for each level, whether they are written out or come from the entities of a
    document type. We write none of them: every '&' in our XML starts a reference that the parser knows and ends in
    its ';', its one processing instruction is the declaration at its top, it declares no document type, and it nests
    three deep at most.

    It reads each byte a few times at most, so that a large damaged file costs no more than a sound one. */
bool isReadableXml (const char* text, size_t numBytes);

} // namespace morva
