/*
 * Runs the limiter's window: it lays out the children, polls the processor on a timer and passes
 * clicks back to it. A change of size goes through resized(), which snaps it and then applies the
 * layout, and that also sets the timer's rate. An opening overlay may enlarge the editor, so the
 * size from before is kept in boundsUnderOverlays and is the one stored in the processor. The
 * emphasis flag lives in the processor; the read-outs hold a copy, to which the history display
 * returns when the pointer leaves a gain knob.
 */
#include "editor/MorvaLimiterAudioProcessorEditor.h"

#include "analytics/UsageEvents.h"
#include "engine/processor/MorvaLimiterAudioProcessor.h"
#include "formats/BuildSettings.h"
#include "resources/Palette.h"

namespace morva
{
namespace
{

struct RefreshRate
{
    int intervalMs;
    int mainHoldTicks;
};

// Both rates hold a peak for about a second: 18 ticks of 50 ms make 900 ms, and 10 ticks of 100 ms
// make 1000 ms.
constexpr RefreshRate expandedRate { 50, 18 }, collapsedRate { 100, 10 };
constexpr int tooltipDelayMs = 200;

} // namespace

// Members are built in the order of their declaration: the threshold slider needs the
// visualization's converter, and the attachment needs the slider. As openGestures is built before
// the attachment and the controls, it outlives them on destruction.
MorvaLimiterAudioProcessorEditor::MorvaLimiterAudioProcessorEditor (MorvaLimiterAudioProcessor& owner)
    : AudioProcessorEditor (owner),
      limiterProcessor (owner),
      openGestures (owner),
      visualization (owner),
      thresholdSlider (visualization.getConverter()),
      thresholdAttachment (owner.getValueTreeState(), ParameterId::threshold, *thresholdSlider.getLufsSlider()),
      controls (owner),
      buttons (*this, juce::AudioProcessor::getWrapperTypeDescription (owner.host.wrapperType)),
      ditherControls (owner),
      formatNotice (owner.host),
      informationWindow (BuildSettings::newerVersion, BuildSettings::downloadAddress),
      tooltipWindow (this, tooltipDelayMs)
{
    setOpaque (true);
    setWantsKeyboardFocus (true);
    setLookAndFeel (&defaultLookAndFeel.get());

    setUpControls();
    setUpThresholdSlider();
    setUpOverlays();

    // Children and listeners are in place by now, so the layout that this triggers can reach them.
    // That layout also starts the timer.
    setSize (limiterProcessor.windowWidth, limiterProcessor.windowHeight);
    setResizable (true, true);
    setResizeLimits (ViewSettings::minWindowWidth, ViewSettings::minWindowHeight, ViewSettings::maxWindowSize,
                     ViewSettings::maxWindowSize);

    // Comes after setResizable (true, true), which would otherwise undo the fixed size that an
    // open overlay asks for.
    if (limiterProcessor.isBypassRequested())
        bypassOverlay.show();
}

MorvaLimiterAudioProcessorEditor::~MorvaLimiterAudioProcessorEditor()
{
    stopTimer();
    storeSize();
    // The look-and-feel is a member and is destroyed before the component base class, which must
    // not be left pointing at it.
    setLookAndFeel (nullptr);
    logReleaseCurve ("Curve Used");
}

void MorvaLimiterAudioProcessorEditor::setUpControls()
{
    // From the back to the front.
    for (auto* child : std::initializer_list<juce::Component*> { &visualization, &readOuts, &thresholdSlider, &title,
                                                                 &buttons, &controls })
        addAndMakeVisible (child);

    // Nested components are included, so that mouseEnter() hears of the knobs inside. A press on
    // them also closes the format notice.
    controls.addMouseListener (this, true);
    controls.getCurveBox().onChange = [this] { logReleaseCurve ("Curve Selected"); };

    readOuts.getCaptionSwitch().addListener (this);
    readOuts.getCaptionSwitch().addMouseListener (this, false);

    updateTruePeakCaption();
    updateFormatNotice();
}

void MorvaLimiterAudioProcessorEditor::setUpThresholdSlider()
{
    thresholdSlider.getMinMaxSlider()->setColour (juce::Slider::thumbColourId, Palette::threshold);
    thresholdSlider.addListener (this);
    // The attachment gave the slider the parameter's value before this listener was added, so the
    // line has to be brought up to date by hand once.
    updateThresholdLine();
}

void MorvaLimiterAudioProcessorEditor::setUpOverlays()
{
    addChildComponent (formatNotice);

    for (auto* overlay : getOverlays())
    {
        overlay->addListener (this);
        addChildComponent (overlay);
    }
}

// Setting up, resizing and the check for the last open overlay all go through this list, so an
// overlay that is missing from it gets no listener, no bounds and no say in when the lasting size
// is released. The overlays are also added in this order, later ones in front.
std::array<BlurBackgroundComponent*, 4> MorvaLimiterAudioProcessorEditor::getOverlays()
{
    return { &informationWindow, &errorWindow, &dialogueBox, &bypassOverlay };
}

//==============================================================================
void MorvaLimiterAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.setGradientFill (juce::ColourGradient::vertical (Palette::backgroundDark, Palette::background, getLocalBounds()));
    g.fillAll();
}

