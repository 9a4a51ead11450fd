/*
 * Checks what survives a save and a restore, in three layers: the binary record of a limiter's
 * history, the XML state that carries it as Base64 text beside the parameters and view settings,
 * and the settings file that passes the view on to new instances. The helpers build good input by
 * hand, and withField and cut lengths spoil it one place at a time. The tests then restore it into
 * a ProcessorRig and look at the limiter, the parameters or the next save. The settings tests
 * write their file before constructing a rig, because the constructor reads it.
 */
#include "engine/processor/CachedSession.h"
#include "tests/engine/processor/ProcessorRig.h"
#include "tests/support/ScratchHome.h"

#include <gmock/gmock.h>

namespace morva::test
{

namespace
{
using juce::MemoryBlock;
using testing::ElementsAre;

constexpr auto sessionKey = "CachedLimitingSession";

/** A stereo session at 48 kHz with two steps of true peak, one each of output true peak and gain reduction, none of
    threshold, and one over. Every history differs from the others, so that none can be taken for another. */
MemoryBlock handWrittenRecord()
{
    // An absent block is a single zero byte. One that is there is a 01 followed by only as many
    // values as are in use, so a history with one step takes 1 + 4 + 255 bytes after its size and
    // layout.
    const auto absentBlocks = [] (int count) { return juce::String::repeatedString ("00", count); };
    const juce::String layout = "0001000000000000 983a000000000000"; // 256 blocks of 15000
    const auto oneStep = [&] (const char* value)
    { return "0100000000000000" + layout + "01" + value + absentBlocks (255); };

    MemoryBlock record;
    // The spaces only set the fields apart, as JUCE skips them. The first seven fields take four
    // bytes each and the furthest position eight, which puts the first history at offset 36, with
    // its two layout numbers at 44 and 52. The last 24 bytes are the count of ranges over and the
    // two ends of the one range. The offsets given to withField depend on this.
    record.loadFromHexString ("10f2bf05 02000000 00803b47 00020000 02000000 00001041 00008040 80bb000000000000"
                              + ("0200000000000000" + layout + "01 0000807f 0000c0c0" + absentBlocks (255))
                              + oneStep ("0000a0c0") + oneStep ("00004040")
                              + ("0000000000000000" + layout + absentBlocks (256))
                              + "0100000000000000 c003000000000000 7f07000000000000");
    return record;
}

// Overwrites one field in a copy of the record. A negative offset counts from the end, so -8 is
// the last eight bytes. The type of the value sets how many bytes are replaced, which is why the
// callers write int64_t for the wide fields: a plain int would change only half of one.
template <typename Field>
MemoryBlock withField (MemoryBlock record, int offset, Field value)
{
    record.copyFrom (&value, offset < 0 ? (int) record.getSize() + offset : offset, sizeof (value));
    return record;
}

std::unique_ptr<juce::XmlElement> toXml (const MemoryBlock& state)
{
    return juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize());
}

// Wraps the texts in the two nested elements of a state and packs them as a host would store them.
// Both must be well-formed, since the parsed result is dereferenced.
MemoryBlock makeState (const juce::String& attributes, const juce::String& parameters = {})
{
    MemoryBlock state;
    juce::AudioProcessor::copyXmlToBinary (*juce::parseXML ("<MorvaLimiterState " + attributes + "><MorvaLimiter>"
                                                            + parameters + "</MorvaLimiter></MorvaLimiterState>"),
                                           state);
    return state;
}

// The Threshold of -12 dB is there as a witness: it shows whether the rest of the state was
// applied when the session was not.
MemoryBlock makeStateWithSession (const juce::String& text)
{
    return makeState (sessionKey + ("='" + text + "'"), "<PARAM id='Threshold' value='-12'/>");
}

juce::File getSettingsFile()
{
    return ScratchHome::getFolder().getChildFile ("MorvaLimiter2/MorvaLimiter2.settings");
}
} // namespace

