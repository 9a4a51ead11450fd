/*
 * Checks the library as a finished binary: what it tells a host about itself, which symbols it
 * exports, which texts it contains and which ids identify it. Most tests run once per format on
 * the fixture's instance, while the symbol and text checks read the file on disk. The id test
 * loads both formats itself, because the two keep their ids in different places.
 */
#include "tests/hosted/HostedTest.h"
#include "tests/support/Command.h"

#include <gmock/gmock.h>
#include <pluginterfaces/base/ipluginbase.h>

#include <string_view>

namespace morva::test
{
namespace
{

juce::File getBinary (Format format)
{
    // A bundle is a folder, so the shared object is searched for inside it at any depth; a plain
    // library file is already the binary.
    const auto library = getLibrary (format);
    return library.isDirectory() ? library.findChildFiles (juce::File::findFiles, true, "*.so").getFirst() : library;
}

using Library = HostedTest;

TEST_P (Library, IntroducesItselfToTheHost)
{
    const auto description = plugin.getInstance().getPluginDescription();
    const auto isVst3 = GetParam() == Format::vst3;

    EXPECT_EQ (description.descriptiveName, "Morva Limiter 2");
    EXPECT_EQ (description.manufacturerName, "Corvel Audio");
    EXPECT_TRUE (description.version.startsWith ("2.0.2")) << description.version;
    EXPECT_EQ (description.category, isVst3 ? "Fx|Dynamics" : "Mastering");
    EXPECT_EQ (description.numInputChannels, 2);
    EXPECT_EQ (description.numOutputChannels, 2);

    // The VST3 wrapper adds the host's bypass to the plug-in's own nine.
    EXPECT_EQ (plugin.getInstance().getParameters().size(), isVst3 ? 10 : 9);
}

TEST_P (Library, ExportsOnlyItsEntryPoints)
{
    // The tool sorts by name and prints one symbol a line, so the expected text is alphabetical,
    // and a single extra export makes the comparison fail.
    const auto symbols = runCommand (
        { "nm", "--dynamic", "--defined-only", "--just-symbols", getBinary (GetParam()).getFullPathName() });

    EXPECT_EQ (symbols.output,
               GetParam() == Format::vst3 ? "GetPluginFactory\nModuleEntry\nModuleExit\n" : "VSTPluginMain\n");
}

TEST_P (Library, CarriesTheCodeThatNothingRefersTo)
{
    juce::MemoryBlock binary;
    // In type information a length precedes each name: 13 letters in LoudnessMeter, 22 in
    // HistoryTruePeakClipper.
    ASSERT_TRUE (getBinary (GetParam()).loadFileAsData (binary));

    // The names that classes have in their type information, and a text from the channel formats.
    for (const auto* text : { "morva13LoudnessMeter", "morva22HistoryTruePeakClipper", "7.1.2 Atmos" })
        EXPECT_NE (std::string_view (binary.begin(), binary.getSize()).find (text), std::string_view::npos) << text;
}

INSTANTIATE_TEST_SUITE_P (, Library, bothFormats, testing::PrintToStringParamName());

TEST (LibraryIds, AreThoseThatSavedProjectsLookFor)
{
    host::HostedPlugin vst2 (getLibrary (Format::vst2));
    // The first letter takes the highest byte, which gives 0x50515637, the same digits that end
    // the VST3 class ids below.
    EXPECT_EQ (vst2.getInstance().getPluginDescription().uniqueId, (int) juce::ByteOrder::bigEndianInt ("PQV7"));

    // The factory is called directly below, so this instance must stay alive until the end of the
    // test.
    const host::HostedPlugin keepsTheModuleInitialised (getLibrary (Format::vst3));
    juce::DynamicLibrary vst3 (getBinary (Format::vst3).getFullPathName());
    auto* factory = reinterpret_cast<Steinberg::IPluginFactory* (*) ()> (vst3.getFunction ("GetPluginFactory"))();
    std::vector<juce::String> classIds;

    for (int index = 0; index < factory->countClasses(); ++index)
    {
        Steinberg::PClassInfo info;
        factory->getClassInfo (index, &info);
        // Sixteen bytes print as four groups of eight digits. The order of the classes is compared
        // too.
        classIds.push_back (juce::String::toHexString (info.cid, sizeof (info.cid), 4).toUpperCase());
    }

    // The entry point hands its caller a reference, which is given back here.
    factory->release();

    // Each ends in the codes CRVL and PQV7.
    EXPECT_THAT (classIds,
                 testing::ElementsAre ("ABCDEF01 9182FAEB 4352564C 50515637", "ABCDEF01 1234ABCD 4352564C 50515637"));
}

} // namespace
} // namespace morva::test
