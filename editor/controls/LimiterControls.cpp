/*
 * Connects six knobs, a curve box and two mode switches to the processor's parameters. A knob and
 * its pop-out bar are attached to the same parameter, so a drag on the knob reaches the bar
 * through that parameter. A timer compares the two switches with the modes last applied, and on a
 * change decides which knob of a shared place takes the mouse. Values that the limiter chooses are
 * shown silently, so they never reach the parameters, and a return to manual mode reads the
 * parameter again.
 */
#include "editor/controls/LimiterControls.h"

#include "engine/processor/MorvaLimiterAudioProcessor.h"
#include "engine/processor/Parameters.h"
#include "resources/Palette.h"

namespace morva
{
namespace
{

constexpr auto modeCheckIntervalMs = 50;
constexpr auto manualReleaseId = "ReleaseSlider";
constexpr auto millisecondsPerSecond = 1000.0;

/** Reads both of the forms that the knob shows: "250ms" and "1.5s". A bare number is in milliseconds. */
double parseReleaseTimeText (const juce::String& text)
{
    // What is left after the number is the unit: "1.5s" leaves "s" and gives 1500, while "250ms"
    // leaves "ms" and stays 250.
    const auto unit = text.trimCharactersAtStart (" +-.,0123456789");
    return text.getDoubleValue() * (unit.startsWithIgnoreCase ("s") ? millisecondsPerSecond : 1.0);
}

void setCursor (juce::Component& component, juce::MouseCursor::StandardCursorType cursor)
{
    component.setMouseCursor (cursor);
    // Without this, the new cursor would appear only once the mouse moves.
    juce::Desktop::getInstance().getMainMouseSource().forceMouseCursorUpdate();
}

} // namespace

// The ID must exist in the state, since the parameter is dereferenced at once. The attachment is
// declared last, so it is built when the knob exists and is gone before the knob is destroyed.
LimiterControls::Control::Control (State& state, const juce::String& parameterID, juce::Colour textColour)
    : parameter (*state.getParameter (parameterID)),
      popOut (state, parameterID),
      attachment (state, parameterID, knob)
{
    knob.setName (parameterID);
    knob.setColour (juce::Slider::textBoxTextColourId, textColour);
    knob.setColour (juce::Slider::textBoxOutlineColourId, juce::Colours::transparentBlack);
    setHandOperated (true);

    popOut.setName (parameterID);
    setPopOutColour (textColour);
}

void LimiterControls::Control::setPopOutScale (juce::NormalisableRange<double> range, const juce::String& unit,
                                               std::optional<float> midPoint)
{
    // The range goes first, because setting it would discard a skew that was set before. Without a
    // mid point, the skew of the given range stays.
    popOut.setRange (std::move (range));
    popOut.setSuffix (unit);

    if (midPoint.has_value())
        popOut.setSkewMidPoint (*midPoint);
}

void LimiterControls::Control::setPopOutColour (juce::Colour colour)
{
    popOut.setColours (juce::Slider::trackColourId, colour);
    popOut.setColours (juce::Slider::backgroundColourId, colour);
}

void LimiterControls::Control::setHandOperated (bool isHandOperated)
{
    knob.setTextBoxStyle (isHandOperated ? juce::Slider::TextBoxBelow : juce::Slider::NoTextBox, false, 38, 17);
    knob.setInterceptsMouseClicks (isHandOperated, isHandOperated);
}

void LimiterControls::Control::show (double value)
{
    // Both are set silently: a notification would make the attachment write the shown value into
    // the parameter.
    knob.setValue (value, juce::dontSendNotification);
    popOut.showValue (value);
}

void LimiterControls::Control::showParameterValue()
{
    // The parameter stores its value as 0 to 1, so it is converted to the knob's units first. This
    // is needed after show, which leaves the parameter unchanged, so that no update from the
    // attachment would correct the knob.
    show (parameter.convertFrom0to1 (parameter.getValue()));
}

//==============================================================================
LimiterControls::LimiterControls (MorvaLimiterAudioProcessor& processor)
    : preGain (processor.getValueTreeState(), ParameterId::preGain, Palette::truePeak),
      threshold (processor.getValueTreeState(), ParameterId::threshold, Palette::threshold),
      postGain (processor.getValueTreeState(), ParameterId::postGain, Palette::output),
      maxTarget (processor.getValueTreeState(), ParameterId::maxTarget, Palette::output),
      release (processor.getValueTreeState(), ParameterId::releaseTime, Palette::release),
      reactivity (processor.getValueTreeState(), ParameterId::reactivity, Palette::release),
      releaseModeAttachment (processor.getValueTreeState(), ParameterId::autoRelease, releaseModeSwitch),
      postGainModeAttachment (processor.getValueTreeState(), ParameterId::maximizer, postGainModeSwitch)
{
    for (auto* control : getControls())
    {
        control->knob.setLookAndFeel (&lookAndFeel);
        // With false, presses in the knob's own text box aren't reported here, so editing the text
        // doesn't open the pop-out.
        control->knob.addMouseListener (this, false);
        addAndMakeVisible (control->knob);
        addChildComponent (control->popOut);
    }

    curveBox.setLookAndFeel (&lookAndFeel);
    // The item IDs start at 1, because a combo box uses 0 for no selection.
    curveBox.addItemList (processor.releaseCurveNames, 1);
    curveAttachment.emplace (processor.getValueTreeState(), ParameterId::releaseCurve, curveBox);
    addAndMakeVisible (curveBox);

    // The knobs are already children of the panel by now, which the calls to toBehind need: they
    // order siblings only.
    setUpGainControls();
    setUpReleaseControls();
    setUpCaptions();
    setUpSwitches();

    // Both modes are applied directly, whatever they are. The remembered states start as false, so
    // the timer would see no change for a switch that is off, and the knobs hidden in manual mode
    // would stay visible.
    applyReleaseMode (releaseModeSwitch.getToggleState());
    applyPostGainMode (postGainModeSwitch.getToggleState());
    startTimer (modeCheckIntervalMs);
}

std::array<LimiterControls::Control*, 6> LimiterControls::getControls()
{
    // Points at members, so the array is valid for as long as the panel. Setup, layout and mouse
    // handling loop over it, and a control left out would get no pop-out.
    return { &preGain, &threshold, &postGain, &maxTarget, &release, &reactivity };
}

void LimiterControls::setUpGainControls()
{
    preGain.setPopOutScale ({ -20.0, 20.0, 0.1 }, "dB");
    preGain.setPopOutColour (Palette::truePeak.withAlpha (0.8f));

    threshold.knob.setComponentID (KnobId::threshold);
    threshold.knob.setColour (juce::Slider::trackColourId, Palette::threshold);
    // With -6 in the middle, the upper half of the bar covers 6 dB and the lower half the other
    // 54.
    threshold.setPopOutScale ({ -60.0, 0.0, 0.1 }, "dBFS", -6.0f);
    threshold.setPopOutColour (Palette::threshold.withAlpha (0.8f));

    postGain.knob.setComponentID (KnobId::postGain);
    postGain.setPopOutScale ({ -20.0, 20.0, 0.1 }, "dB");

    maxTarget.knob.setComponentID ("MaxTargetSlider");
    maxTarget.knob.setColour (juce::Slider::trackColourId, Palette::output);
    maxTarget.setPopOutScale ({ -30.0, 0.0, 0.1 }, "dBFS", -6.0f);
}

void LimiterControls::setUpReleaseControls()
{
    release.knob.setTooltip ("Release Time");
    // These replace the functions that the attachment installed when the control was built. The
    // pop-out keeps its plain number and "ms", even where the knob changes to seconds.
    release.knob.textFromValueFunction = formatReleaseTimeText;
    release.knob.valueFromTextFunction = parseReleaseTimeText;
    // Assigning a text function doesn't refresh the text that is already there.
    release.knob.updateText();
    release.popOut.setComponentID ("ReleasePopOutSlider");
    release.setPopOutScale ({ 1.0, 5000.0, 1.0 }, "ms", 500.0f);

    reactivity.knob.setComponentID ("AutoReleaseSlider");
    reactivity.knob.setTooltip ("Auto Release Reactivity");
    reactivity.knob.setColour (juce::Slider::trackColourId, Palette::release.withAlpha (0.4f));
    reactivity.knob.textFromValueFunction = formatReactivityText;
    reactivity.knob.updateText();
    // The release knob has to be in front: in automatic mode it shows the time, and lets the mouse
    // through to this one.
    reactivity.knob.toBehind (&release.knob);
    reactivity.popOut.setComponentID ("AutoReleasePopOutSlider");
    reactivity.setPopOutScale ({ 0.01, 10.0, 0.01 }, {}, 2.0f);
}

void LimiterControls::setUpSwitches()
{
    const auto setUp = [this] (ToggleSwitch& modeSwitch, juce::Colour colour, const juce::String& tooltip)
    {
        // The first text is for the on state, which stands for automatic release on one switch and
        // for the maximizer on the other.
        modeSwitch.setTexts ("Auto", "Manual");
        modeSwitch.setColours (colour, Palette::text, colour);
        modeSwitch.setTooltip (tooltip);
        addAndMakeVisible (modeSwitch);
    };

    setUp (releaseModeSwitch, Palette::release, "Switch between manual or auto release times");
    setUp (postGainModeSwitch, Palette::output, "Switch between manual or auto post gain");
}

void LimiterControls::setUpCaptions()
{
    const auto setUp = [this] (juce::Label& caption, const juce::String& text, juce::Colour colour)
    {
        caption.setText (text, juce::dontSendNotification);
        caption.setFont (caption.getFont().withHeight (18.0f));
        caption.setJustificationType (juce::Justification::centred);
        caption.setColour (juce::Label::textColourId, colour);
        caption.setInterceptsMouseClicks (false, false); // In the row, some overlap the controls under them.
        addAndMakeVisible (caption);
    };

    setUp (preGainCaption, "Pre Gain", Palette::truePeak);
    setUp (thresholdCaption, "Threshold", Palette::threshold);
    setUp (releaseCaption, "Release", Palette::release);
    setUp (curveCaption, "Curve", Palette::release);
    setUp (releaseModeCaption, "Mode", Palette::release);
    setUp (postGainCaption, "Post Gain", Palette::output);
    setUp (maxTargetCaption, "Max Target", Palette::output);
    setUp (postGainModeCaption, "Mode", Palette::output);
}

//==============================================================================
void LimiterControls::showReleaseTime (float milliseconds)
{
    release.show (milliseconds);
}

void LimiterControls::showPostGain (float db)
{
    // The pop-out can be left out: it opens only from a press on this knob, which takes no clicks
    // while the maximizer is on. applyPostGainMode brings both up to date when it goes off.
    postGain.knob.setValue (db, juce::dontSendNotification);
}

void LimiterControls::offsetPreGain (float deltaDb)
{
    // The knob takes its new value at once and only the notification waits, so two quick offsets
    // of 1 dB add up to 2. The result is held within the knob's range.
    preGain.knob.setValue (preGain.knob.getValue() + deltaDb, juce::sendNotificationAsync);
}

bool LimiterControls::isInputKnob (const juce::Component* component) const
{
    // Compares addresses, so a null pointer or a child of the knob, such as its text box, gives
    // false.
    return component == &preGain.knob || component == &threshold.knob;
}

bool LimiterControls::isOutputKnob (const juce::Component* component) const
{
    return component == &postGain.knob || component == &maxTarget.knob;
}

juce::String LimiterControls::formatReleaseTimeText (double milliseconds)
{
    // 999 stays in milliseconds, while 1000 becomes "1.0s" and 1500 becomes "1.5s". Above a second
    // one decimal is kept, so 1234 reads "1.2s".
    return milliseconds < millisecondsPerSecond ? juce::String (milliseconds) + "ms"
                                                : juce::String (milliseconds / millisecondsPerSecond, 1) + "s";
}

juce::String LimiterControls::formatReactivityText (double factor)
{
    // Compared as it is shown: the parameter's steps are in single precision, and its 1 comes out just below 1.
    return "X" + juce::String (factor, juce::roundToInt (factor * 100.0) < 100 ? 2 : 1);
}

//==============================================================================
void LimiterControls::mouseDown (const juce::MouseEvent& event)
{
    for (auto* control : getControls())
    {
        // The panel's own presses arrive here too, and match no knob.
        if (event.eventComponent != &control->knob)
            continue;

        setCursor (control->knob, juce::MouseCursor::NoCursor);
        control->popOut.setVisible (true);
        // The drag stays with the knob that was pressed, even with the bar now in front of it.
        control->popOut.toFront (true);
    }
}

void LimiterControls::mouseUp (const juce::MouseEvent&)
{
    // Closes every pop-out, so nothing has to remember which one was open. For those already
    // hidden this changes nothing.
    for (auto* control : getControls())
    {
        control->popOut.setVisible (false);
        setCursor (control->knob, juce::MouseCursor::NormalCursor);
    }
}

void LimiterControls::timerCallback()
{
    // Reading the switch catches a click as well as a change that its attachment brings from the
    // parameter. The comparison keeps the mode from being applied again on each tick.
    if (releaseModeSwitch.getToggleState() != lastReleaseAuto)
        applyReleaseMode (releaseModeSwitch.getToggleState());

    if (postGainModeSwitch.getToggleState() != lastMaximizerOn)
        applyPostGainMode (postGainModeSwitch.getToggleState());
}

void LimiterControls::applyReleaseMode (bool isAutomatic)
{
    lastReleaseAuto = isAutomatic;

    // In automatic mode the release knob loses its text box and its clicks, which then fall
    // through to the reactivity knob in the same place.
    release.setHandOperated (! isAutomatic);
    release.knob.setComponentID (isAutomatic ? KnobId::automaticRelease : manualReleaseId);
    release.knob.setColour (juce::Slider::trackColourId,
                            isAutomatic ? Palette::release.withBrightness (1.0f) : Palette::release.withAlpha (0.5f));
    reactivity.knob.setVisible (isAutomatic);

    // The knob was last told the automatic time, which is not the one that the limiter now uses.
    if (! isAutomatic)
        release.showParameterValue();
}

void LimiterControls::applyPostGainMode (bool isMaximizing)
{
    lastMaximizerOn = isMaximizing;

    postGain.setHandOperated (! isMaximizing);
    postGain.knob.setAlpha (isMaximizing ? 0.5f : 1.0f);
    postGainCaption.setVisible (! isMaximizing);

    maxTarget.knob.setVisible (isMaximizing);
    // Puts the post-gain knob back in front, where it shows the gain in effect at half opacity and
    // lets the mouse through.
    maxTarget.knob.toBehind (&postGain.knob);
    // The two captions share their bounds, so exactly one of them is visible at a time.
    maxTargetCaption.setVisible (isMaximizing);

    // The knob may still show a gain that the maximizer chose, while the parameter has kept its
    // own.
    if (! isMaximizing)
        postGain.showParameterValue();
}

//==============================================================================
void LimiterControls::paint (juce::Graphics& g)
{
    g.setColour (Palette::panel);
    g.fillRoundedRectangle (getLocalBounds().withTrimmedTop (4).withTrimmedBottom (2).toFloat(), 12.0f);
}

void LimiterControls::resized()
{
    if (narrowLayout)
        layOutColumn();
    else
        layOutRow();

    // These copies have to follow the layout, which places only the front knob and one caption of
    // each shared place.
    reactivity.knob.setBounds (release.knob.getBounds());
    maxTarget.knob.setBounds (postGain.knob.getBounds());
    maxTargetCaption.setBounds (postGainCaption.getBounds());
    // The row gives this caption no bounds, so it is shown in the column only.
    postGainModeCaption.setVisible (narrowLayout);

    for (auto* control : getControls())
    {
        control->popOut.setVerticalMode (narrowLayout);
        // The bars cover nearly the whole panel, upright in the column and lying in the row.
        control->popOut.setBounds (narrowLayout ? getLocalBounds().reduced (5, 10) : getLocalBounds().reduced (10, 18));
    }
}

void LimiterControls::layOutRow()
{
    const auto height = getHeight();
    // Only this gap and the left margin grow with the width; the controls keep their sizes. At a
    // width of 400 the gap is 5, the first three knobs start at 18, 88 and 158, and the post-gain
    // knob ends at 364.
    const auto gap = getWidth() / 80;
    const auto captionY = height / 7 - 8, knobY = height / 2 - 20;
    const auto switchY = (int) (height * 0.6 + 16.0);

    auto x = (int) (getWidth() * 0.02) + 10;

    for (auto [knob, caption] :
         { std::pair (&preGain.knob, &preGainCaption), std::pair (&threshold.knob, &thresholdCaption),
           std::pair (&release.knob, &releaseCaption) })
    {
        knob->setBounds (x, knobY, 50, 64);
        // Ten pixels wider than the knob on either side, which keeps the text centred over it.
        caption->setBounds (x - 10, captionY, 70, 20);
        x = knob->getRight() + 15 + gap;
    }

    curveBox.setBounds (release.knob.getRight() + 5 + gap, height / 4 - 4, 85, 32);
    const auto curveCentreX = curveBox.getBounds().getCentreX();
    curveCaption.setBounds (curveCentreX - 35, captionY - 2, 70, 20);
    releaseModeSwitch.setBounds (curveCentreX - 31, switchY, 58, 16);
    releaseModeCaption.setBounds (releaseModeSwitch.getX() - 4, height / 2 + 2, 70, 20);

    postGain.knob.setBounds (curveBox.getRight() + 15 + gap, knobY - 7, 41, 53);
    postGainCaption.setBounds (postGain.knob.getX() - 15, curveCaption.getY(), 70, 20);
    postGainModeSwitch.setBounds (postGain.knob.getBounds().getCentreX() - 29, switchY, 58, 16);
}

void LimiterControls::layOutColumn()
{
    auto y = getHeight() / 30;

    // Puts a caption and its control below whatever was placed last, and moves y on, so the order
    // of the calls is the order on screen.
    const auto stack = [&] (juce::Label& caption, juce::Component& control, int width, int height)
    {
        caption.setBounds (getWidth() / 2 - 35, y, 70, 20);
        control.setBounds (getWidth() / 2 - width / 2, caption.getBottom(), width, height);
        y = control.getBottom();
    };

    stack (preGainCaption, preGain.knob, 50, 64);
    stack (thresholdCaption, threshold.knob, 50, 64);
    stack (releaseCaption, release.knob, 50, 64);
    stack (releaseModeCaption, releaseModeSwitch, 60, 20);
    y += 5;
    stack (curveCaption, curveBox, 80, 30);
    y += 10;
    stack (postGainCaption, postGain.knob, 50, 64);
    // At a height of 600 the column starts at y = 20 and ends here at 501. The controls don't
    // shrink, so a panel lower than about 500 would cut this switch off.
    stack (postGainModeCaption, postGainModeSwitch, 60, 20);
}

} // namespace morva
