#pragma once

#include "editor/lookandfeel/LookAndFeelOstrel.h"

namespace morva
{

/** Keeps a LookAndFeelOstrel installed as JUCE's default look-and-feel for as long as any object of this class lives.

    The default belongs to the whole library, and JUCE asks it for the typeface of all text that names none. So every
    editor holds one of these, and closing one editor leaves the others as they are. Declare it before any component.

    Message thread only.
*/
class DefaultLookAndFeel
{
public:
    LookAndFeelOstrel& get() const { return installation->lookAndFeel; }

private:
    struct Installation
    {
        Installation();
        ~Installation();

        LookAndFeelOstrel lookAndFeel;
    };

    juce::SharedResourcePointer<Installation> installation;
};

} // namespace morva
