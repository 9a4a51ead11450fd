#pragma once

#include "engine/dsp/Dither.h"
#include "engine/dsp/PathSwitch.h"
#include "engine/dsp/SignalDelayBuffer.h"
#include "engine/processor/EditorSizeWatcher.h"
#include "engine/processor/HostEnvironment.h"
#include "engine/processor/LimiterSlots.h"
#include "engine/processor/Parameters.h"
#include "engine/processor/ViewSettings.h"

namespace morva
{

/** The last exception that was reported. Nothing clears it. */
struct ErrorRecord
{
    bool hasError = false;
    juce::String message = "noException";
};

/** The plug-in as a host sees it.

    Its sources go by topic: construction, parameters, timer and errors in MorvaLimiterAudioProcessor.cpp; preparation
    and the road of a block in ProcessorAudio.cpp; saving and restoring in ProcessorState.cpp; and all that it knows
    of its editor in EditorLink.cpp.

    What is public here may be called from any thread but the audio thread, unless it says otherwise.
*/
class MorvaLimiterAudioProcessor final : public juce::AudioProcessor,
                                         public ViewSettings,
                                         private juce::AudioProcessorValueTreeState::Listener,
                                         private juce::Timer
{
public:
    using Limiter = HistoryTruePeakBrickWallLimiter;

    /** Finds its host out for itself, unless it is told. */
    explicit MorvaLimiterAudioProcessor (std::optional<HostEnvironment> environment = std::nullopt);
    ~MorvaLimiterAudioProcessor() override;

    //==============================================================================
    const juce::String getName() const override { return "Morva Limiter 2"; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }
    double getTailLengthSeconds() const override { return 0.0; }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    bool hasEditor() const override { return true; }
    juce::AudioProcessorEditor* createEditor() override;

    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    /** Never during a block. */
    void prepareToPlay (double sampleRate, int samplesPerBlock) override;
    void prepareWithBlockSize (int samplesPerBlock) { prepareToPlay (currentSampleRate, samplesPerBlock); }
    void releaseResources() override {}

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    //==============================================================================
    // For the audio thread. A block may have any length.

    using AudioProcessor::processBlock;
    using AudioProcessor::processBlockBypassed;

    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&) override;
    void processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&) override;
    void processBlockWithoutMidi (juce::AudioBuffer<float>& buffer);

    //==============================================================================
    juce::AudioProcessorValueTreeState& getValueTreeState() noexcept { return parameters; }

    /** Empty until the processor is prepared or a session is restored. Keep the reference while reading from it:
        another limiter may go live at any time. */
    std::shared_ptr<Limiter> getLimiter() const { return limiters.getLive(); }

    /** Starts a limiter with an empty history, which takes over from the live one without a click. */
    void createLimiter();

    /** Whether the dry signal is what is heard, by the user's bypass or the host's. */
    bool isBypassed() const noexcept { return ! isActive; }

    /** The user's bypass. The audio follows it a moment later. */
    void setBypassed (bool shouldBeBypassed) noexcept { isActiveRequested = ! shouldBeBypassed; }
    bool isBypassRequested() const noexcept { return ! isActiveRequested; }

    /** The values that the audio uses, in dB. Setting them here does not move the parameters. */
    float getThreshold() const noexcept { return threshold; }
    void setThreshold (float decibels) noexcept { threshold = decibels; }
    void setPreGain (float decibels) noexcept { preGain = decibels; }
    void setPostGain (float decibels) noexcept { postGain = decibels; }

    /** Empty until the processor is prepared. */
    std::shared_ptr<Dither> getDither() const { return std::atomic_load (&dither); }

    bool isDitherActive() const noexcept { return ditherActive; }
    void setDitherActive (bool shouldBeActive) noexcept { ditherActive = shouldBeActive; }
    int getDitherNoiseShape() const noexcept { return ditherNoiseShape; }
    void setDitherNoiseShape (int shape) noexcept { ditherNoiseShape = shape; }

    //==============================================================================
    /** Logs an exception and keeps its message for the editor. Any thread. */
    void reportException (const std::exception& exception);
    ErrorRecord getLastError() const;

    /** Runs a stage of work, and reports whatever it throws instead of letting it reach the host. Any thread. */
    template <typename Stage>
    void runReportingExceptions (Stage&& stage)
    {
        try
        {
            stage();
        }
        catch (const std::exception& exception)
        {
            reportException (exception);
        }
        catch (...)
        {
            reportException (std::runtime_error ("Unkown issue"));
        }
    }

    bool isRemeteringSupported (int hostType) const { return host.isRemeteringSupported (hostType); }

    //==============================================================================
    const HostEnvironment host;
    const juce::StringArray releaseCurveNames { "Linear", "Natural", "Transparent", "Smooth", "Pumping" };
    std::atomic<bool> hasCompatibilityMessageBeenShown { false };