void MorvaLimiterAudioProcessorEditor::resized()
{
    // A size of 300 by 600 snaps to 278 by 600. resizeTo() then leads back here, where the sizes
    // agree and the layout is applied.
    const EditorLayout layout (getWidth(), getHeight());

    // Snapping comes back here with a size that stays.
    if (layout.editor != getLocalBounds())
        resizeTo (layout.editor);
    else
        limiterProcessor.runReportingExceptions ([&] { applyLayout (layout); });
}

void MorvaLimiterAudioProcessorEditor::applyLayout (const EditorLayout& layout)
{
    const auto isExpanded = layout.isExpanded();
    const auto lasting = getLastingBounds();

    // Taken from the lasting size and not the present one: a collapsed editor that an overlay has
    // enlarged still counts as collapsed for the processor.
    limiterProcessor.isViewExpanded = EditorLayout (lasting.getWidth(), lasting.getHeight()).isExpanded();
    applyRefreshRate (isExpanded);
    buttons.setExpanded (isExpanded);
    visualization.setVisible (isExpanded);
    thresholdSlider.setVisible (isExpanded);
    controls.setNarrowLayout (layout.mode == EditorLayout::Mode::narrow);

    title.setBounds (layout.title);
    buttons.setBounds (layout.buttonRow);
    // Needs the row's new bounds, since the slot is given in this component's coordinates.
    ditherControls.iconButton.setBounds (buttons.getFreeSlot());
    formatNotice.setBounds (layout.formatNotice);
    readOuts.setBounds (layout.readOutPanel);
    visualization.setBounds (layout.visualization);
    thresholdSlider.setBounds (layout.thresholdSlider);
    controls.setBounds (layout.controlPanel);

    // Not every host respects that an editor with an open overlay cannot be resized.
    for (auto* overlay : getOverlays())
        if (overlay->isVisible())
            overlay->setBounds (layout.editor);
}

void MorvaLimiterAudioProcessorEditor::applyRefreshRate (bool isExpanded)
{
    const auto rate = isExpanded ? expandedRate : collapsedRate;

    readOuts.setMainHoldTicks (rate.mainHoldTicks);
    visualization.setMeterInterval (rate.intervalMs);

    // Starting a running timer begins its interval anew, so a steady drag of the window's corner
    // would hold off the refreshes. A stopped timer reports 0 and is therefore started here.
    if (getTimerInterval() != rate.intervalMs)
        startTimer (rate.intervalMs);
}

void MorvaLimiterAudioProcessorEditor::storeSize()
{
    limiterProcessor.windowWidth = getLastingBounds().getWidth();
    limiterProcessor.windowHeight = getLastingBounds().getHeight();
}

//==============================================================================
void MorvaLimiterAudioProcessorEditor::timerCallback()
{
    limiterProcessor.runReportingExceptions ([this] { refresh(); });
}

