#pragma once

#include "editor/controls/Title.h"
#include "editor/overlays/BlurBackgroundComponent.h"

namespace morva
{

/** The About window: title, version, credits with their licences, and a link to a newer release if one is known.

    Message thread only.
*/
class InformationWindow final : public BlurBackgroundComponent
{
public:
    /** The link is offered if newerVersion ("2.1.0", or empty) is later than this build's version. */
    InformationWindow (const juce::String& newerVersion, const juce::String& downloadAddress);

    /** Always opens with the licences folded away. */
    void show() override;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void setUpLabels();
    void setUpLicenceBox();
    void showLicences();
    juce::Rectangle<int> getPanelBounds() const;

    juce::TextButton okButton { "okButton" }, licenceButton { "licenceButton" };
    juce::Label creditLabel { "creditLabel" }, titleLabel { "informationLabel" };
    juce::Label noticeLabel { "noticeLabel" }, versionLabel { "versionLabel" };
    Title logo;
    juce::HyperlinkButton updateLink;
    juce::TextEditor licenceBox { "licenceBox" };
};

} // namespace morva