TEST (CachedSession, MatchesHandWrittenBytesBothWays)
{
    HistoryTruePeakBrickWallLimiter original (48000.0f, 512, 2, 9.0f, 4.0f, 48000);
    original.truePeakHistory.setValue (1, -6.0f);
    original.truePeakOutputHistory.setValue (0, -5.0f);
    original.gainReductionHistory.setValue (0, 3.0f);
    original.overRanges.append ({ 960, 1919 });

    juce::MemoryOutputStream written;
    writeCachedSession (original, written);
    EXPECT_EQ (written.getMemoryBlock(), handWrittenRecord());

    juce::MemoryInputStream stream (handWrittenRecord());
    // The original was made with 512 where 64 is given here, and reading still succeeds, so these
    // two need not agree as the channel counts must.
    const auto read = readCachedSession (stream, 64, 2);
    EXPECT_EQ (read->getFurthestPosition(), 48000u);
    EXPECT_EQ (read->truePeakHistory.getSize(), 2u);
    EXPECT_EQ (read->truePeakHistory.getValueAt (1), -6.0f);
    EXPECT_EQ (read->truePeakOutputHistory.getValueAt (0), -5.0f);
    EXPECT_EQ (read->gainReductionHistory.getValueAt (0), 3.0f);
    EXPECT_EQ (read->thresholdHistory.getSize(), 0u);
    EXPECT_THAT (read->overRanges.getRanges(), ElementsAre (PositionRange { 960, 1919 }));
}

TEST (CachedSession, IsReadFromTheStartOfAStreamAndRefusedWithItsReason)
{
    const auto whole = handWrittenRecord();

    const HistoryTruePeakBrickWallLimiter limiter (48000.0f, 512, 2, 9.0f, 4.0f);
    juce::MemoryOutputStream fresh, used;
    // Five bytes already in the stream must be replaced by the record, not kept in front of it.
    used << "stale";
    writeCachedSession (limiter, fresh);
    writeCachedSession (limiter, used);
    EXPECT_EQ (used.getMemoryBlock(), fresh.getMemoryBlock());

    struct Refusal
    {
        MemoryBlock record;
        int numChannels;
        std::string message;
    };

    // An empty message means that the record must be accepted. In the row with 0 channels the
    // record and the plugin agree, and it is refused all the same.
    const Refusal refusals[] {
        { whole, 2, {} },
        { withField (whole, 0, 1), 2, "File is not in the expected format" },
        { withField (whole, 4, 1), 2, "File has been saved using a different version of the software" },
        { whole, 1, "Session has been saved with 2 channels but plugin is loaded with 1 channels" },
        { withField (whole, 16, 0), 0, "Session has been saved with 0 channels" },
        { withField (whole, 52, int64_t (0x100000000 + 1000)), 2,
          "Could not load history: history blocksize in session file doesn't match history blocksize in meter." },
    };

    for (const auto& [record, numChannels, message] : refusals)
    {
        juce::MemoryInputStream stream (record, false);
        // Moves off the start, so the read works only if it goes back there by itself.
        stream.skipNextBytes (5);

        try
        {
            EXPECT_NE (readCachedSession (stream, 512, numChannels), nullptr);
            EXPECT_EQ (message, "");
        }
        catch (const std::runtime_error& error)
        {
            EXPECT_EQ (error.what(), message);
        }
    }
}