private:
    /** What the audio thread needs for one rate, block size and channel count, apart from the limiters. */
    struct AudioPath
    {
        explicit AudioPath (const Limiter& limiter);

        ChannelBuffers dryBuffer, pendingInputCopy;
        SignalDelayBuffer dryDelay;
        PathSwitch bypassSwitch, limiterSwitch;
        const Limiter* limiterBeingRunIn = nullptr;
        bool hasPlayed = false;
    };

    /** What the host's play head said about the samples in hand. */
    struct Transport
    {
        bool isPlaying = true;

        /** Only where the history may follow it. */
        std::optional<uint64_t> position;
    };

    static BusesProperties makeBusesProperties();
    void openSettings();
    void parameterChanged (const juce::String& parameterID, float newValue) override;
    void setMaximizer (bool shouldBeOn);
    void setParameter (juce::StringRef parameterID, float value);

    void timerCallback() override;
    void replaceIdleLimiter();
    void showReleaseTimeOnEditor (int milliseconds);
    void showPostGainOnEditor (float decibels);

    int getLimiterChannelCount() const;
    std::shared_ptr<Limiter> makeLimiter (double sampleRate, int blockSize) const;
    bool fitsFormat (const Limiter& limiter, double sampleRate, int blockSize) const;
    void changeFormat (double sampleRate, int blockSize);
    void makeRestoredLimiterLive (std::shared_ptr<Limiter> restored);

    void processHostBlock (juce::AudioBuffer<float>& buffer, bool shouldLimit);
    Transport readPlayHead();
    void processChunk (juce::AudioBuffer<float>& buffer, bool shouldLimit, const Transport& transport);
    void emptyLimiters (LimiterSlots::Loan loan);
    int processLimiterBlock (int numSamples, float* const* channels, LimiterSlots::Loan loan, const Transport&);
    void syncWithPlayHead (LimiterSlots::Loan loan, const Transport& transport);
    int runLimiter (int numSamples, float* const* channels, Limiter& limiter);
    void applyParametersToLimiter (Limiter& limiter, bool isMaximizing) const;

    juce::String encodeCachedSession() const;
    void restoreCachedSession (const juce::String& text);
    void restoreParameters (const juce::XmlElement& xml);

    //==============================================================================
    juce::UndoManager undoManager { 50, 50 };
    juce::AudioProcessorValueTreeState parameters;
    std::atomic<bool> isRestoringParameters { false };

    // The parameters as the audio thread reads them.
    std::atomic<float> threshold { 0.0f }, preGain { 0.0f }, postGain { 0.0f }, maxTarget { 0.0f };
    std::atomic<float> reactivity { 1.0f }, releaseTimeMs { 1.0f };
    std::atomic<int> releaseCurve { 2 };
    std::atomic<bool> autoRelease { true }, maximizer { false };

    /** The gain that the maximizer last applied, if it has run since it was switched on. A copy, because it is wanted
        on a parameter change, and one on the audio thread can't share the limiter. */
    static constexpr float noMakeUpGain = std::numeric_limits<float>::infinity();
    std::atomic<float> makeUpGainDb { noMakeUpGain };

    /** Held while the format or a limiter changes. The audio thread never takes it. */
    std::mutex setUpMutex;
    std::atomic<double> currentSampleRate { 48000.0 };
    std::atomic<int> currentBlockSize { 512 };
    LimiterSlots limiters;
    std::optional<AudioPath> path;

    std::atomic<bool> isActive { true }, isActiveRequested { true };
    std::atomic<bool> sessionCachingEnabled { true };
    std::atomic<int> ticksSinceLimiterRan { 0 };
    bool limiterResetPending = false;

    std::shared_ptr<Dither> dither;
    std::atomic<bool> ditherActive { false };
    std::atomic<int> ditherNoiseShape { 0 };

    mutable std::mutex lastErrorMutex;
    ErrorRecord lastError;

    juce::ApplicationProperties settings;
    EditorSizeWatcher editorSize;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MorvaLimiterAudioProcessor)
};

} // namespace morva
