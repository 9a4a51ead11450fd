#include "host/JuceLog.h"
#include "tests/support/ScratchHome.h"

#include <gmock/gmock.h>
#include <juce_events/juce_events.h>

#include <atomic>
#include <cstdlib>
#include <iostream>

#if JUCE_LINUX
    #include <dlfcn.h>
#endif

namespace morva::test
{
namespace
{

/** Turns JUCE's assertions into failures: of the running test, or of the program when they come later, as leak
    reports do. Under a sanitizer they stop the program at once, for the sake of its stack trace. */
class AssertionLogger final : public juce::Logger
{
public:
    std::atomic<bool> testsAreRunning { true };

private:
    void logMessage (const juce::String& message) override
    {
        if (! host::reportsFault (message))
            return;

        std::cerr << message << std::endl;

#if MORVA_SANITIZED
        std::abort();
#endif

        if (! testsAreRunning)
            std::_Exit (EXIT_FAILURE);

        ADD_FAILURE() << message;
    }
};

class EmptyHomeForEachTest final : public testing::EmptyTestEventListener
{
    void OnTestStart (const testing::TestInfo&) override { ScratchHome::clear(); }
};

/** JUCE loads libcurl and the X11 libraries when it first needs them and unloads them at exit, taking with them the
    pointers to what they allocated meanwhile. The leak detector would report all of that, so they stay loaded. */
void keepJucesLibrariesLoaded()
{
#if JUCE_LINUX
    for (const auto* name : { "libcurl.so.4", "libX11.so.6", "libXext.so.6", "libXcursor.so.1", "libXinerama.so.1",
                              "libXrender.so.1", "libXrandr.so.2" })
        dlopen (name, RTLD_NOW | RTLD_NODELETE);
#endif
}

/** Without a DISPLAY, JUCE tries display :0 the first time a component needs one, and whatever display is there
    (another test's, say) would take this program down with it when it closes. This name names none. */
void keepOffOtherTestsDisplays()
{
#if JUCE_LINUX
    if (const auto* display = std::getenv ("DISPLAY"); display == nullptr || *display == '\0')
        setenv ("DISPLAY", "none", 1);
#endif
}

int runTests()
{
    const ScratchHome home;
    const juce::ScopedJuceInitialiser_GUI juceInitialiser;

    testing::UnitTest::GetInstance()->listeners().Append (new EmptyHomeForEachTest);
    return RUN_ALL_TESTS();
}

} // namespace
} // namespace morva::test

int main (int argc, char** argv)
{
    testing::InitGoogleMock (&argc, argv);
    morva::test::keepJucesLibrariesLoaded();
    morva::test::keepOffOtherTestsDisplays();

    // Never deleted: the leak detectors report while static objects are being destroyed.
    auto* logger = new morva::test::AssertionLogger;
    juce::Logger::setCurrentLogger (logger);

    const auto result = morva::test::runTests();
    logger->testsAreRunning = false;

    return testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed() ? EXIT_FAILURE : result;
}