TEST (CachedSession, DamagedOneIsDroppedAndTheRestOfTheStateApplies)
{
    const auto whole = handWrittenRecord();
    constexpr auto notANumber = std::numeric_limits<float>::quiet_NaN();
    constexpr auto huge = std::numeric_limits<int64_t>::max();

    // The offsets from 8 to 28 follow the order of the limiter's constructor, from the sample rate
    // to the furthest position. Those from 36 to 52 are the size and layout of the first history:
    // 15000 at 36 claims a full block where only two values follow. The negative ones are the
    // ranges over, and 5000 at -16 makes a range start after its end at 1919.
    std::vector<MemoryBlock> damaged {
        withField (whole, 0, 1),
        withField (whole, 4, 1),
        withField (whole, 8, 0.0f),
        withField (whole, 8, notANumber),
        withField (whole, 8, 1.0e12f),
        withField (whole, 16, 1),
        withField (whole, 20, 0.5f),
        withField (whole, 20, 1.0e9f),
        withField (whole, 24, notANumber),
        withField (whole, 28, huge),
        withField (whole, 28, int64_t (-1)),
        withField (whole, 36, huge),
        withField (whole, 36, int64_t (15000)),
        withField (whole, 44, huge),
        withField (whole, 44, int64_t (0)),
        withField (whole, 52, int64_t (1000)),
        withField (whole, -24, huge),
        withField (whole, -16, int64_t (5000)),
        withField (whole, -8, huge),
    };

    // The cuts fall in the first field, in the furthest position, in the first value of the first
    // history, among the blocks of the third history, and one byte before the end.
    for (const auto length : { size_t (3), size_t (30), size_t (64), size_t (700), whole.getSize() - 1 })
        damaged.emplace_back (whole.getData(), length);

    // JUCE writes the size in bytes and a dot before its Base64 characters. These texts have
    // nothing at all, a size far beyond what follows, a negative size, and no dot.
    juce::StringArray texts { "", "2000000000.AAAA", "-1.AAAA", "no dot" };

    for (const auto& record : damaged)
        texts.add (record.toBase64Encoding());

    ProcessorRig rig;
    rig.prepare();
    // Holding on to the limiter keeps its address from being used again, so a replacement can't
    // pass for the same one in the comparisons below.
    const auto live = rig.getLimiter();

    for (const auto& text : texts)
    {
        // The number in a failure tells the kind of damage: 0 to 3 are the plain texts, 4 to 22
        // the changed fields and 23 to 27 the cut records.
        SCOPED_TRACE (texts.indexOf (text));
        // Moves the threshold away from -12, so that finding it there afterwards is the work of
        // this restore and not of the one before.
        rig.set ("Threshold", 0.0f);
        rig.restore (makeStateWithSession (text));

        ASSERT_EQ (rig.getLimiter(), live);
        EXPECT_NEAR (rig.get ("Threshold"), -12.0f, 1e-4f);
    }

    EXPECT_FALSE (rig.processor.getLastError().hasError);

    // The undamaged record does replace the limiter by the same route, so the comparisons above
    // did not hold merely because sessions are never applied.
    rig.restore (makeStateWithSession (whole.toBase64Encoding()));
    EXPECT_NE (rig.getLimiter(), live);
}

TEST (CachedSession, IsSavedOnlyWhereTheHistoryFollowsAPlayHead)
{
    const auto savesSession = [] (int hostType, bool hasPlayHead)
    {
        ProcessorRig rig (hostType);
        rig.prepare();

        if (! hasPlayHead)
            rig.processor.setPlayHead (nullptr);

        rig.play (fadedTone (0.2, -6.0));
        // There is a history to save in each of the three cases, so an empty session comes from
        // the missing play head or the unknown host.
        EXPECT_GT (rig.getLimiter()->truePeakHistory.getSize(), 0u);
        // With "missing" as the fallback, an absent attribute counts as saved. The two cases
        // without a session therefore need the attribute to be there and empty.
        return toXml (rig.save())->getStringAttribute (sessionKey, "missing").isNotEmpty();
    };

    EXPECT_TRUE (savesSession (juce::PluginHostType::Reaper, true));
    EXPECT_FALSE (savesSession (juce::PluginHostType::Reaper, false));
    EXPECT_FALSE (savesSession (juce::PluginHostType::UnknownHost, true));
}

