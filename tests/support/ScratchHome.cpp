#include "tests/support/ScratchHome.h"

#include <cstdlib>

namespace morva::test
{

ScratchHome::ScratchHome()
{
    getFolder().createDirectory();
    setenv ("HOME", getFolder().getFullPathName().toRawUTF8(), 1);

    // Unset, each of these means a folder under HOME.
    for (const auto* name : { "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME" })
        unsetenv (name);
}

ScratchHome::~ScratchHome()
{
    getFolder().deleteRecursively();
}

juce::File ScratchHome::getFolder()
{
    // Not read back from HOME, so that clear() can't reach a real home folder whatever a test does to it.
    static const auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                                   .getChildFile ("morva-test-" + juce::Uuid().toString());
    return folder;
}

void ScratchHome::clear()
{
    getFolder().deleteRecursively();
    getFolder().createDirectory();
}

} // namespace morva::test
