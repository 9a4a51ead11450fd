#include "dormant/interface/workflow/WorkflowTabButton.h"

#include "dormant/interface/workflow/WorkflowTabbedComponent.h"
#include "resources/Fonts.h"
#include "resources/Icons.h"
#include "resources/Palette.h"

namespace morva
{
namespace
{

constexpr auto rightMargin = 17; // The strip that holds the current tab's pointer.
constexpr auto pointerWidth = 14;
constexpr auto iconSize = 40;
constexpr auto fontHeight = 14.0f;

juce::Path getStepIcon (const juce::String& name)
{
    constexpr std::pair<const char*, Icon::Id> steps[] = { { "preset", Icon::preset },
                                                           { "import file", Icon::importFile },
                                                           { "comply to preset", Icon::complyToPreset },
                                                           { "export file", Icon::exportFile },
                                                           { "analyse", Icon::analyse } };

    for (const auto& [stepName, icon] : steps)
        if (name.equalsIgnoreCase (stepName))
            return getIconPath (icon);

    return {};
}

} // namespace

WorkflowTabButton::WorkflowTabButton (const juce::String& name, juce::TabbedButtonBar& bar)
    : TabBarButton (name, bar),
      iconPath (getStepIcon (name))
{
}

void WorkflowTabButton::calculateAreas (juce::Rectangle<int>& extraArea, juce::Rectangle<int>& textArea) const
{
    textArea = getActiveArea();

    if (getExtraComponent() == nullptr)
        textArea.removeFromRight (rightMargin);
    else
        extraArea =
            textArea.removeFromRight (textArea.getWidth() / 5 * 3).withTrimmedRight (rightMargin).reduced (0, 1);
}

juce::Rectangle<int> WorkflowTabButton::getTextArea() const
{
    juce::Rectangle<int> extraArea, textArea;
    calculateAreas (extraArea, textArea);
    return textArea;
}

WorkflowTabbedComponent* WorkflowTabButton::getWorkflow() const
{
    return dynamic_cast<WorkflowTabbedComponent*> (owner.getParentComponent());
}

juce::Component* WorkflowTabButton::getTabContent() const
{
    const auto* workflow = getWorkflow();
    return workflow != nullptr ? workflow->getTabContentComponent (getIndex()) : nullptr;
}

bool WorkflowTabButton::isCurrentTab() const
{
    return getIndex() == owner.getCurrentTabIndex();
}

juce::Rectangle<int> WorkflowTabButton::getBody() const
{
    return getLocalBounds().withTrimmedRight (rightMargin);
}

int WorkflowTabButton::getBestTabLength (int)
{
    return owner.getHeight() / std::max (1, owner.getNumTabs());
}

void WorkflowTabButton::mouseDown (const juce::MouseEvent&)
{
    if (isEnabled() && getWorkflow() != nullptr)
        owner.setCurrentTabIndex (getIndex());
}

void WorkflowTabButton::resized()
{
    juce::Rectangle<int> extraArea, textArea;
    calculateAreas (extraArea, textArea);

    if (! extraArea.isEmpty())
        getExtraComponent()->setBounds (extraArea);

    const auto iconArea = juce::Rectangle<int> (iconSize, iconSize).withCentre (textArea.getCentre()).toFloat();
    iconPath.applyTransform (iconPath.getTransformToScaleToFit (iconArea.translated (0.0f, -fontHeight / 2.0f), true));
}

void WorkflowTabButton::paintButton (juce::Graphics& g, bool, bool)
{
    g.setColour (Palette::background);
    g.fillRect (getBody());
}

void WorkflowTabButton::paintOverChildren (juce::Graphics& g)
{
    g.setColour (isCurrentTab() ? Palette::text : Palette::muted);
    g.fillPath (iconPath);

    const auto captionArea = getTextArea().withY ((int) iconPath.getBounds().getBottom()).withHeight (16);
    g.setFont (openSansLight().withHeight (fontHeight));
    g.drawText (getName().toUpperCase(), captionArea, juce::Justification::centred, false);

    if (isCurrentTab())
        paintFrameAndPointer (g);

    if (! isEnabled())
    {
        g.setColour (Palette::disabledVeil.withAlpha (0.5f));
        g.fillRect (getBody());
    }
}

void WorkflowTabButton::paintFrameAndPointer (juce::Graphics& g) const
{
    g.setGradientFill (juce::ColourGradient::horizontal (Palette::background, Palette::currentTab, getLocalBounds()));

    juce::Path frame;
    frame.addRectangle (getBody());
    g.strokePath (frame, juce::PathStrokeType (7.0f));

    const auto strip = getLocalBounds().withLeft (getWidth() - pointerWidth).toFloat();
    juce::Path pointer;

    if (getTabContent() != nullptr)
        pointer.addTriangle (strip.getTopLeft(), { strip.getRight() - 1.0f, (float) (getHeight() / 2) },
                             strip.getBottomLeft());
    else
        pointer.addRectangle (strip);

    g.fillPath (pointer);
}

} // namespace morva