//==============================================================================
TEST (State, AnyOrderOfRestoringAndPreparingPlaysWithTheHistory)
{
    ProcessorRig source;
    source.prepare();
    source.set ("Threshold", -12.0f);
    source.play (fadedTone (1.0, 0.0));
    const auto state = source.save();

    // The state was saved at 48 kHz. At 96 kHz the history has to be carried over to the new rate
    // and still last as long in milliseconds.
    for (const auto rate : { 48000.0, 96000.0 })
    {
        for (const auto restoresFirst : { true, false })
        {
            SCOPED_TRACE (testing::PrintToString (std::pair { rate, restoresFirst }));
            ProcessorRig rig;

            if (restoresFirst)
                rig.restore (state);

            rig.prepare (rate);

            if (! restoresFirst)
                rig.restore (state);

            const auto limiter = rig.getLimiter();
            EXPECT_EQ (limiter->getSampleRate(), rate);
            EXPECT_NEAR ((double) limiter->getHistoryLengthMs(), (double) source.getLimiter()->getHistoryLengthMs(),
                         1.0);
            // Full scale against a threshold of -12 dB is held to -12.05, hence the reduction of
            // 12.05.
            EXPECT_NEAR (limiter->gainReductionHistory.getValueAt (25), 12.05f, 0.03f);

            // Loud from its first sample, which a limiter that took the threshold over a block would let through.
            EXPECT_NEAR (peakDb (rig.play (sine ({ rate, 0.3 }, 997.0))), -12.05, 0.03);

            rig.play (silence ({ rate, 1.0 })); // for the gain reduction to recover

            const auto quiet = fadedTone (0.3, -20.0, rate);
            // At -20 dB the tone stays below the threshold, so once the gain has recovered the
            // output must be the input, only later by the latency.
            EXPECT_LT (nullDepthDb (rig.play (quiet), quiet, rig.getLatency()), -110.0);
        }
    }
}

TEST (State, UnpreparedProcessorSavesWhatItWasGiven)
{
    ProcessorRig source, untouched;
    source.prepare (44100.0);
    source.driveHard();
    source.play (fadedTone (0.5, 0.0, 44100.0));
    const auto state = source.save();

    untouched.set ("PreGain", 5.0f);
    // A state from a processor that was never prepared is restored into one that is running.
    source.restore (untouched.save());
    EXPECT_NEAR (source.get ("PreGain"), 5.0f, 1e-4f);

    untouched.restore (state);
    // The other way round, the unprepared one must give back the entire state it was handed,
    // including a session recorded at 44.1 kHz, without having a rate of its own.
    EXPECT_EQ (toXml (untouched.save())->toString(), toXml (state)->toString());
}

TEST (State, RestoredHistoryIsNotWipedByAnEarlierReset)
{
    ProcessorRig rig;
    rig.prepare();
    // Asks for a new limiter just before the restore. Whatever reset this leaves pending must not
    // reach the restored history once blocks are played.
    rig.processor.createLimiter();
    rig.restore (makeStateWithSession (handWrittenRecord().toBase64Encoding()));

    // Playing on from the furthest position in the record keeps the new audio away from step 1,
    // which must still read -6.
    rig.timeInSamples = 48000;
    rig.play (fadedTone (0.5, -20.0));
    EXPECT_EQ (rig.getLimiter()->truePeakHistory.getValueAt (1), -6.0f);
}

TEST (State, GivesExactlyItsPostGainWhateverTheMaximizerDidBefore)
{
    const juce::String postGain = "<PARAM id='PostGain' value='-3'/>",
                       maximizerOff = "<PARAM id='Maximizer' value='0'/>";

    // Switching the maximizer off after it has run hands its make-up gain to PostGain, which could
    // overwrite the restored -3 depending on which parameter comes first. The third variant leaves
    // the maximizer out of the state, and it must go off all the same.
    for (const auto& parameters : { postGain + maximizerOff, maximizerOff + postGain, postGain })
    {
        // A value of -3 before the restore is the case in which restoring PostGain doesn't change
        // it.
        for (const auto postGainBefore : { 0.0f, -3.0f })
        {
            ProcessorRig rig;
            rig.prepare();
            rig.set ("Threshold", -10.0f);
            rig.set ("Maximizer", 1.0f);
            rig.set ("PostGain", postGainBefore);
            // Blocks have to be played here, since a maximizer that has not run hands nothing
            // over.
            rig.play (join (fadedTone (0.1, -20.0), silence ({ 48000.0, 0.1 })));

            rig.restore (makeState ({}, parameters));

            EXPECT_NEAR (rig.get ("PostGain"), -3.0f, 1e-4f) << parameters;
            // The tone at -20 dB with -3 dB of post gain gives -23, which also shows that the
            // maximizer is off, as PostGain has no effect while it is on.
            EXPECT_NEAR (peakDb (rig.play (fadedTone (0.3, -20.0))), -23.0, 0.01) << parameters;
        }
    }
}

