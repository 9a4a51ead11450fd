/*
 * Builds a message and an optional hint from the host's description once, in the constructor, and
 * paints them in a speech bubble that fills the component.
 */
#include "editor/overlays/FormatCompatibilityPopupMessage.h"

#include "resources/Palette.h"

namespace morva
{
namespace
{
constexpr float bodyInset = 10.0f;
constexpr float cornerSize = 12.0f;
constexpr int textInset = 14;
constexpr int maximumLines = 2;

bool isAbletonLive (int hostType)
{
    // Relies on JUCE listing the Live versions side by side in its enumeration, with the generic
    // entry last.
    return hostType >= juce::PluginHostType::AbletonLive6 && hostType <= juce::PluginHostType::AbletonLiveGeneric;
}
} // namespace

FormatCompatibilityPopupMessage::FormatCompatibilityPopupMessage (const HostEnvironment& host)
    : message (juce::String ("Remetering is not supported for ")
               + juce::AudioProcessor::getWrapperTypeDescription (host.wrapperType) + " in " + host.getHostDescription()
               + ". Please use reset button to clear history."),
      hint (isAbletonLive (host.hostType) ? "Please use VST2 for remetering support in Ableton." : "")
{
}

void FormatCompatibilityPopupMessage::paint (juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();
    const auto arrowBaseWidth = getWidth() / 10;

    juce::Path bubble;
    // The body is 10 pixels smaller on each side, which leaves a strip at the top for the arrow.
    // Its tip touches the middle of the upper edge.
    bubble.addBubble (bounds.reduced (bodyInset), bounds, { bounds.getCentreX(), 0.0f }, cornerSize,
                      static_cast<float> (arrowBaseWidth));
    g.setColour (Palette::muted);
    g.fillPath (bubble);

    const auto textArea = getLocalBounds().reduced (textInset);
    g.setColour (Palette::text);
    // Both texts share one area: with a hint the message moves to the top and the hint takes the
    // bottom, otherwise the message is centred.
    g.drawFittedText (message, textArea,
                      hint.isEmpty() ? juce::Justification::centred : juce::Justification::centredTop, maximumLines);
    g.drawFittedText (hint, textArea, juce::Justification::centredBottom, maximumLines);
}

} // namespace morva
