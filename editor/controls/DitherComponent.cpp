/*
 * Builds a column of a switch and three radio buttons with captions, and draws the frame, divider
 * and ticks around them. The buttons hold the only state; listeners attached through
 * addButtonListener, or to a single button from the getters, learn of changes. paint takes its
 * positions from the bounds that resized has set, so the lines follow the layout.
 */
#include "editor/controls/DitherComponent.h"

#include "resources/Fonts.h"
#include "resources/Palette.h"

namespace morva
{

DitherComponent::DitherComponent (int noiseShape)
{
    constexpr std::array names { "LOW", "MEDUIM", "HIGH" };

    for (size_t shape = 0; shape < levels.size(); ++shape)
    {
        auto& node = levels[shape].node;
        node.setColours (Palette::good, Palette::muted);
        // A radio group works among children of one parent, so the nodes switch each other off
        // without touching buttons of the same group elsewhere.
        node.setRadioGroupId (1, juce::dontSendNotification);
        node.setToggleState ((int) shape == noiseShape, juce::dontSendNotification);
        addAndMakeVisible (node);
        addCaption (levels[shape].caption, names[shape]);
    }

    addCaption (ditherCaption, "Dither");
    addCaption (noiseShapingCaption, "Noise Shaping");
    ditherCaption.setJustificationType (juce::Justification::centred);
    noiseShapingCaption.setJustificationType (juce::Justification::centred);

    ditherSwitch.setTexts ("ON", "OFF");
    ditherSwitch.setColours (Palette::muted, Palette::text, Palette::muted);
    addAndMakeVisible (ditherSwitch);
}

void DitherComponent::addCaption (juce::Label& caption, const juce::String& text)
{
    caption.setText (text, juce::dontSendNotification);
    caption.setFont (openSansLight());
    addAndMakeVisible (caption);
}

juce::Button* DitherComponent::getNodeButton (int shape)
{
    constexpr auto medium = 1;
    // The result is never null: a shape of -1 or 3 gives the node at index 1.
    return &levels[(size_t) (juce::isPositiveAndBelow (shape, levels.size()) ? shape : medium)].node;
}

void DitherComponent::addButtonListener (juce::Button::Listener* listener)
{
    if (listener == nullptr)
        return;

    // The buttons keep the pointer without owning it, so the listener must outlive them or be
    // removed from each.
    ditherSwitch.addListener (listener);

    for (auto& level : levels)
        level.node.addListener (listener);
}

void DitherComponent::setColours (juce::Colour outline, juce::Colour background)
{
    outlineColour = outline;
    backgroundColour = background;
    repaint();
}

// The dither switch isn't affected, and the nodes keep their toggle states while disabled.
void DitherComponent::setNodesEnabled (bool shouldBeEnabled)
{
    for (auto& level : levels)
        level.node.setEnabled (shouldBeEnabled);
}

void DitherComponent::paint (juce::Graphics& g)
{
    constexpr auto cornerSize = 12.0f;
    const auto bounds = getLocalBounds().toFloat();

    g.setColour (backgroundColour);
    g.fillRoundedRectangle (bounds, cornerSize);
    g.setColour (outlineColour);
    g.drawRoundedRectangle (bounds, cornerSize, 1.0f);

    // The switch ends at y = 38 and the next caption starts at 48, so the divider at 43 lies
    // midway in the gap.
    const auto dividerY = (float) (ditherSwitch.getBottom() + 5);
    g.drawLine (5.0f, dividerY, bounds.getRight() - 5.0f, dividerY);

    for (const auto& level : levels)
    {
        const auto tick = juce::Point<int> (level.node.getRight() + 3, level.node.getBounds().getCentreY()).toFloat();
        g.drawLine ({ tick, tick.translated (5.0f, 0.0f) });
    }
}

void DitherComponent::resized()
{
    const auto width = getWidth();

    ditherCaption.setBounds (0, 0, width, 20);
    ditherSwitch.setBounds (width / 2 - 25, ditherCaption.getBottom(), 50, 18);
    noiseShapingCaption.setBounds (0, ditherSwitch.getBottom() + 10, width, 20);

    // The rows start at 68, 93 and 118 whatever the height, so the last one needs a panel at least
    // 138 high.
    auto y = noiseShapingCaption.getBottom();

    for (auto& [node, caption] : levels)
    {
        node.setBounds (width / 20, y, 20, 20);
        caption.setBounds (node.getRight() + 7, y, 50, 20);
        y = node.getBottom() + 5;
    }
}

} // namespace morva
