#include "dormant/interface/workflow/WorkflowMenu.h"

#include "resources/Icons.h"

namespace morva
{

WorkflowMenu::WorkflowMenu()
{
    addRow ("Settings", Icon::settings, WorkflowAction::settings);
    addRow ("Save", Icon::save, WorkflowAction::save);
    addRow ("Load", Icon::folder, WorkflowAction::load);
    addRow ("Export", Icon::share, WorkflowAction::exportFile);
    addRow ("Information", Icon::information, WorkflowAction::information);
    addRow ("Help", Icon::help, WorkflowAction::help);

    addChildComponent (dot);
    setSize (190, 230);
}

void WorkflowMenu::addRow (const juce::String& label, int iconId, const char* action)
{
    auto* button = buttons.add (std::make_unique<WorkflowMenuButton> (label, getIconPath (iconId), Palette::textDim));
    button->onClick = [this, action] { sendActionMessage (action); };
    addAndMakeVisible (button);
}

void WorkflowMenu::resized()
{
    constexpr auto rowPitch = 30;

    for (int row = 0; row < buttons.size(); ++row)
        buttons[row]->setBounds (10, (row + 1) * rowPitch, 170, 20);

    dot.setBounds (30, 5 * rowPitch, 5, 5);
}

} // namespace morva