TEST (State, CarriesTheViewAndDitherSettingsInTheirOrder)
{
    const juce::String attributes =
        "CachedLimitingSession=\"\" HorizontalScaling=\"12.5\" IsViewExpanded=\"0\" "
        "VerticalScaling=\"40.0\" IsEmphasisOnTruePeakOutput=\"1\" "
        "HasCompatibilityMessageBeenShown=\"1\" DitherNoiseShape=\"2\" IsDitherActive=\"1\" "
        "WindowWidth=\"1000\" WindowHeight=\"700\"";

    // With an unknown host no session is saved, so the attribute for it is empty and the whole
    // text can be compared.
    ProcessorRig rig (juce::PluginHostType::UnknownHost);
    rig.prepare();
    rig.restore (makeState (attributes));
    // A state without these attributes must leave the values of the previous one as they are.
    rig.restore (makeState ({}));

    EXPECT_THAT (toXml (rig.save())->toString (juce::XmlElement::TextFormat().singleLine()).toStdString(),
                 testing::HasSubstr ("<MorvaLimiterState " + attributes.toStdString() + "><MorvaLimiter><PARAM"));
    EXPECT_EQ (rig.processor.getDither()->getNoiseShape(), 2);
}

TEST (State, NonsenseIsIgnoredOrBroughtIntoRange)
{
    ProcessorRig rig;
    rig.prepare();
    rig.set ("PreGain", 5.0f);
    rig.restore (MemoryBlock ("not a state", 11));
    EXPECT_NEAR (rig.get ("PreGain"), 5.0f, 1e-4f);

    // Numbers out of range go to the nearest limit: the height of 0 to the smallest and the width
    // of 1e30 to the largest. One that is not a number has no nearest limit, and the horizontal
    // scaling becomes 50.
    rig.restore (makeState ("HorizontalScaling='nan' VerticalScaling='-4' WindowWidth='1e30' WindowHeight='0'",
                            "text<PARAM id='PreGain' value='nan'/><PARAM id='ReleaseCurve' value='99'/>"));

    EXPECT_EQ (rig.processor.horizontalScaling, 50.0f);
    EXPECT_EQ (rig.processor.verticalScaling, ViewSettings::minVerticalScaling);
    EXPECT_EQ (rig.processor.windowWidth, ViewSettings::maxWindowSize);
    EXPECT_EQ (rig.processor.windowHeight, ViewSettings::minWindowHeight);
    EXPECT_EQ (rig.get ("ReleaseCurve"), 4.0f);
    // The level is unchanged at -6 dB, so the PreGain given as nan acts as 0 dB. The 5 dB set
    // before would have given -1.
    EXPECT_NEAR (peakDb (rig.play (fadedTone (0.2, -6.0))), -6.0, 0.01);
}

//==============================================================================
TEST (SettingsFile, HandsTheViewToTheNextInstanceOnceAPreparedOneIsSaved)
{
    ProcessorRig rig;
    rig.processor.verticalScaling = 30.0f;
    rig.processor.isEmphasisOnTruePeakOutput = true;
    rig.processor.windowWidth = 900;
    rig.save();
    // Saving before being prepared must not write the file.
    EXPECT_FALSE (getSettingsFile().exists());

    rig.prepare();
    rig.save();
    EXPECT_TRUE (getSettingsFile().existsAsFile());

    const ProcessorRig next;
    EXPECT_EQ (next.processor.verticalScaling, 30.0f);
    EXPECT_TRUE (next.processor.isEmphasisOnTruePeakOutput);
    // The 900 assigned to the processor is not passed on. Only a size that an editor has taken, as
    // below, reaches the next instance.
    EXPECT_EQ (next.processor.windowWidth, 800);

    const std::unique_ptr<juce::AudioProcessorEditor> editor (rig.processor.createEditorIfNeeded());
    editor->setSize (1000, 700);
    EXPECT_EQ (toXml (rig.save())->getIntAttribute ("WindowHeight"), 700);
    EXPECT_EQ (ProcessorRig().processor.windowWidth, 1000);
    // The processor has to be told before the editor goes, as it still holds it as its active one.
    // The editor is declared after the rig and so is destroyed first.
    rig.processor.editorBeingDeleted (editor.get());
}

