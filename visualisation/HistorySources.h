#pragma once

#include "engine/dsp/Decibels.h"
#include "visualisation/GraphPath.h"

namespace morva
{
/** Gives the processor whose history is shown, or null while there is none. */
template <typename Processor>
using SourceProvider = std::function<std::shared_ptr<Processor>()>;

/** Gives the newest value of a series, in dB. */
using SeriesSource = std::function<float()>;

/** What a preview strip needs to know about a history, whichever processor records it. */
struct HistorySources
{
    /** What sampleRate gives while there is no processor. It only has to be positive. */
    static constexpr float fallbackSampleRate = 44800.0f;

    std::function<Milliseconds()> playPosition;
    std::function<Milliseconds()> historyLength;
    std::function<float()> sampleRate;
    std::function<bool (Milliseconds from, Milliseconds to)> hasHistoryBetween;
};

/** One series of a graph, with its colours on the preview strip. */
struct HistorySeries
{
    GraphPath* path;
    SeriesSource liveValue;
    bool filled;
    juce::Colour colourTop {}, colourBottom {};
};

/** A source that asks the provider on every call, and calls a getter of its processor or gives the fallback. */
template <typename Result, typename Processor, typename Getter>
auto makeSource (SourceProvider<Processor> provider, Getter getter, Result fallback)
{
    return [provider, getter, fallback] (auto... arguments)
    {
        const auto processor = provider();
        return processor != nullptr ? static_cast<Result> (std::invoke (getter, *processor, arguments...)) : fallback;
    };
}

/** Silence while there is no processor. */
template <typename Processor, typename Getter>
SeriesSource makeSeriesSource (SourceProvider<Processor> provider, Getter getter)
{
    return makeSource (std::move (provider), getter, minusInfinityDb);
}

/** An empty history while there is no processor. */
template <typename Processor, typename PositionGetter, typename LengthGetter>
HistorySources makeHistorySources (const SourceProvider<Processor>& provider, PositionGetter getPlayPosition,
                                   LengthGetter getHistoryLength)
{
    return { makeSource (provider, getPlayPosition, Milliseconds { 0 }),
             makeSource (provider, getHistoryLength, Milliseconds { 0 }),
             makeSource (provider, &Processor::getSampleRate, HistorySources::fallbackSampleRate),
             makeSource (provider, &Processor::hasHistoryBetween, false) };
}

template <typename Processor>
HistorySources makeHistorySources (const SourceProvider<Processor>& provider)
{
    return makeHistorySources (provider, &Processor::getPlayPositionMs, &Processor::getHistoryLengthMs);
}
} // namespace morva
