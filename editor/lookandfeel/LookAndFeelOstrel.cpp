/*
 * Sets the shared colours and paints buttons, menus, combo boxes and tooltips. For a menu item or
 * a combo box, the JUCE callback paints the background and then calls a virtual method for the
 * content, so a derived look can replace the content alone and still draw with the same helpers.
 * One piece of state passes between paint calls: the text colour of a combo box, stored when the
 * box is painted and read when menu items are.
 */
#include "editor/lookandfeel/LookAndFeelOstrel.h"

#include "resources/Fonts.h"
#include "resources/Palette.h"

namespace morva
{
namespace
{

constexpr auto comboBoxCornerSize = 6.0f;

// Shared by the hover fill and the outline, so that the two coincide. A box 30 high has a frame of
// 20.
juce::Rectangle<float> getComboBoxFrame (juce::Rectangle<int> area)
{
    return area.toFloat().reduced (0.0f, 5.0f);
}

} // namespace

// Fetches the typeface once and keeps it, since getTypefaceForFont hands out the same one for each
// request.
LookAndFeelOstrel::LookAndFeelOstrel() : typeface (openSansRegular().getTypefacePtr())
{
    using Browser = juce::FileBrowserComponent;
    using FileList = juce::DirectoryContentsDisplayComponent;
    const auto none = juce::Colours::transparentBlack;

    // Has to come before the colours below: applying a scheme sets the standard colour IDs again
    // and would overwrite them.
    setColourScheme (getMidnightColourScheme());

    setColour (juce::PopupMenu::backgroundColourId, Palette::background.withMultipliedBrightness (1.2f));
    setColour (juce::PopupMenu::textColourId, Palette::textDim);

    setColour (juce::TextEditor::backgroundColourId, none);
    setColour (juce::TextEditor::textColourId, Palette::text);
    setColour (juce::TextEditor::outlineColourId, Palette::muted);

    setColour (Browser::currentPathBoxBackgroundColourId, Palette::muted);
    setColour (Browser::currentPathBoxTextColourId, Palette::text);
    setColour (Browser::filenameBoxBackgroundColourId, none);
    setColour (Browser::filenameBoxTextColourId, Palette::text);
    setColour (Browser::currentPathBoxArrowColourId, Palette::text);
    setColour (FileList::textColourId, Palette::textDim);
    setColour (FileList::highlightedTextColourId, Palette::text);
    setColour (FileList::highlightColourId, Palette::background);
    setColour (juce::TreeView::backgroundColourId, none);
    setColour (juce::ListBox::backgroundColourId, none);

    setColour (juce::SidePanel::titleTextColour, Palette::muted);
    setColour (juce::SidePanel::backgroundColour, Palette::background);
    setColour (juce::SidePanel::shadowBaseColour, Palette::shadow);
    setColour (juce::SidePanel::dismissButtonNormalColour, Palette::muted);
    setColour (juce::SidePanel::dismissButtonOverColour, Palette::muted);
    setColour (juce::SidePanel::dismissButtonDownColour, Palette::muted);
}

// Ignores the name and style of the font, so text that asks for bold gets this typeface too.
juce::Typeface::Ptr LookAndFeelOstrel::getTypefaceForFont (const juce::Font&)
{
    return typeface;
}

//==============================================================================
void LookAndFeelOstrel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                              bool highlighted, bool down)
{
    // The opacity is 0.1, or 0.05 for a disabled button.
    auto fill = Palette::neutral.withAlpha (0.1f).withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.5f);

    // Replaces the opacity instead of scaling it, and a press takes precedence over hovering.
    if (down || highlighted)
        fill = fill.withAlpha (down ? 0.4f : 0.3f);

    const auto bounds = button.getLocalBounds().toFloat();
    g.setColour (fill);
    g.fillRect (bounds);
    g.setColour (Palette::muted);

    if (button.isConnectedOnLeft() || button.isConnectedOnRight())
    {
        // Centred on the border, so that two neighbours make up one line between them.
        juce::Path border;
        border.addRectangle (bounds);
        g.strokePath (border, juce::PathStrokeType (1.0f));
    }
    else
    {
        // A lone button has no neighbour to supply the other half of the line, so the line lies
        // wholly inside the bounds.
        g.drawRect (bounds, 1.0f);
    }
}

void LookAndFeelOstrel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto text = button.getButtonText();
    const auto font = getTextButtonFont (button, button.getHeight());
    // Enlarges the two signs only for drawing; the indents below still follow the ordinary font.
    g.setFont (text == "-" || text == "+" ? font.withHeight (30.0f) : font);

    const auto colourId =
        button.getToggleState() ? juce::TextButton::textColourOnId : juce::TextButton::textColourOffId;
    g.setColour (button.findColour (colourId).withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.5f));

    const auto cornerSize = std::min (button.getWidth(), button.getHeight()) / 2;
    const auto widestIndent = juce::roundToInt (0.6f * font.getHeight());
    // A side joined to a neighbour gets the smaller indent. For a button of 80 by 24 with a font
    // 15 high, the corner size is 12 and the limit 9, so a free side is indented by 8 and a joined
    // one by 5.
    const auto indent = [&] (bool isConnected)
    { return std::min (widestIndent, 2 + cornerSize / (isConnected ? 4 : 2)); };

    const auto area = button.getLocalBounds()
                          .reduced (0, std::min (4, button.proportionOfHeight (0.3f)))
                          .withTrimmedLeft (indent (button.isConnectedOnLeft()))
                          .withTrimmedRight (indent (button.isConnectedOnRight()));

    if (area.getWidth() > 0)
        g.drawFittedText (text, area, juce::Justification::centred, 2);
}

