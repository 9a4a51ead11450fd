#include "host/JuceLog.h"
#include "tests/support/ScratchHome.h"

#include <gmock/gmock.h>
#include <juce_events/juce_events.h>

#include <atomic>
#include <cstdlib>
#include <iostream>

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

    // Never deleted: the leak detectors report while static objects are being destroyed.
    auto* logger = new morva::test::AssertionLogger;
    juce::Logger::setCurrentLogger (logger);

    const auto result = morva::test::runTests();
    logger->testsAreRunning = false;

    return testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed() ? EXIT_FAILURE : result;
}
