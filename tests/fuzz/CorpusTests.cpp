/*
 * Replays stored inputs through the fuzz targets and pins down what a few named ones must give.
 * Each test reads one corpus folder into a map from file name to bytes, feeds all of it to its
 * target to see that nothing throws, and then looks up chosen entries by name to check the result.
 * A new input needs only to be put in the folder to take part in the first step.
 */
#include "fuzz/Targets.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

namespace morva::test
{
namespace
{

/** The files of one fuzzer's corpus, by name. */
std::map<juce::String, juce::MemoryBlock> readCorpus (const char* input)
{
    std::map<juce::String, juce::MemoryBlock> corpus;

    // Subfolders aren't searched. The index makes the entry, and the load fills it in place.
    for (const auto& file :
         juce::File (MORVA_FUZZ_CORPUS).getChildFile (input).findChildFiles (juce::File::findFiles, false))
        file.loadFileAsData (corpus[file.getFileName()]);

    return corpus;
}

// The return type is left to the target, since one gives a struct, one something that reads as
// true or false, and one an optional count.
template <typename Entry>
auto feed (Entry entry, const juce::MemoryBlock& bytes)
{
    return entry (static_cast<const uint8_t*> (bytes.getData()), bytes.getSize());
}

TEST (FuzzCorpus, StatesThatThePluginWroteComeBackAndNoOtherStopsTheProcessor)
{
    auto corpus = readCorpus ("state_chunk");

    for (const auto& [name, bytes] : corpus)
    {
        SCOPED_TRACE (name);
        EXPECT_NO_THROW (feed (fuzz::fuzzStateChunk, bytes));
    }

    const auto expect = [&] (const char* name, float threshold, bool hasHistory)
    {
        SCOPED_TRACE (name);
        // Must come before the lookup, which would add an empty block under a missing name and
        // feed that. Failing here leaves only the lambda, so the other names are still checked.
        ASSERT_EQ (corpus.count (name), 1u);
        const auto restored = feed (fuzz::fuzzStateChunk, corpus[name]);
        EXPECT_FLOAT_EQ (restored.threshold, threshold);
        EXPECT_EQ (restored.hasHistory, hasHistory);
    };

    expect ("seed-48k-history", -7.0f, true);
    expect ("seed-44k-history", -1.5f, true);
    expect ("seed-no-history", -3.0f, false);

    // Refused whole: the state at 44.1 kHz with a run of bytes in its text that aren't UTF-8, a state whose root holds
    // a processing instruction before text, and one that ends within a character reference.
    for (const auto* name : { "invalid-utf8", "instruction-in-element", "reference-cut-short" })
        expect (name, 0.0f, false);
}

TEST (FuzzCorpus, RecordsThatThePluginWroteComeBackAndNoOtherThrows)
{
    auto corpus = readCorpus ("cached_session");

    for (const auto& [name, bytes] : corpus)
    {
        SCOPED_TRACE (name);
        EXPECT_NO_THROW (feed (fuzz::fuzzCachedSession, bytes));
    }

    for (const auto* name : { "seed-48k", "seed-44k" })
    {
        SCOPED_TRACE (name);
        ASSERT_EQ (corpus.count (name), 1u);
        EXPECT_TRUE (feed (fuzz::fuzzCachedSession, corpus[name]));
    }
}

TEST (FuzzCorpus, EventFileThatThePluginWroteComesBackAndNoOtherThrows)
{
    auto corpus = readCorpus ("event_file");

    for (const auto& [name, bytes] : corpus)
    {
        SCOPED_TRACE (name);
        EXPECT_NO_THROW (feed (fuzz::fuzzEventFile, bytes));
    }

    ASSERT_EQ (corpus.count ("seed-two-events"), 1u);
    // An optional tells a file that holds no events from one that was refused, which gives nullopt
    // below.
    EXPECT_EQ (feed (fuzz::fuzzEventFile, corpus["seed-two-events"]), std::optional<size_t> (2));

    for (const auto* name : { "instruction-in-element", "reference-cut-short" })
    {
        SCOPED_TRACE (name);
        ASSERT_EQ (corpus.count (name), 1u);
        EXPECT_EQ (feed (fuzz::fuzzEventFile, corpus[name]), std::nullopt);
    }
}

} // namespace
} // namespace morva::test