void MorvaLimiterAudioProcessorEditor::refresh()
{
    // Before the limiter, since a failure to make one leaves none.
    if (const auto error = limiterProcessor.getLastError(); error.hasError)
    {
        showError (error.message);
        return;
    }

    // Held for the whole tick, since the audio thread may replace the limiter at any moment.
    const auto limiter = limiterProcessor.getLimiter();

    if (limiter == nullptr)
        return;

    // A restored state may have changed the emphasis under an open editor.
    if (readOuts.isEmphasisOnOutput() != limiterProcessor.isEmphasisOnTruePeakOutput)
        updateTruePeakCaption();

    visualization.update();

    // While bypassed, the read-outs get default levels instead of the limiter's, but the history
    // display has been updated all the same.
    if (limiterProcessor.isBypassed())
        readOuts.show ({});
    else
        readOuts.show ({ limiter->getTruePeakLevel(), limiter->getTruePeakOutputLevel(), limiter->getGainReduction() });
}

// refresh() calls this on each tick while the error lasts, so the text is renewed every time but
// the window is shown only if it is hidden.
void MorvaLimiterAudioProcessorEditor::showError (const juce::String& message)
{
    errorWindow.setErrorText (message);

    if (! errorWindow.isVisible())
        return errorWindow.show();

    // A host that resizes all the same, or a covered button that still has the keyboard focus, may have left the
    // window too small to read. It takes its room back, without the new picture of itself that showing it again takes.
    if (const auto room = EditorLayout::makeRoom (getLocalBounds(), errorWindow.getRequiredSize());
        room != getLocalBounds())
        resizeTo (room);
}

void MorvaLimiterAudioProcessorEditor::updateTruePeakCaption()
{
    readOuts.setEmphasisOnOutput (limiterProcessor.isEmphasisOnTruePeakOutput);
    visualization.setEmphasisOnOutput (readOuts.isEmphasisOnOutput());
}

void MorvaLimiterAudioProcessorEditor::updateFormatNotice()
{
    buttons.setFormatNotice (! limiterProcessor.host.isRemeteringSupported(),
                             limiterProcessor.hasCompatibilityMessageBeenShown);
}

//==============================================================================
void MorvaLimiterAudioProcessorEditor::mouseEnter (const juce::MouseEvent& event)
{
    // A gain knob under the pointer brings the signal that it changes to the fore.
    if (controls.isInputKnob (event.eventComponent))
        visualization.setEmphasisOnOutput (false);
    else if (controls.isOutputKnob (event.eventComponent))
        visualization.setEmphasisOnOutput (true);
}

void MorvaLimiterAudioProcessorEditor::mouseExit (const juce::MouseEvent&)
{
    visualization.setEmphasisOnOutput (readOuts.isEmphasisOnOutput());
}

void MorvaLimiterAudioProcessorEditor::mouseDown (const juce::MouseEvent&)
{
    formatNotice.setVisible (false);
}

void MorvaLimiterAudioProcessorEditor::buttonClicked (juce::Button* button)
{
    // Stays empty for the format notice and the caption switch, whose clicks are logged without a
    // name.
    juce::String eventName;

    if (button == &buttons.resetButton)
    {
        limiterProcessor.createLimiter();
        eventName = "Reset Clicked";
    }
    else if (button == &buttons.bypassButton)
    {
        toggleBypass();
        eventName = "Bypass Clicked";
    }
    else if (button == &buttons.infoButton)
    {
        informationWindow.show();
        eventName = "Info Clicked";
    }
    else if (button == &buttons.expandButton)
    {
        toggleExpanded();
        eventName = "Expand / Collapse Clicked";
    }
    else if (button == &buttons.formatNoticeButton)
    {
        toggleFormatNotice();
    }
    else if (button == &readOuts.getCaptionSwitch())
    {
        limiterProcessor.isEmphasisOnTruePeakOutput = button->getToggleState();
        updateTruePeakCaption();
    }

    logAnalyticsEvent (eventName, AnalyticsEventCategory::user);
}

