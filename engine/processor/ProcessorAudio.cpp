/*
 * Prepares the audio path for a format and takes each host block through it. A block is cut into
 * chunks, and each chunk runs through the limiter path, the delayed dry path, or both while a
 * bypass switch is under way. Within the limiter path, a pending replacement runs beside the live
 * limiter until a second switch lets it take over. Set-up threads change limiters under
 * setUpMutex, which the audio thread doesn't take: it borrows from the slots once a chunk. The
 * path itself has no such protection, so preparing must not overlap a block.
 */
#include "engine/processor/MorvaLimiterAudioProcessor.h"

#include "engine/dsp/InvalidSamples.h"
#include "formats/BuildSettings.h"

#include <string_view>

namespace morva
{

namespace
{
// Both times are part of the format: fitsFormat compares them, so a restored limiter made with
// others is converted once the processor is prepared.
constexpr float lookAheadMs = 9.0f;
constexpr float averagingMs = 4.0f;

// The copy sets the number of channels, so the source needs at least as many, and numSamples must
// fit its capacity. processHostBlock sees to both.
float* const* copyInto (ChannelBuffers& copy, const float* const* channels, int numSamples)
{
    for (int channel = 0; channel < copy.getNumChannels(); ++channel)
        std::copy_n (channels[channel], numSamples, copy[channel]);

    return copy.get();
}

/** A path that is still filling its latency leaves its few samples at the start; they belong at the end. */
void moveToEndOfBlock (juce::AudioBuffer<float>& buffer, int produced)
{
    // With 512 samples of which 300 were produced, 212 are missing: samples 0 to 299 move to 212
    // to 511, and 0 to 211 become silent. The two ranges overlap, so the copy has to run from the
    // back.
    const auto missing = buffer.getNumSamples() - produced;

    for (int channel = 0; channel < buffer.getNumChannels() && missing > 0; ++channel)
    {
        auto* const samples = buffer.getWritePointer (channel);
        std::copy_backward (samples, samples + produced, samples + produced + missing);
        std::fill_n (samples, missing, 0.0f);
    }
}

/** In samples from the edit's origin: the sum truncated towards zero, and never below it. The host's count is whole,
    so only the origin is rounded, and a steady transport moves by exactly its blocks. */
uint64_t getProjectPosition (const juce::AudioPlayHead::PositionInfo& info, double sampleRate)
{
    // Clipped while still signed, since a negative count would turn into a huge unsigned one.
    const auto time = static_cast<uint64_t> (std::max<int64_t> (0, info.getTimeInSamples().orFallback (0)));
    // At 48 kHz an origin of -0.00001 s is -0.48 samples. That is rounded up to 1 and taken from a
    // time of 1000, which gives 999, just as 999.52 would truncate.
    const auto origin = info.getEditOriginTime().orFallback (0.0) * sampleRate;

    // A NaN or an absurd origin can't be converted, and is taken for none.
    if (! (std::abs (origin) < 1.0e18))
        return time;

    // Truncating the sum rounds an origin that adds down, and one that takes away up.
    return origin < 0.0 ? time - std::min (time, static_cast<uint64_t> (std::ceil (-origin)))
                        : time + static_cast<uint64_t> (origin);
}

// Called for each chunk, so it acts only when the state differs.
void setRecording (HistoryTruePeakBrickWallLimiter& limiter, bool shouldRecord)
{
    if (shouldRecord && ! limiter.isRecording())
        limiter.startRecording();
    else if (! shouldRecord && limiter.isRecording())
        limiter.stopRecording();
}
} // namespace

//==============================================================================
MorvaLimiterAudioProcessor::AudioPath::AudioPath (const Limiter& limiter)
    : dryBuffer (limiter.getNumChannels(), limiter.getBlockSize()),
      pendingInputCopy (limiter.getNumChannels(), limiter.getBlockSize()),
      dryDelay (SignalDelayBuffer::withLatency (limiter.getNumChannels(), limiter.getLatencySamples())),
      bypassSwitch (limiter.getSampleRate()),
      limiterSwitch (limiter.getSampleRate())
{
}

void MorvaLimiterAudioProcessor::prepareToPlay (double sampleRate, int samplesPerBlock)
{
    runReportingExceptions (
        [&]
        {
            // At least 1, because processHostBlock advances by the capacity made from this and
            // would loop forever on 0.
            changeFormat (sampleRate, std::max (1, samplesPerBlock));
            // Asks the live limiter, as changeFormat may have kept the old one. If changeFormat
            // throws, this is skipped and the reported latency still belongs to the format that
            // stayed.
            setLatencySamples (getLimiter()->getLatencySamples());
        });
}

void MorvaLimiterAudioProcessor::changeFormat (double sampleRate, int blockSize)
{
    const std::lock_guard lock (setUpMutex);
    const auto previous = getLimiter();

    // The path is set together with a live limiter below, so the previous one is there whenever a
    // path is. Returning here keeps limiter, history and delayed audio untouched.
    if (path.has_value() && fitsFormat (*previous, sampleRate, blockSize))
        return;

    // Everything that can fail comes first, so that a failure leaves the old format whole.
    auto limiter = makeLimiter (sampleRate, blockSize);
    // setLive calls a waiting replacement off, so a new one is made in the new format and set
    // after it.
    auto replacement = limiters.getPending() != nullptr ? makeLimiter (sampleRate, blockSize) : nullptr;
    auto newDither = std::make_shared<Dither> (limiter->getNumChannels(), sampleRate);
    AudioPath newPath (*limiter);

    // The previous limiter may also be one restored before the first preparation, whose history
    // goes on here. With another channel count, the history starts empty.
    if (previous != nullptr && previous->getNumChannels() == limiter->getNumChannels())
        limiter->continueHistoryOf (*previous);

    currentSampleRate = sampleRate;
    currentBlockSize = blockSize;
    path = std::move (newPath);
    // Atomic, as getDither may load the pointer on another thread at the same moment.
    std::atomic_store (&dither, std::move (newDither));
    limiters.setLive (std::move (limiter));

    if (replacement != nullptr)
        limiters.setPending (std::move (replacement));
}

void MorvaLimiterAudioProcessor::createLimiter()
{
    runReportingExceptions (
        [this]
        {
            const std::lock_guard lock (setUpMutex);

            // A further request while one is waiting changes nothing. Checking and setting under
            // one lock keeps two callers from both finding the slot empty.
            if (limiters.getPending() == nullptr)
                limiters.setPending (makeLimiter (currentSampleRate, currentBlockSize));
        });
}

void MorvaLimiterAudioProcessor::makeRestoredLimiterLive (std::shared_ptr<Limiter> restored)
{
    // The limiter must not be null. Before the first preparation it goes live in whatever format
    // it has, and changeFormat then carries its history over.
    const std::lock_guard lock (setUpMutex);

    // Once prepared, the host relies on the rate and the latency: only the history is taken from the record.
    if (path.has_value() && ! fitsFormat (*restored, currentSampleRate, currentBlockSize))
    {
        auto converted = makeLimiter (currentSampleRate, currentBlockSize);
        converted->continueHistoryOf (*restored);
        restored = std::move (converted);
    }

    restored->setThresholdImmediately (threshold);
    limiters.setLive (std::move (restored));
}

int MorvaLimiterAudioProcessor::getLimiterChannelCount() const
{
    // At least 1, even without an input. The stereo variant limits two channels at most, and
    // processHostBlock silences the rest.
    const auto numChannels = std::max (1, getMainBusNumInputChannels());
    return std::string_view (BuildSettings::variantId) == "MorvaLimiterStereo" ? std::min (2, numChannels)
                                                                               : numChannels;
}

std::shared_ptr<MorvaLimiterAudioProcessor::Limiter> MorvaLimiterAudioProcessor::makeLimiter (double sampleRate,
                                                                                              int blockSize) const
{
    auto limiter = std::make_shared<Limiter> (static_cast<float> (sampleRate), blockSize, getLimiterChannelCount(),
                                              lookAheadMs, averagingMs);
    limiter->setThresholdImmediately (threshold);
    return limiter;
}

bool MorvaLimiterAudioProcessor::fitsFormat (const Limiter& limiter, double sampleRate, int blockSize) const
{
    // The rate gets the same cast to float that makeLimiter applies. Compared as a double, a
    // fractional rate might not match its own limiter, which would then be rebuilt at each
    // preparation.
    return limiter.getSampleRate() == static_cast<float> (sampleRate) && limiter.getBlockSize() == blockSize
        && limiter.getNumChannels() == getLimiterChannelCount() && limiter.getLookAheadMs() == lookAheadMs
        && limiter.getAveragingMs() == averagingMs;
}

//==============================================================================
void MorvaLimiterAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    processBlockWithoutMidi (buffer);
}

