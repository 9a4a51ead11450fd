#include "fuzz/Targets.h"
#include "host/JuceLog.h"

#include <juce_events/juce_events.h>

#include <iostream>

/*  The main of each fuzzer, which calls the entry point MORVA_FUZZ_ENTRY. JUCE runs for the whole run, and each of its
    assertions is told once, as a lead to follow: the sanitizers are what stop a run. */

namespace morva::fuzz
{

namespace
{

class AssertionsOnce final : public juce::Logger
{
    void logMessage (const juce::String& message) override
    {
        if (host::reportsFault (message) && ! seen.contains (message))
        {
            seen.add (message);
            std::cerr << message << std::endl;
        }
    }

    juce::StringArray seen;
};

void startJuce()
{
    // Never deleted: a fuzzer ends by exiting.
    juce::Logger::setCurrentLogger (new AssertionsOnce);
    static const auto* const juceInitialiser = new juce::ScopedJuceInitialiser_GUI;
    juce::ignoreUnused (juceInitialiser);
}

} // namespace
} // namespace morva::fuzz

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    morva::fuzz::startJuce();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    morva::fuzz::MORVA_FUZZ_ENTRY (data, size);
    return 0;
}