TEST (SettingsFile, ValuesOutOfRangeAreBroughtBack)
{
    // Creating the file also makes its folder, which writing the text needs.
    getSettingsFile().create();
    getSettingsFile().replaceWithText ("<PROPERTIES><VALUE name='HorizontalScaling' val='0'/>"
                                       "<VALUE name='VerticalScaling' val='inf'/></PROPERTIES>");
    const ProcessorRig rig;
    EXPECT_EQ (rig.processor.horizontalScaling, ViewSettings::minHorizontalScaling);
    // Infinity is not brought to a limit as the 0 above is, but gives way to 16.
    EXPECT_EQ (rig.processor.verticalScaling, 16.0f);
}

TEST (SettingsFile, DamagedOneGivesWayToAFreshOne)
{
    const std::string values = "<PROPERTIES><VALUE name='VerticalScaling' val='30'/>";

    // JUCE's parser would go round the first for ever, in the constructor of every new instance. It reads the file's
    // bytes as they are, and a lead byte at the end would carry it past the terminator. It reads the first 8192 bytes
    // alone to find the outermost element's name, and one cut off there would do the same.
    const auto cutByTheFirstRead =
        "<PROPERTIES a='" + std::string (8176, 'x') + "\xe2\x82\xac'>" + values.substr (12) + "</PROPERTIES>";

    for (const auto& damaged : { values + "<?x?>text</PROPERTIES>", values + "text\xf0", cutByTheFirstRead })
    {
        SCOPED_TRACE (damaged);
        getSettingsFile().create();
        getSettingsFile().replaceWithData (damaged.data(), damaged.size());

        ProcessorRig rig;
        // Nothing is taken from the damaged file, not even the well-formed 30, and the constructor
        // has already removed it.
        EXPECT_EQ (rig.processor.verticalScaling, 16.0f);
        EXPECT_FALSE (getSettingsFile().exists());

        rig.processor.verticalScaling = 40.0f;
        // Only a prepared processor writes the file when it saves. The next instance must then
        // read the 40 from a file that works again.
        rig.prepare();
        rig.save();
        EXPECT_EQ (ProcessorRig().processor.verticalScaling, 40.0f);
    }
}

TEST (SettingsFile, AValueThatJucesParserCouldNotTakeIsDropped)
{
    // When it saves, JUCE parses each value with its references read, to see whether it holds XML. The first would
    // carry that parser past the end of the value, and the second would hold it for ever.
    for (const auto* value : { "&lt;r&gt;&amp;#x4", "&lt;r&gt; &lt;?x?&gt;text&lt;/r&gt;" })
    {
        SCOPED_TRACE (value);
        getSettingsFile().create();
        getSettingsFile().replaceWithText (juce::String ("<PROPERTIES><VALUE name='Other' val='") + value
                                           + "'/><VALUE name='VerticalScaling' val='30'/></PROPERTIES>");

        ProcessorRig rig;
        // Unlike a file that is damaged as a whole, this one is kept: only the value named Other
        // goes, and its neighbour is both read here and written back below.
        EXPECT_EQ (rig.processor.verticalScaling, 30.0f);

        rig.prepare();
        rig.save();
        const auto saved = getSettingsFile().loadFileAsString();
        EXPECT_FALSE (saved.contains ("Other"));
        EXPECT_TRUE (saved.contains ("VerticalScaling"));
    }
}

} // namespace morva::test
