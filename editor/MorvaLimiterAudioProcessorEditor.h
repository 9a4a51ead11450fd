#pragma once

#include "editor/ButtonRow.h"
#include "editor/DitherControls.h"
#include "editor/EditorLayout.h"
#include "editor/OpenGestures.h"
#include "editor/ReadOutPanel.h"
#include "editor/controls/LimiterControls.h"
#include "editor/controls/ThresholdSlider.h"
#include "editor/controls/Title.h"
#include "editor/lookandfeel/DefaultLookAndFeel.h"
#include "editor/overlays/BypassOverlay.h"
#include "editor/overlays/DialogueBox.h"
#include "editor/overlays/ErrorWindow.h"
#include "editor/overlays/FormatCompatibilityPopupMessage.h"
#include "editor/overlays/InformationWindow.h"
#include "visualisation/Visualization.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace morva
{

class MorvaLimiterAudioProcessor;

/** The plug-in's window: it places the controls, the history display and the read-outs, feeds them from the live
    limiter on a timer, and turns the buttons into requests to the processor.

    Message thread only.
*/
class MorvaLimiterAudioProcessorEditor final : public juce::AudioProcessorEditor,
                                               public juce::Timer,
                                               private juce::Button::Listener,
                                               private BlurBackgroundComponent::Listener,
                                               private ThresholdSlider::Listener
{
public:
    explicit MorvaLimiterAudioProcessorEditor (MorvaLimiterAudioProcessor&);
    ~MorvaLimiterAudioProcessorEditor() override;

    /** For the processor's timer, which shows the automatic release time and the make-up gain there. */
    LimiterControls& getLimiterControls() { return controls; }

    /** The size to keep in the project and to open at next time. An overlay that needs more room enlarges the
        editor only while it is open, so this is the size from before the first overlay opened.
    */
    juce::Rectangle<int> getLastingBounds() const { return boundsUnderOverlays.value_or (getLocalBounds()); }

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;

    /** One refresh: 20 times a second when expanded, 10 times when collapsed. */
    void timerCallback() override;

private:
    void setUpControls();
    void setUpThresholdSlider();
    void setUpOverlays();
    std::array<BlurBackgroundComponent*, 4> getOverlays();

    void applyLayout (const EditorLayout&);
    void applyRefreshRate (bool isExpanded);
    void resizeTo (juce::Rectangle<int> size) { setSize (size.getWidth(), size.getHeight()); }
    void storeSize();

    void refresh();
    void showError (const juce::String& message);
    void updateTruePeakCaption();
    void updateFormatNotice();

    void buttonClicked (juce::Button*) override;
    void toggleBypass();
    void toggleExpanded();
    void toggleFormatNotice();
    void logReleaseCurve (const juce::String& eventName);

    void blurBackgroundVisibilityChanged (BlurBackgroundComponent& window, bool isShowing) override;
    void thresholdSliderValueChanged (ThresholdSlider*) override;
    void updateThresholdLine();

    MorvaLimiterAudioProcessor& limiterProcessor;
    DefaultLookAndFeel defaultLookAndFeel;
    OpenGestures openGestures;

    Visualization visualization;
    ReadOutPanel readOuts;
    ThresholdSlider thresholdSlider;
    juce::AudioProcessorValueTreeState::SliderAttachment thresholdAttachment;
    LimiterControls controls;
    Title title;
    ButtonRow buttons;
    DitherControls ditherControls;

    FormatCompatibilityPopupMessage formatNotice;
    InformationWindow informationWindow;
    ErrorWindow errorWindow;
    DialogueBox dialogueBox;
    BypassOverlay bypassOverlay;
    juce::TooltipWindow tooltipWindow;
    std::optional<juce::Rectangle<int>> boundsUnderOverlays;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MorvaLimiterAudioProcessorEditor)
};

} // namespace morva