void MorvaLimiterAudioProcessor::processBlockWithoutMidi (juce::AudioBuffer<float>& buffer)
{
    runReportingExceptions ([&] { processHostBlock (buffer, isActiveRequested); });
}

void MorvaLimiterAudioProcessor::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    runReportingExceptions ([&] { processHostBlock (buffer, false); });
}

/** Cuts the host's block into chunks no longer than it announced. */
void MorvaLimiterAudioProcessor::processHostBlock (juce::AudioBuffer<float>& buffer, bool shouldLimit)
{
    const juce::ScopedNoDenormals noDenormals;
    const auto numSamples = buffer.getNumSamples();

    // With fewer channels than the limiter has, the code below would read pointers that aren't
    // there, so the block is silenced instead.
    if (! path.has_value() || buffer.getNumChannels() < path->dryBuffer.getNumChannels())
    {
        buffer.clear();
        return;
    }

    const auto numChannels = path->dryBuffer.getNumChannels();
    auto transport = readPlayHead();

    for (int start = 0; start < numSamples;)
    {
        // With a capacity of 512, a block of 1200 samples becomes chunks of 512, 512 and 176.
        const auto length = std::min (path->dryBuffer.getCapacity(), numSamples - start);
        juce::AudioBuffer<float> chunk (buffer.getArrayOfWritePointers(), numChannels, start, length);
        processChunk (chunk, shouldLimit, transport);
        start += length;

        // The play head is read once a block, so later chunks need their own position. While
        // stopped it stands still.
        if (transport.isPlaying && transport.position.has_value())
            *transport.position += static_cast<uint64_t> (length);
    }

    for (auto channel = numChannels; channel < buffer.getNumChannels(); ++channel)
        buffer.clear (channel, 0, numSamples);
}

