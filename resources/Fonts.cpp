/*
 * Hands out three fonts from one shared object, which the first call creates with all three faces
 * loaded. JUCE deletes it at shutdown.
 */
#include "resources/Fonts.h"

#include "EmbeddedFonts.h"

namespace morva
{
namespace
{

class EmbeddedFaces final : private juce::DeletedAtShutdown
{
public:
    // Resets the singleton's pointer, which would otherwise dangle after the deletion.
    ~EmbeddedFaces() override { clearSingletonInstance(); }

    const juce::Font regular = load (EmbeddedFonts::OpenSansRegular_ttf, EmbeddedFonts::OpenSansRegular_ttfSize);
    const juce::Font light = load (EmbeddedFonts::OpenSansLight_ttf, EmbeddedFonts::OpenSansLight_ttfSize);
    const juce::Font semibold = load (EmbeddedFonts::OpenSansSemibold_ttf, EmbeddedFonts::OpenSansSemibold_ttfSize);

    // With false, the object may be created again after it was deleted, as when JUCE is shut down
    // and restarted within one process.
    JUCE_DECLARE_SINGLETON (EmbeddedFaces, false)

private:
    static juce::Font load (const char* file, int numBytes)
    {
        return juce::Font (juce::Typeface::createSystemTypefaceFor (file, (size_t) numBytes));
    }
};

JUCE_IMPLEMENT_SINGLETON (EmbeddedFaces)

} // namespace

juce::Font openSansRegular()
{
    return EmbeddedFaces::getInstance()->regular;
}

juce::Font openSansLight()
{
    return EmbeddedFaces::getInstance()->light;
}

juce::Font openSansSemibold()
{
    return EmbeddedFaces::getInstance()->semibold;
}

} // namespace morva
