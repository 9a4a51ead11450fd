#include "editor/lookandfeel/DefaultLookAndFeel.h"

namespace morva
{
namespace
{

void install (juce::LookAndFeel* lookAndFeel)
{
    // JUCE would otherwise go on using the typefaces that the previous default gave it.
    juce::Typeface::clearTypefaceCache();
    juce::LookAndFeel::setDefaultLookAndFeel (lookAndFeel);
}

} // namespace

DefaultLookAndFeel::Installation::Installation()
{
    install (&lookAndFeel);
}

DefaultLookAndFeel::Installation::~Installation()
{
    install (nullptr);
}

} // namespace morva