MorvaLimiterAudioProcessor::Transport MorvaLimiterAudioProcessor::readPlayHead()
{
    const auto* const hostPlayHead = getPlayHead();

    // Without a play head the default Transport counts as playing, so the limiter still records.
    if (hostPlayHead == nullptr)
    {
        sessionCachingEnabled = false;
        return {};
    }

    // A play head that gives no position counts as stopped, unlike a missing one, because a
    // default PositionInfo isn't playing.
    const auto info = hostPlayHead->getPosition().orFallback (juce::AudioPlayHead::PositionInfo());

    if (! host.isRemeteringSupported())
        return { info.getIsPlaying(), std::nullopt };

    return { info.getIsPlaying(), getProjectPosition (info, currentSampleRate) };
}

/** Runs the path that is heard, and during a bypass switch the other one beside it. */
void MorvaLimiterAudioProcessor::processChunk (juce::AudioBuffer<float>& buffer, bool shouldLimit,
                                               const Transport& transport)
{
    // Comes before both paths, since the dry delay and the limiters hold on to samples beyond this
    // chunk.
    silenceInvalidSamples (buffer.getArrayOfWritePointers(), buffer.getNumChannels(), buffer.getNumSamples());

    const auto numSamples = buffer.getNumSamples();
    auto* const* heard = buffer.getArrayOfWritePointers();
    // Borrowed once and handed down, because a second call would end the validity of these
    // pointers.
    const auto loan = limiters.borrow();

    const auto runPath = [&] (bool isLimiterPath, float* const* channels)
    {
        return isLimiterPath ? processLimiterBlock (numSamples, channels, loan, transport)
                             : path->dryDelay.process (numSamples, channels);
    };

    // Before the first sample there is nothing to fade from.
    if (! std::exchange (path->hasPlayed, true))
        isActive = shouldLimit;

    if (shouldLimit == isActive)
    {
        // A switch that was withdrawn halfway also ends up here, and the reset lets the next one
        // begin afresh.
        path->bypassSwitch.reset();
        moveToEndOfBlock (buffer, runPath (shouldLimit, heard));
        return;
    }

    // The incoming path still holds whatever passed through it when it last ran.
    if (path->bypassSwitch.begin())
    {
        if (shouldLimit)
            emptyLimiters (loan);
        else
            path->dryDelay.reset();
    }

    // Both paths work in place, so the input has to be copied before the heard path overwrites it.
    auto* const* incoming = copyInto (path->dryBuffer, heard, numSamples);
    const auto heardCount = runPath (! shouldLimit, heard);
    const auto incomingCount = runPath (shouldLimit, incoming);

    // The flag changes only when the switch reports its end. Until then each chunk runs both
    // paths.
    if (path->bypassSwitch.process (heard, incoming, buffer.getNumChannels(), heardCount, incomingCount))
        isActive = shouldLimit;

    moveToEndOfBlock (buffer, heardCount);
}

