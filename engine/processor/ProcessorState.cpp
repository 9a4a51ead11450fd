#include "analytics/XmlText.h"
#include "engine/processor/CachedSession.h"
#include "engine/processor/MorvaLimiterAudioProcessor.h"

namespace morva
{

namespace
{
constexpr auto rootTag = "MorvaLimiterState";
constexpr auto sessionKey = "CachedLimitingSession";
constexpr auto noticeShownKey = "HasCompatibilityMessageBeenShown";
constexpr auto noiseShapeKey = "DitherNoiseShape";
constexpr auto ditherActiveKey = "IsDitherActive";

void writeTo (juce::XmlElement& xml, const juce::NamedValueSet& values)
{
    for (const auto& [key, value] : values)
        xml.setAttribute (key, value.toString());
}

void writeTo (juce::PropertySet& file, const juce::NamedValueSet& values)
{
    for (const auto& [key, value] : values)
        file.setValue (key, value);
}

juce::PropertySet getAttributes (const juce::XmlElement& xml)
{
    juce::PropertySet attributes;

    for (int i = 0; i < xml.getNumAttributes(); ++i)
        attributes.setValue (xml.getAttributeName (i), xml.getAttributeValue (i));

    return attributes;
}

juce::var getAttribute (const juce::XmlElement& xml, const char* key, const juce::var& fallback)
{
    return xml.hasAttribute (key) ? juce::var (xml.getStringAttribute (key)) : fallback;
}

/** Whether juce::AudioProcessor::getXmlFromBinary may be given the data: whether the text that it would hand to the XML
    parser, as long as the wrapping claims and no longer than the data, is fit for it. */
bool holdsReadableXml (const void* data, int sizeInBytes)
{
    constexpr int headerSize = 8;

    if (sizeInBytes <= headerSize)
        return true;

    const auto length = static_cast<int> (juce::ByteOrder::littleEndianInt (juce::addBytesToPointer (data, 4)));

    return length <= 0
        || isReadableXml (static_cast<const char*> (data) + headerSize,
                          static_cast<size_t> (std::min (sizeInBytes - headerSize, length)));
}

/** Whether JUCE's XML parser may be given the file. Unless the file opens with a UTF-16 mark, the parser reads its bytes
    as they are, not the text that juce::File::loadFileAsString would make of bytes that aren't UTF-8. */
bool holdsReadableXml (const juce::File& file)
{
    juce::MemoryBlock bytes;

    if (! file.loadFileAsData (bytes))
        return true;

    const auto* raw = static_cast<const char*> (bytes.getData());

    if (bytes.getSize() > 2
        && (juce::CharPointer_UTF16::isByteOrderMarkBigEndian (raw)
            || juce::CharPointer_UTF16::isByteOrderMarkLittleEndian (raw)))
    {
        const auto text = bytes.toString();
        return isReadableXml (text.toRawUTF8(), text.getNumBytesAsUTF8());
    }

    // To find the outermost element's name, JUCE first reads only this much, and a character cut off at its end
    // carries the parser past what it read.
    constexpr size_t firstRead = 8192;

    if (bytes.getSize() > firstRead && (static_cast<unsigned char> (raw[firstRead]) & 0xc0) == 0x80)
        return false;

    return isReadableXml (raw, bytes.getSize());
}

/** JUCE's base-64 text opens with the size of its data, and decoding allocates that much unseen. */
bool isAsLongAsItClaims (const juce::String& text)
{
    const auto claim = text.upToFirstOccurrenceOf (".", false, false);

    return claim.length() <= 10 && claim.containsOnly ("0123456789")
        && claim.getLargeIntValue() * 8 <= static_cast<juce::int64> (text.length() - claim.length() - 1) * 6;
}
} // namespace

void MorvaLimiterAudioProcessor::openSettings()
{
    juce::PropertiesFile::Options options;
    options.applicationName = "MorvaLimiter2";
    options.filenameSuffix = ".settings";
    options.folderName = "MorvaLimiter2";
    options.osxLibrarySubFolder = "Application Support";
    options.millisecondsBeforeSaving = 3000;
    options.storageFormat = juce::PropertiesFile::storeAsXML;

    // JUCE starts afresh from a settings file that it can't read, and replaces it at the next save. Text that would
    // hold its parser for ever, or carry it past the end, goes before the parser sees it, to the same end.
    if (const auto file = options.getDefaultFile(); file.existsAsFile() && ! holdsReadableXml (file))
        file.deleteFile();

    settings.setStorageParameters (options);
    auto& userSettings = *settings.getUserSettings();

    // When it saves, JUCE parses every value, with its references read, to see whether it holds XML.
    for (const auto& key : juce::StringArray (userSettings.getAllProperties().getAllKeys()))
        if (const auto value = userSettings.getValue (key);
            ! isReadableXml (value.toRawUTF8(), value.getNumBytesAsUTF8()))
            userSettings.removeValue (key);

    readViewSettings (userSettings);
}

//==============================================================================
void MorvaLimiterAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    const auto view = getViewSettings();
    const auto editorBounds = editorSize.getBounds();
    const auto size = editorBounds.has_value() ? getSizeSettings (editorBounds->getWidth(), editorBounds->getHeight())
                                               : getSizeSettings (windowWidth, windowHeight);

