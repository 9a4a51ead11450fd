#pragma once

#include <cstddef>

namespace morva
{

/** Whether JUCE's XML parser may be given this text, up to its first zero byte or numBytes, whichever comes first:
    whether it is UTF-8 in the form that JUCE's own writer gives, which is all that we read back.

    The parser is safe with that, but not with much that a damaged file or state may hold instead, since it goes on
    after most errors. Bytes that aren't UTF-8, and character references cut short (&#x4 at the end of the text, or
    within an unknown name after an '&', which it parses as XML of its own), carry it past the end of the text. A
    processing instruction within an element, followed by text, holds it for ever. Elements nested thousands deep,
    written out or from the entities of a document type, overflow the stack, since it calls itself for each level; and
    a "</" in a comment, CDATA section or quoted value, or a quote that it doesn't read as one, hides levels from any
    count that doesn't read the text exactly as it does. Hence a strict reading, rather than a search for the cases.
    Text without a tag, such as a plain value, is readable: the parser finds nothing to read.

    It reads each byte a few times at most, so that a large damaged file costs no more than a sound one. */
bool isReadableXml (const char* text, size_t numBytes);

} // namespace morva
