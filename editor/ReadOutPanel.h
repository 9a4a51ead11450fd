#pragma once

#include "editor/ReadOut.h"
#include "editor/controls/ToggleSwitch.h"
#include "engine/dsp/Decibels.h"

namespace morva
{

/** The editor's three numbers: the gain reduction, and the true peak before and after the output gain, of which a
    switch chooses the one that is shown large. Laid out for 175 x 90 pixels.

    Message thread only.
*/
class ReadOutPanel final : public juce::Component
{
public:
    /** One tick's levels. Silence, unless said otherwise. */
    struct Levels
    {
        float truePeakDb = minusInfinityDb, truePeakOutputDb = minusInfinityDb, gainReductionDb = minusInfinityDb;
    };

    ReadOutPanel();

    /** Swaps the sources, captions, colours and held peaks of the two true peaks, and moves the switch without a
        notification. */
    void setEmphasisOnOutput (bool shouldEmphasiseOutput);
    bool isEmphasisOnOutput() const { return emphasisOnOutput; }

    void setMainHoldTicks (int numTicks) { mainReadOut.setHoldTicks (numTicks); }

    void show (const Levels&);

    /** On for the output. The panel leaves it to its owner to react. */
    juce::Button& getCaptionSwitch() { return captionSwitch; }

    void paint (juce::Graphics&) override;

private:
    bool emphasisOnOutput = false;
    ReadOut mainReadOut, gainReductionReadOut, secondReadOut;
    juce::Label switchCaption { "switchCaption", "Main Meter" };
    ToggleSwitch captionSwitch;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ReadOutPanel)
};

} // namespace morva
