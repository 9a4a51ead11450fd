/*
 * Sets the processor up and tears it down, copies parameter changes into the atomics that the
 * audio code reads, and does the periodic work of a 40 ms timer. Values from the host arrive in
 * parameterChanged, which stores them and leaves a maximizer change to setMaximizer. The timer
 * works the other way: it reads the live limiter and passes its levels to the meter parameters and
 * its release time and gain to the editor. It also lets go of retired limiters and puts a
 * replacement live when no audio runs through the limiter.
 */
#include "engine/processor/MorvaLimiterAudioProcessor.h"

#include "analytics/UsageEvents.h"
#include "formats/BuildSettings.h"

#include <string_view>

namespace morva
{

namespace
{
constexpr int timerIntervalMs = 40;
constexpr int longestReleaseShownMs = 5000;
// As many as the 7.1.2 layout that makeBusesProperties asks for: eight and two.
constexpr int maxSurroundChannels = 10;

// First called while the AudioProcessor base is being built, so a setting other than these two
// throws before a processor exists.
bool isSurroundBuild()
{
    const std::string_view configuration = BuildSettings::channelConfiguration;

    if (configuration != "Surround" && configuration != "Stereo")
        throw std::runtime_error ("Incorrect channel configuration in juce project");

    return configuration == "Surround";
}

const char* getUsageEventName (const juce::String& parameterID)
{
    return parameterID == ParameterId::threshold   ? "Threshold"
         : parameterID == ParameterId::autoRelease ? "Auto Release"
         : parameterID == ParameterId::preGain     ? "Pre Gain"
                                                   : "";
}
} // namespace

// Members are built in their declared order, not in this one. The host, the curve names and the
// undo manager are declared before the parameters, which need all three.
MorvaLimiterAudioProcessor::MorvaLimiterAudioProcessor (std::optional<HostEnvironment> environment)
    : AudioProcessor (makeBusesProperties()),
      host (environment.has_value() ? *environment : HostEnvironment::detect (*this)),
      parameters (*this, &undoManager, parametersTag,
                  createParameterLayout (releaseCurveNames, host.hasMeterParameters()))
{
    openSettings();

    // Registering doesn't report present values, so the atomics in the header must start at the
    // defaults of createParameterLayout, such as 2 for the release curve. The meters aren't
    // listened to, so the timer's writes don't come back here.
    for (const auto* id : ParameterId::controls)
        parameters.addParameterListener (id, this);

    startTimer (timerIntervalMs);

    setUpAnalytics();
    logAnalyticsEvent ("Startup", {}, AnalyticsEventCategory::plugin);
    logAnalyticsEvent (host.getHostDescription(), {}, AnalyticsEventCategory::user);
    logAnalyticsEvent (juce::SystemStats::getOperatingSystemName(), {}, AnalyticsEventCategory::user);
    logAnalyticsEvent (getWrapperTypeDescription (host.wrapperType), {}, AnalyticsEventCategory::user);
}

MorvaLimiterAudioProcessor::~MorvaLimiterAudioProcessor()
{
    // The Timer base outlives the members, so a callback left running could still reach for them
    // during destruction.
    stopTimer();
    logAnalyticsEvent ("Shutdown", {}, AnalyticsEventCategory::plugin);
}

//==============================================================================
juce::AudioProcessor::BusesProperties MorvaLimiterAudioProcessor::makeBusesProperties()
{
    const auto layout =
        isSurroundBuild() ? juce::AudioChannelSet::create7point1point2() : juce::AudioChannelSet::stereo();
    return BusesProperties().withInput ("Input", layout, true).withOutput ("Output", layout, true);
}

bool MorvaLimiterAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto output = layouts.getMainOutputChannelSet();

    // Surround goes by the channel count alone, so 5.1 passes with its six channels. Stereo goes
    // by the exact layout.
    const auto isKnown = isSurroundBuild()
                           ? output.size() >= 1 && output.size() <= maxSurroundChannels
                           : output == juce::AudioChannelSet::mono() || output == juce::AudioChannelSet::stereo();

    return isKnown && layouts.getMainInputChannelSet() == output;
}

//==============================================================================
void MorvaLimiterAudioProcessor::parameterChanged (const juce::String& parameterID, float newValue)
{
    // Sent by a faulty host, it would stay in the limiter's state for good.
    if (! std::isfinite (newValue))
        return;

    // The value comes in the parameter's own unit, not as 0 to 1. A post gain that arrives while
    // the maximizer is on is dropped, as the limiter then uses the maximum target instead.
    if (parameterID == ParameterId::threshold)
        threshold = newValue;
    else if (parameterID == ParameterId::releaseTime)
        releaseTimeMs = newValue;
    else if (parameterID == ParameterId::autoRelease)
        autoRelease = newValue != 0.0f;
    else if (parameterID == ParameterId::preGain)
        preGain = newValue;
    else if (parameterID == ParameterId::releaseCurve)
        releaseCurve = static_cast<int> (newValue);
    else if (parameterID == ParameterId::reactivity)
        reactivity = newValue;
    else if (parameterID == ParameterId::maxTarget)
        maxTarget = newValue;
    else if (parameterID == ParameterId::postGain && ! maximizer)
        postGain = newValue;
    else if (parameterID == ParameterId::maximizer)
        setMaximizer (newValue != 0.0f);

    // Automation arrives on the audio thread, where even the event's texts are an allocation too many.
    if (isAnalyticsActive())
        logAnalyticsEvent (getUsageEventName (parameterID), juce::String (newValue, 2), AnalyticsEventCategory::user);
}

