#pragma once

#include <juce_graphics/juce_graphics.h>

namespace morva
{

/** The numbers that getIconPath() knows. */
namespace Icon
{
enum Id : int
{
    help,
    close,
    settings,
    previous,
    play,
    speaker,
    save,
    reset,
    clock,
    folder,
    menu,
    document,
    share,
    information,
    collapse, // Points down; shown while the view is expanded.
    expand,   // Points right; shown while the view is collapsed.
    notice,
    lightning,
    levels,
    tick,
    plus,
    warning,
    lock,
    waveform,
    target,
    headphones,
    preset,
    importFile,
    complyToPreset,
    exportFile,
    analyse,
    resume,
    bypass,

    numIcons
};
} // namespace Icon

/** Builds the outline of an icon, to be filled; the path is empty for a number that is no Icon::Id.
    Only its proportions mean anything: scale it to where it is shown. Call on any thread.
*/
juce::Path getIconPath (int id);

} // namespace morva