    juce::XmlElement root (rootTag);
    root.setAttribute (sessionKey, encodeCachedSession());
    writeTo (root, view);
    root.setAttribute (noticeShownKey, hasCompatibilityMessageBeenShown ? 1 : 0);
    root.setAttribute (noiseShapeKey, ditherNoiseShape.load());
    root.setAttribute (ditherActiveKey, ditherActive ? 1 : 0);
    writeTo (root, size);
    root.addChildElement (parameters.copyState().createXml().release());
    copyXmlToBinary (root, destData);

    // An instance that a host made only to scan it leaves the user's settings alone.
    if (getLimiter() == nullptr)
        return;

    auto& file = *settings.getUserSettings();
    writeTo (file, view);

    if (editorBounds.has_value())
        writeTo (file, size);

    file.saveIfNeeded();
}

juce::String MorvaLimiterAudioProcessor::encodeCachedSession() const
{
    const auto limiter = getLimiter();

    if (limiter == nullptr || ! sessionCachingEnabled || ! host.isRemeteringSupported())
        return {};

    try
    {
        juce::MemoryOutputStream stream;
        limiter->flushHistory();
        writeCachedSession (*limiter, stream);
        return stream.getMemoryBlock().toBase64Encoding();
    }
    catch (...)
    {
        // The settings matter more than the history.
        return {};
    }
}

//==============================================================================
void MorvaLimiterAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    if (! holdsReadableXml (data, sizeInBytes))
        return;

    const auto root = getXmlFromBinary (data, sizeInBytes);

    if (root == nullptr || ! root->hasTagName (rootTag))
        return;

    readViewSettings (getAttributes (*root));
    hasCompatibilityMessageBeenShown = getAttribute (*root, noticeShownKey, hasCompatibilityMessageBeenShown.load());
    ditherActive = getAttribute (*root, ditherActiveKey, isDitherActive());
    ditherNoiseShape = getAttribute (*root, noiseShapeKey, getDitherNoiseShape());

    if (const auto ditherSettings = getDither(); ditherSettings != nullptr && root->hasAttribute (noiseShapeKey))
        ditherSettings->setNoiseShape (ditherNoiseShape);

    if (const auto* saved = root->getChildByName (parametersTag))
        restoreParameters (*saved);

    // After the parameters, so that the restored limiter's first block already runs with them.
    restoreCachedSession (root->getStringAttribute (sessionKey));
}

void MorvaLimiterAudioProcessor::restoreCachedSession (const juce::String& text)
{
    try
    {
        if (juce::MemoryBlock record; isAsLongAsItClaims (text) && record.fromBase64Encoding (text))
        {
            juce::MemoryInputStream stream (record, false);
            makeRestoredLimiterLive (readCachedSession (stream, currentBlockSize, getTotalNumInputChannels()));
        }
    }
    catch (...)
    {
        // A history that is damaged, or from another channel layout, is no reason to trouble the user.
    }
}

void MorvaLimiterAudioProcessor::restoreParameters (const juce::XmlElement& xml)
{
    // Only numbers for known parameters are taken over. One that is missing goes back to its default.
    juce::ValueTree state (xml.getTagName());

    for (const auto* saved : xml.getChildWithTagNameIterator ("PARAM"))
    {
        const auto id = saved->getStringAttribute ("id");
        const auto value = saved->getDoubleAttribute ("value", std::numeric_limits<double>::quiet_NaN());

        if (parameters.getParameter (id) != nullptr && std::abs (value) <= std::numeric_limits<float>::max())
            state.appendChild ({ "PARAM", { { "id", id }, { "value", value } } }, nullptr);
    }

    isRestoringParameters = true;
    parameters.replaceState (state);
    isRestoringParameters = false;

    // It was ignored if it arrived while the maximizer was still on.
    postGain = parameters.getRawParameterValue (ParameterId::postGain)->load();
}

} // namespace morva