void MorvaLimiterAudioProcessor::emptyLimiters (LimiterSlots::Loan loan)
{
    loan.live->reset();
    // A reset that syncWithPlayHead has put off is settled by this one.
    limiterResetPending = false;

    if (loan.pending != nullptr)
        loan.pending->reset();

    path->limiterSwitch.reset();
}

/** Runs the live limiter, and a replacement beside it until that can take over. */
int MorvaLimiterAudioProcessor::processLimiterBlock (int numSamples, float* const* channels, LimiterSlots::Loan loan,
                                                     const Transport& transport)
{
    ticksSinceLimiterRan = 0;
    syncWithPlayHead (loan, transport);

    // A replacement that is new, gone or exchanged restarts the switch, so that progress made with
    // one doesn't count for another. The stored pointer is only compared.
    if (std::exchange (path->limiterBeingRunIn, loan.pending) != loan.pending)
        path->limiterSwitch.reset();

    if (loan.pending == nullptr)
        return runLimiter (numSamples, channels, *loan.live);

    auto* const* incoming = copyInto (path->pendingInputCopy, channels, numSamples);
    const auto incomingCount = runLimiter (numSamples, incoming, *loan.pending);
    // The live limiter runs last, so that the make-up gain left behind by runLimiter is that of
    // the limiter being heard, once it produces samples.
    const auto heardCount = runLimiter (numSamples, channels, *loan.live);

    if (path->limiterSwitch.process (channels, incoming, loan.live->getNumChannels(), heardCount, incomingCount))
        limiters.promote (loan);

    return heardCount;
}

void MorvaLimiterAudioProcessor::syncWithPlayHead (LimiterSlots::Loan loan, const Transport& transport)
{
    // A jump while stopped only marks the limiters for a reset, which waits for the first chunk
    // that plays. A jump during playback resets nothing here.
    const auto hasMoved = transport.position.has_value() && loan.live->setPlayPosition (*transport.position);

    // After a jump while stopped, the audio under way belongs to another place in the project.
    if (hasMoved && ! transport.isPlaying && loan.live->holdsAudio())
        limiterResetPending = true;
    else if (transport.isPlaying && limiterResetPending)
        emptyLimiters (loan);

    setRecording (*loan.live, transport.isPlaying);

    // Left to itself, a replacement would record its run-in at the start of the project.
    if (loan.pending != nullptr)
    {
        if (transport.position.has_value())
            loan.pending->setPlayPosition (*transport.position);

        setRecording (*loan.pending, transport.isPlaying);
    }
}

int MorvaLimiterAudioProcessor::runLimiter (int numSamples, float* const* channels, Limiter& limiter)
{
    // Read once, because another thread may switch it meanwhile, and the gain stored below must
    // belong to the mode the limiter ran in.
    const bool isMaximizing = maximizer;
    applyParametersToLimiter (limiter, isMaximizing);

    const auto produced = limiter.process (numSamples, channels);

    // While the limiter is still filling its latency it produces nothing, and the stored gain
    // stays as it was.
    if (produced > 0)
        makeUpGainDb = isMaximizing ? limiter.getOutputGainDb() : noMakeUpGain;

    return produced;
}

void MorvaLimiterAudioProcessor::applyParametersToLimiter (Limiter& limiter, bool isMaximizing) const
{
    // Read once, so that the mode and the release setting chosen below agree even if the parameter
    // changes in between.
    const bool isAutoRelease = autoRelease;

    limiter.setAutoRelease (isAutoRelease);
    limiter.setMaximizer (isMaximizing);
    limiter.setReleaseCurve (releaseCurve);
    limiter.setPreGain (preGain);
    limiter.setThreshold (threshold);

    if (isAutoRelease)
        limiter.setReactivity (reactivity);
    else
        limiter.setReleaseTimeMs (static_cast<int> (releaseTimeMs));

    if (isMaximizing)
        limiter.setMaxTarget (maxTarget);
    else
        limiter.setOutputGain (postGain);
}

} // namespace morva
