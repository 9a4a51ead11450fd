#include "host/Display.h"

#include <juce_core/juce_core.h>

#include <cstdlib>

namespace morva::host
{

void keepOffTheDisplay()
{
#if JUCE_LINUX
    // A name that can't be a display's, so that nothing connects.
    setenv ("DISPLAY", "none", 1);
#endif
}

} // namespace morva::host
