/*
 * Writes a limiter's settings, histories and over ranges to a stream and builds a new limiter from
 * such a record. Fields carry no tags, so writer and reader must go through them in the same
 * order, and a change to one needs the same change in the other. Reading first checks the format,
 * version and channel count, then makes the limiter and fills it. A failed check throws, so the
 * caller never gets a partly filled limiter.
 */
#include "engine/processor/CachedSession.h"

namespace morva
{

namespace
{
constexpr int magicNumber = 0x05BFF210;
constexpr int formatVersion = 2;
constexpr auto valuesPerBlock = HistoryVector::blockSize;

// Sets the order of the histories for both writing and reading, which is not the order in which
// the limiter declares them. As a template it gives pointers to const for a const limiter and
// writable ones for readCachedSession().
template <typename Limiter>
auto getHistoriesInStoredOrder (Limiter& limiter)
{
    return std::array { &limiter.truePeakHistory, &limiter.truePeakOutputHistory, &limiter.gainReductionHistory,
                        &limiter.thresholdHistory };
}

/** How many values a history of a given size has in one of its blocks. */
uint64_t getNumValuesInBlock (uint64_t block, uint64_t numValues)
{
    // With blocks of 4 and 10 values, block 2 has 10 - 8 = 2. For block 3 the inner minimum cuts
    // 12 to 10 and the result is 0; without it the unsigned subtraction would wrap round to a huge
    // count.
    return std::min (valuesPerBlock, numValues - std::min (numValues, block * valuesPerBlock));
}

//==============================================================================
void writeUnsigned (juce::OutputStream& stream, uint64_t value)
{
    stream.writeInt64 (static_cast<juce::int64> (value));
}

void writeHistory (const SectorisedHistoryVector& history, juce::OutputStream& stream)
{
    // The worker may still be adding values: everything is cut to the size that it has now.
    const auto numValues = history.getSize();
    // This can count blocks that were added after the size was read. One that starts at or past
    // numValues gets no values below and is written as a single false byte.
    const auto numBlocks = history.getNumBlocks();

    for (const auto field : { numValues, numBlocks, valuesPerBlock })
        writeUnsigned (stream, field);

    std::vector<float> values;

    for (uint64_t block = 0; block < numBlocks; ++block)
    {
        // The byte tells whether values follow, not just whether the block exists: a stored block
        // with nothing under the cut counts as absent too.
        values.resize (history.hasBlock (block) ? getNumValuesInBlock (block, numValues) : 0);
        history.getValues (block * valuesPerBlock, values.data(), values.size());
        stream.writeBool (! values.empty());

        for (const auto value : values)
            stream.writeFloat (value);
    }
}

//==============================================================================
void require (bool isSound)
{
    if (! isSound)
        throw std::runtime_error ("The cached session is damaged");
}

/** A juce::InputStream would hand out zeros past its end. */
void requireBytes (juce::InputStream& stream, uint64_t numBytes)
{
    require (static_cast<juce::int64> (numBytes) <= stream.getNumBytesRemaining());
}

/** A negative number reads as one beyond any limit. */
uint64_t readUnsigned (juce::InputStream& stream, uint64_t limit)
{
    requireBytes (stream, sizeof (juce::int64));
    const auto value = static_cast<uint64_t> (stream.readInt64());
    require (value <= limit);
    return value;
}

void readHistory (SectorisedHistoryVector& history, juce::InputStream& stream)
{
    const auto numValues = readUnsigned (stream, HistoryVector::maxSize);
    const auto numBlocks = readUnsigned (stream, HistoryVector::maxBlocks);

    // The widest possible limit lets any number through, so that a foreign block size gets this
    // message and not the general one about damage.
    if (static_cast<uint32_t> (readUnsigned (stream, std::numeric_limits<uint64_t>::max())) != valuesPerBlock)
        throw std::runtime_error (
            "Could not load history: history blocksize in session file doesn't match history blocksize in meter.");

    // All values must fit into the counted blocks: with blocks of 4, 10 values need at least 3.
    // More blocks than needed are accepted, since writeHistory() can produce them.
    require (numValues <= numBlocks * valuesPerBlock);
    std::vector<float> values;

    for (uint64_t block = 0; block < numBlocks; ++block)
    {
        requireBytes (stream, 1);
        // At most one block is allocated before the bytes are checked, however large the counts in
        // the record are.
        values.resize (stream.readBool() ? getNumValuesInBlock (block, numValues) : 0);
        requireBytes (stream, values.size() * sizeof (float));

        // NaN compares false with everything, so it is replaced before it can upset later
        // comparisons. Infinities pass unchanged.
        for (auto& value : values)
            if (value = stream.readFloat(); std::isnan (value))
                value = HistoryVector::noValue;

        history.setValues (block * valuesPerBlock, values.data(), values.size());
    }
}

void readOverRanges (ThresholdRangeList& ranges, juce::InputStream& stream, uint64_t maximumPosition)
{
    constexpr uint64_t bytesPerRange = 2 * sizeof (juce::int64);
    // A range takes 16 bytes, so a stream of 160 bytes can't hold more than 10. This is only a
    // rough bound, as it includes the bytes already read; readUnsigned() still checks each number.
    const auto numRanges = readUnsigned (stream, static_cast<uint64_t> (stream.getTotalLength()) / bytesPerRange);

    for (uint64_t i = 0, earliestStart = 0; i < numRanges; ++i)
    {
        const auto start = readUnsigned (stream, maximumPosition);
        const auto end = readUnsigned (stream, maximumPosition);
        // Starts may repeat but not go back, and ranges may overlap: 100 to 200 can be followed by
        // 150 to 180, but not by 90 to 180.
        require (earliestStart <= start && start <= end);

        ranges.append ({ start, end });
        earliestStart = start;
    }
}

void checkChannelCount (int saved, int loaded)
{
    if (saved != loaded)
        throw std::runtime_error ("Session has been saved with " + std::to_string (saved)
                                  + " channels but plugin is loaded with " + std::to_string (loaded) + " channels");

    // Reached only if both counts are 0, as a difference has already thrown.
    if (saved == 0)
        throw std::runtime_error ("Session has been saved with 0 channels");
}
} // namespace

//==============================================================================
void writeCachedSession (const HistoryTruePeakBrickWallLimiter& limiter, juce::OutputStream& stream)
{
    stream.setPosition (0);
    stream.writeInt (magicNumber);
    stream.writeInt (formatVersion);
    stream.writeFloat (limiter.getSampleRate());
    stream.writeInt (limiter.getBlockSize());
    stream.writeInt (limiter.getNumChannels());
    stream.writeFloat (limiter.getLookAheadMs());
    stream.writeFloat (limiter.getAveragingMs());
    writeUnsigned (stream, limiter.getFurthestPosition());

    for (const auto* history : getHistoriesInStoredOrder (limiter))
        writeHistory (*history, stream);

    const auto overs = limiter.overRanges.getRanges();
    writeUnsigned (stream, overs.size());

    for (const auto& range : overs)
    {
        writeUnsigned (stream, range.start);
        writeUnsigned (stream, range.end);
    }

    stream.flush();
}

std::shared_ptr<HistoryTruePeakBrickWallLimiter> readCachedSession (juce::InputStream& stream, int blockSize,
                                                                    int numChannels)
{
    stream.setPosition (0);

    // A stream that is too short yields 0 here, so an empty one is refused as the wrong format.
    // The plain reads that follow have no byte check of their own; a record that ends among them
    // fails at the latest when the position is read.
    if (stream.readInt() != magicNumber)
        throw std::runtime_error ("File is not in the expected format");

    if (stream.readInt() != formatVersion)
        throw std::runtime_error ("File has been saved using a different version of the software");

    const auto sampleRate = stream.readFloat();
    // The caller's block size is used instead, but the field must be stepped over to reach the
    // channel count.
    stream.skipNextBytes (sizeof (juce::int32));
    checkChannelCount (stream.readInt(), numChannels);

    const auto lookAheadMs = stream.readFloat();
    const auto averagingMs = stream.readFloat();

    // The limiter refuses a rate or times that make no sense, so from here on the rate can be trusted.
    auto limiter = std::make_shared<HistoryTruePeakBrickWallLimiter> (sampleRate, blockSize, numChannels, lookAheadMs,
                                                                      averagingMs);

    const auto maximumPosition = HistoryVector::getMaximumPosition (sampleRate);
    // Set after construction because the limit depends on the rate. The same limit holds for both
    // ends of each over range.
    limiter->setPlayPosition (readUnsigned (stream, maximumPosition));

    for (auto* history : getHistoriesInStoredOrder (*limiter))
        readHistory (*history, stream);

    readOverRanges (limiter->overRanges, stream, maximumPosition);
    return limiter;
}

} // namespace morva
