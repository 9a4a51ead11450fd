#pragma once

#include <juce_core/juce_core.h>

namespace morva::test
{

/** Points HOME and the XDG folders at a temporary folder, which goes when this object does.
    Every test program runs inside one, and each test finds it empty. */
class ScratchHome
{
public:
    ScratchHome();
    ~ScratchHome();

    /** The home folder, which is also the place for any file that a test needs to write. */
    static juce::File getFolder();

    static void clear();

    JUCE_DECLARE_NON_COPYABLE (ScratchHome)
};

} // namespace morva::test