/** When the maximizer goes off, the post gain takes its make-up gain over, so that the level stays where it was. */
void MorvaLimiterAudioProcessor::setMaximizer (bool shouldBeOn)
{
    // Read and cleared in one step, so that an old gain isn't handed over twice. Infinity means
    // that no block was maximized, and the old post gain then stands. A gain of 24 dB would be
    // clipped to the parameter's 20.
    const auto lastMakeUpDb = makeUpGainDb.exchange (noMakeUpGain);
    const auto handsOver = maximizer && ! shouldBeOn && ! isRestoringParameters;

    // Before the flag falls, or a block in between would ramp towards the old post gain.
    if (handsOver && lastMakeUpDb != noMakeUpGain)
        postGain =
            parameters.getParameter (ParameterId::postGain)->getNormalisableRange().getRange().clipValue (lastMakeUpDb);

    maximizer = shouldBeOn;

    // Only after the flag has fallen, because this call leads back to parameterChanged, which
    // ignores the post gain while the maximizer is on.
    if (handsOver)
        setParameter (ParameterId::postGain, postGain);
}

// Takes the parameter's own unit. The conversion clips to its range, so a true peak of -120 is
// sent as -100. An unknown ID does nothing.
void MorvaLimiterAudioProcessor::setParameter (juce::StringRef parameterID, float value)
{
    if (auto* parameter = parameters.getParameter (parameterID))
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

//==============================================================================
void MorvaLimiterAudioProcessor::timerCallback()
{
    // Comes first, so that the limiter it displaces can be let go in the same tick if it isn't on
    // loan.
    replaceIdleLimiter();
    limiters.releaseRetired();

    const auto limiter = getLimiter();

    if (limiter == nullptr)
        return;

    runReportingExceptions ([&] { limiter->rethrowHistoryFailure(); });

    if (host.hasMeterParameters())
    {
        setParameter (ParameterId::truePeak, limiter->getTruePeakLevel());
        setParameter (ParameterId::gainReduction, limiter->getGainReduction());
    }

    // Only an automatic release is passed on, and both limits are exclusive: 1 to 4999 ms are
    // shown, 0 and 5000 are not.
    if (const auto releaseMs = limiter->getReleaseTimeMs();
        autoRelease && releaseMs > 0 && releaseMs < longestReleaseShownMs)
        showReleaseTimeOnEditor (releaseMs);

    if (maximizer)
        showPostGainOnEditor (limiter->getOutputGainDb());
}

/** A replacement takes over by a crossfade, which never comes while bypassed or in a host that stops calling when its
    transport stops. Nothing can be heard of the change then, so it needn't wait. */
void MorvaLimiterAudioProcessor::replaceIdleLimiter()
{
    // Half a second and two blocks. With 512 samples at 48 kHz that is about 521 ms, so 13 ticks
    // (520 ms) are too few and 14 (560 ms) are enough.
    const auto idleAfterMs = 500.0 + 2000.0 * currentBlockSize / currentSampleRate;

    if (ticksSinceLimiterRan * timerIntervalMs < idleAfterMs)
    {
        // Stops counting once the limit is reached, so it can't overflow however long the limiter
        // stays idle.
        ++ticksSinceLimiterRan;
        return;
    }

    // The timer doesn't wait for a change of format. If the mutex is taken, the next tick tries
    // again.
    const std::unique_lock lock (setUpMutex, std::try_to_lock);

    if (auto replacement = limiters.getPending(); lock.owns_lock() && replacement != nullptr)
        limiters.setLive (std::move (replacement));
}

//==============================================================================
void MorvaLimiterAudioProcessor::reportException (const std::exception& exception)
{
    const auto message = juce::String::fromUTF8 (exception.what());
    logAnalyticsEvent ("Exception Thrown", message, AnalyticsEventCategory::plugin);

    // Held for the assignment alone, so getLastError doesn't have to wait for the logging.
    const std::lock_guard lock (lastErrorMutex);
    lastError = { true, message };
}

ErrorRecord MorvaLimiterAudioProcessor::getLastError() const
{
    const std::lock_guard lock (lastErrorMutex);
    return lastError;
}

} // namespace morva

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter();

// JUCE's plug-in wrappers look for this function by name, and the caller owns the processor it
// gets.
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new morva::MorvaLimiterAudioProcessor();
}