void MorvaLimiterAudioProcessorEditor::toggleBypass()
{
    // The overlay keeps the pointer off the button, but not the return key.
    if (bypassOverlay.isVisible())
    {
        // Hiding leads to blurBackgroundVisibilityChanged(), which ends the bypass and restores
        // the size.
        bypassOverlay.hide();
        return;
    }

    limiterProcessor.setBypassed (true);
    bypassOverlay.show();
}

void MorvaLimiterAudioProcessorEditor::toggleExpanded()
{
    const auto wasExpanded = EditorLayout (getWidth(), getHeight()).isExpanded();
    setResizable (! wasExpanded, ! wasExpanded);

    if (wasExpanded)
    {
        // Has to come before shrinking, or the collapsed size would be stored and the next
        // expansion would fall back to 800 by 600.
        storeSize();
        setSize (EditorLayout::collapsedWidth, EditorLayout::collapsedHeight);
        return;
    }

    // An editor that was closed while collapsed has stored the collapsed size.
    if (const EditorLayout stored (limiterProcessor.windowWidth, limiterProcessor.windowHeight); stored.isExpanded())
        resizeTo (stored.editor);
    else
        setSize (EditorLayout::defaultWidth, EditorLayout::defaultHeight);
}

void MorvaLimiterAudioProcessorEditor::toggleFormatNotice()
{
    formatNotice.setVisible (! formatNotice.isVisible());
    limiterProcessor.hasCompatibilityMessageBeenShown = true;
    updateFormatNotice();
}

void MorvaLimiterAudioProcessorEditor::logReleaseCurve (const juce::String& eventName)
{
    logAnalyticsEvent (eventName, controls.getCurveBox().getText(), AnalyticsEventCategory::user);
}

void MorvaLimiterAudioProcessorEditor::blurBackgroundVisibilityChanged (BlurBackgroundComponent& window, bool isShowing)
{
    if (isShowing)
    {
        // Otherwise the button's tooltip would be frozen into the picture behind the window.
        tooltipWindow.hideTip();

        // A window that is shown again while visible keeps its first saved size, or it would later
        // return to the enlarged one.
        if (! window.isVisible())
            window.setSavedSize (getWidth(), getHeight());

        // Only the first of several open overlays sets this. It has to happen before resizeTo(),
        // whose layout reads getLastingBounds().
        if (! boundsUnderOverlays.has_value())
            boundsUnderOverlays = getLocalBounds();

        resizeTo (EditorLayout::makeRoom (getLocalBounds(), window.getRequiredSize()));
        setResizable (false, false);
        return;
    }

    const auto overlays = getOverlays();

    if (std::none_of (overlays.begin(), overlays.end(), [] (auto* overlay) { return overlay->isVisible(); }))
        boundsUnderOverlays.reset();

    setResizable (true, true);
    // Each window has its own saved size, so closing one of two goes back to the size at which
    // that one opened, which may still be enlarged for the other.
    resizeTo (window.getSavedSize());

    // The bypass ends with its overlay, whichever way that was closed.
    if (&window == &bypassOverlay)
        limiterProcessor.setBypassed (false);
}

void MorvaLimiterAudioProcessorEditor::thresholdSliderValueChanged (ThresholdSlider*)
{
    // Shift takes the pre-gain along only while the user holds the handle. A threshold from the host's automation or
    // from a restored state arrives alone, whatever keys JUCE last saw down, so that no other parameter is rewritten.
    if (juce::ModifierKeys::currentModifiers.isShiftDown() && thresholdSlider.getMinMaxSlider()->isMouseButtonDown())
        controls.offsetPreGain (thresholdSlider.getThresholdValue() - visualization.getThresholdValue());

    // The display holds the old threshold until here, which makes the difference above the size of
    // the move: from -10 to -12 gives -2. The line has to follow without shift too, or the next
    // move with shift would be measured from a stale value.
    updateThresholdLine();
}

void MorvaLimiterAudioProcessorEditor::updateThresholdLine()
{
    visualization.setThresholdValue (thresholdSlider.getThresholdValue());
    visualization.updateThresholdLine();
}

} // namespace morva
