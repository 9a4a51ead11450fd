/*
 * Runs the registered benchmarks with JUCE initialised; the scratch home is declared before JUCE,
 * so that it is still there when JUCE shuts down.
 */
#include "tests/support/ScratchHome.h"

#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>

int main (int argc, char** argv)
{
    benchmark::Initialize (&argc, argv);

    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return EXIT_FAILURE;

    const morva::test::ScratchHome home;
    const juce::ScopedJuceInitialiser_GUI juceInitialiser;

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