//==============================================================================
// clang-format off
void LookAndFeelOstrel::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool, bool,
                                           bool isHighlighted, bool isTicked, bool, const juce::String& text,
                                           const juce::String&, const juce::Drawable*, const juce::Colour*)
// clang-format on
{
    // Highlighting makes the background fainter, from 0.4 to 0.1.
    g.setColour (Palette::muted.withAlpha (isHighlighted ? 0.1f : 0.4f));
    // The bottom row of pixels stays unfilled and separates the item from the next.
    g.fillRect (area.withTrimmedBottom (1));
    drawMenuItemContent (g, area, text, isTicked);
}

void LookAndFeelOstrel::drawMenuItemContent (juce::Graphics& g, juce::Rectangle<int> area, const juce::String& text,
                                             bool)
{
    const auto menuTextColour = findColour (juce::PopupMenu::textColourId);
    g.setColour (menuTextColour);
    // One pixel wider than the item, which puts the right-hand line of the frame outside the area.
    g.drawRect (area.withWidth (area.getWidth() + 1));

    // An item is not told which combo box it belongs to, so it takes the colour stored by
    // drawComboBoxContent. Until a box has been painted that way, the menu's own text colour is
    // used.
    g.setColour (comboTextColour.value_or (menuTextColour));
    drawMenuItemText (g, area, text);
}

void LookAndFeelOstrel::drawMenuItemText (juce::Graphics& g, juce::Rectangle<int> area, const juce::String& text)
{
    // Uses only the right edge and the height of the area. The text starts at x = 10 and y = 1
    // whatever the area's position, so the area must begin at the origin. An item 120 wide leaves
    // 110 for the text, and one narrower than 10 leaves none.
    g.drawFittedText (text, 10, 1, std::max (0, area.getRight() - 10), area.getHeight(), juce::Justification::left, 1);
}

//==============================================================================
void LookAndFeelOstrel::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int,
                                      juce::ComboBox& box)
{
    const juce::Rectangle<int> area (width, height);

    // Asks for the pointer's position while painting, so the highlight changes only when the box
    // is repainted. The first column and the first row of pixels count as outside.
    if (area.withTrimmedLeft (1).withTrimmedTop (1).contains (box.getMouseXYRelative()))
    {
        g.setColour (Palette::muted.withAlpha (0.5f));
        g.fillRoundedRectangle (getComboBoxFrame (area), comboBoxCornerSize);
    }

    drawComboBoxContent (g, area, box);
}

void LookAndFeelOstrel::drawComboBoxContent (juce::Graphics& g, juce::Rectangle<int> area, juce::ComboBox& box)
{
    // Stored for drawMenuItemContent. An override that leaves this out also leaves the menu with
    // the colour of an earlier box.
    comboTextColour = box.findColour (juce::ComboBox::textColourId);

    g.setColour (box.findColour (juce::ComboBox::outlineColourId));
    drawComboBoxOutline (g, area);

    // In a box of 120 by 30 the tip is at (100, 18), and the arms end at (93, 13) and (107, 13).
    const auto tip = juce::Point<int> (area.getWidth() - 20, area.getHeight() / 2 + 3).toFloat();
    g.setColour (box.findColour (juce::ComboBox::arrowColourId));
    drawChevron (g, tip.translated (-7.0f, -5.0f), tip, tip.translated (7.0f, -5.0f), 2.0f);
}

void LookAndFeelOstrel::drawComboBoxOutline (juce::Graphics& g, juce::Rectangle<int> area)
{
    g.drawRoundedRectangle (getComboBoxFrame (area), comboBoxCornerSize, 0.75f);
}

void LookAndFeelOstrel::drawChevron (juce::Graphics& g, juce::Point<float> left, juce::Point<float> tip,
                                     juce::Point<float> right, float thickness)
{
    // The path stays open, because closing it would add a line across the top.
    juce::Path chevron;
    chevron.startNewSubPath (left);
    chevron.lineTo (tip);
    chevron.lineTo (right);
    g.strokePath (chevron, juce::PathStrokeType (thickness));
}

juce::Font LookAndFeelOstrel::getComboBoxFont (juce::ComboBox&)
{
    return openSansRegular().withHeight (12.0f);
}

//==============================================================================
void LookAndFeelOstrel::drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height)
{
    const auto area = juce::Rectangle<int> (width, height).toFloat();

    g.setColour (findColour (juce::TooltipWindow::backgroundColourId));
    g.fillRect (area);
    g.setColour (findColour (juce::TooltipWindow::outlineColourId));
    g.drawRect (area.reduced (0.5f), 1.0f);

    juce::AttributedString styledText;
    styledText.setJustification (juce::Justification::centred);
    styledText.append (text, juce::Font (13.0f, juce::Font::bold), findColour (juce::TooltipWindow::textColourId));

    juce::TextLayout layout;
    // Wraps at 400 pixels into lines of similar length. The width and height come from the caller,
    // so this limit and the font above must suit the way the tooltip was measured, or the text may
    // not fit its window.
    layout.createLayoutWithBalancedLineLengths (styledText, 400.0f);
    layout.draw (g, area);
}

} // namespace morva
