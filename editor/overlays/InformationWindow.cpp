/*
 * Lays out labels, buttons, a licence box and a download link on a panel of fixed size, centred
 * over the dimmed parent. The constructor fills in everything but the licence text and decides by
 * version number whether the link is visible. show() folds the licence box away before the base
 * class opens the window, and showLicences() fills and reveals it. resized() places the children
 * relative to the panel's corner, so they move with it.
 */
#include "editor/overlays/InformationWindow.h"

#include "formats/BuildSettings.h"
#include "resources/Licences.h"
#include "resources/Palette.h"

#include <algorithm>

namespace morva
{
namespace
{

constexpr int panelWidth = 450, panelHeight = 360;
// 100 more than the panel's height, which leaves at least 50 pixels of dimmed parent above and
// below it.
constexpr int leastHeight = 460;
constexpr float panelAlpha = 0.9f;

juce::String stripProductWord (const juce::String& variantId)
{
    return variantId.replace ("Morva", "");
}

juce::String splitCamelCase (const juce::String& text)
{
    juce::String words;

    for (const auto character : text)
    {
        // The first character gets no space because words is still empty. "LimiterPro" becomes
        // "Limiter Pro", while capitals in a row are split too: "HD" becomes "H D".
        if (words.isNotEmpty() && juce::CharacterFunctions::isUpperCase (character))
            words += ' ';

        words += character;
    }

    return words;
}

/** Compares number by number, so that 2.0.10 comes after 2.0.3. A missing number counts as zero. */
bool isLaterVersion (const juce::String& candidate, const juce::String& current)
{
    const auto a = juce::StringArray::fromTokens (candidate, ".", {});
    const auto b = juce::StringArray::fromTokens (current, ".", {});

    // Runs to the end of the longer list: a StringArray returns an empty string past its end,
    // which reads as 0, so "2.1" equals "2.1.0". The first difference decides: "2.1.0" against
    // "2.0.3" is settled by 1 against 0. An empty candidate counts as zeros and is not later.
    for (int i = 0; i < std::max (a.size(), b.size()); ++i)
        if (a[i].getIntValue() != b[i].getIntValue())
            return a[i].getIntValue() > b[i].getIntValue();

    return false;
}

void setUpLabel (juce::Label& label, const juce::String& text, const juce::Font& font,
                 juce::Justification justification)
{
    label.setText (text, juce::dontSendNotification);
    label.setFont (font);
    label.setJustificationType (justification);
}

} // namespace

InformationWindow::InformationWindow (const juce::String& newerVersion, const juce::String& downloadAddress)
    : updateLink ("Version " + newerVersion + " is available, click here to download", juce::URL (downloadAddress))
{
    setName ("InformationWindow");
    setRequiredSize (panelWidth, leastHeight);

    setUpLabels();
    setUpLicenceBox();

    okButton.setButtonText ("OK");
    okButton.onClick = [this] { hide(); };

    licenceButton.setButtonText ("Licences");
    licenceButton.setColour (juce::TextButton::textColourOffId, Palette::muted);
    licenceButton.onClick = [this] { showLicences(); };

    for (auto* child : std::initializer_list<juce::Component*> { &okButton, &creditLabel, &titleLabel, &licenceButton,
                                                                 &logo, &noticeLabel, &versionLabel })
        addAndMakeVisible (child);

    // addChildComponent() leaves the link hidden, so it appears only if the version check below
    // says so.
    addChildComponent (updateLink);
    updateLink.setVisible (isLaterVersion (newerVersion, BuildSettings::versionText));

    // Added last to lie in front of the credit, the licence button and the notice, which it
    // overlaps when open.
    addChildComponent (licenceBox);
}

void InformationWindow::setUpLabels()
{
    const auto bodyFont = juce::Font (15.0f).withTypefaceStyle ("Regular");
    const auto version =
        splitCamelCase (stripProductWord (BuildSettings::variantId)) + " " + BuildSettings::versionText;

    setUpLabel (titleLabel, "MORVA", juce::Font (32.0f).withTypefaceStyle ("Bold"), juce::Justification::centredLeft);
    setUpLabel (versionLabel, version, bodyFont, juce::Justification::centredLeft);
    setUpLabel (creditLabel, getThirdPartyCredit(), bodyFont, juce::Justification::topLeft);
    // The text holds a character outside ASCII, so CharPointer_UTF8 has to tell juce::String how
    // to read the bytes.
    setUpLabel (noticeLabel, juce::CharPointer_UTF8 ("Morva Limiter 2 \xc2\xa9 Corvel Audio\nAll rights reserved"),
                bodyFont, juce::Justification::centred);

    titleLabel.setColour (juce::Label::textColourId, juce::Colours::white);
    creditLabel.setColour (juce::Label::textColourId, Palette::muted);
    noticeLabel.setColour (juce::Label::textColourId, Palette::muted);
}

void InformationWindow::setUpLicenceBox()
{
    licenceBox.setMultiLine (true);
    licenceBox.setReadOnly (true);
    licenceBox.setCaretVisible (false);
    licenceBox.setColour (juce::TextEditor::backgroundColourId, Palette::shadow);
    licenceBox.setColour (juce::TextEditor::textColourId, Palette::muted);
}

void InformationWindow::show()
{
    // Done before the base class makes the window visible, so that an earlier reading doesn't
    // flash up.
    licenceBox.setVisible (false);
    BlurBackgroundComponent::show();
}

void InformationWindow::showLicences()
{
    // Laying out this much text takes a moment, so it waits until somebody asks.
    licenceBox.setText (getThirdPartyLicences(), false);
    // Starts the reader at the first line, even if the box was scrolled when it was last open.
    licenceBox.moveCaretToTop (false);
    licenceBox.setVisible (true);
}

juce::Rectangle<int> InformationWindow::getPanelBounds() const
{
    return getLocalBounds().withSizeKeepingCentre (panelWidth, panelHeight);
}

void InformationWindow::paint (juce::Graphics& g)
{
    paintBlurredBackground (g);
    paintPanel (g, getPanelBounds().toFloat(), panelAlpha);
}

void InformationWindow::resized()
{
    // The base class takes a new picture of the parent for the new size.
    BlurBackgroundComponent::resized();

    const auto origin = getPanelBounds().getPosition();

    // Positions are given within the panel: in a window of 450 by 460 the origin is (0, 50), so
    // the OK button at 265 lands at 315.
    const auto place = [origin] (juce::Component& child, juce::Rectangle<int> boundsInPanel)
    { child.setBounds (boundsInPanel + origin); };

    place (logo, { 50, 25, 220, 40 });
    place (titleLabel, { 290, 20, 120, 40 });
    place (versionLabel, { 290, 45, 150, 24 });
    place (updateLink, { 50, 80, 371, 24 });
    // Moves down by 25 if the link is there. Even then the box ends at 255, clear of the OK button
    // at 265.
    place (licenceBox, { 10, updateLink.isVisible() ? 155 : 130, 430, 100 });
    place (creditLabel, { 50, 166, 300, 35 });
    place (licenceButton, { 270, 166, 120, 24 });
    place (noticeLabel, { 0, 200, panelWidth, 63 });
    place (okButton, { 150, 265, 150, 24 });
}

} // namespace morva
