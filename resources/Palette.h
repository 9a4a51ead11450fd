#pragma once

#include <juce_graphics/juce_graphics.h>

/** Every colour of the interface, named for what it means. They are opaque unless it says otherwise here: a user that
    wants one translucent says so with withAlpha().
*/
namespace morva::Palette
{

// Surfaces, from the back to the front.
inline const juce::Colour backgroundDark { 0xff080016 }; // The dark end of every background gradient.
inline const juce::Colour shadow { 0xff1f152e };
inline const juce::Colour background { 0xff23183e };
inline const juce::Colour muted { 0xff59516e };   // Outlines, grids, resting icons and, translucent, the panels.
inline const juce::Colour panel { 0x5459516e };   // Translucent: behind the controls and the read-outs.
inline const juce::Colour neutral { 0xff808080 }; // Only ever a faint veil, on buttons and list rows.

// Text.
inline const juce::Colour text { 0xffe0dfe4 }; // Also whatever the pointer is over.
inline const juce::Colour textDim { 0xffa8a8a8 };
inline const juce::Colour toggleTextOff { 0xff8c8c8c };
inline const juce::Colour toggleTextOn { 0xffcccccc };

// The stages of the signal. A stage has the same colour on its knob, its graph, its meter and its read-out.
inline const juce::Colour truePeak { 0xff00d0ce }; // Also the pre gain.
inline const juce::Colour truePeakDark { 0xff005e7b };
inline const juce::Colour threshold { 0xffffa500 };
inline const juce::Colour gainReduction { 0xffff2f6f };
inline const juce::Colour release { 0xffbfed6d };
inline const juce::Colour output { 0xffac80ce }; // Also the post gain.
inline const juce::Colour outputDark { 0xff5b3499 };

// Graphs, meters and scales. The areas, the grid and the hover line are translucent.
inline const juce::Colour truePeakAreaTop { 0x8000d0ce };
inline const juce::Colour truePeakAreaBottom { 0x30005e7b };
inline const juce::Colour previewThreshold { 0xff444444 };
inline const juce::Colour grid { 0x8059516e };
inline const juce::Colour hoverLine { 0x64ffffff };
inline const juce::Colour playHead { 0xffffffff };
inline const juce::Colour scopeDetached { 0xffadd8e6 }; // Also, translucent, the grips of every scope.
inline const juce::Colour scaleLabel { 0xff8c8c8c };

// The spare meters.
inline const juce::Colour basicMeterBackground { 0xff060638 };
inline const juce::Colour doubleMeterBackground { 0xff14477e };
inline const juce::Colour outerGainReduction { 0xffff4f95 };
inline const juce::Colour innerGainReduction { 0xffaf3f64 };
inline const juce::Colour meterYellow { 0xfff8f474 };
inline const juce::Colour meterAqua { 0xff00ffcb };
inline const juce::Colour meterViolet { 0xffc063cf };
inline const juce::Colour meterSky { 0xff61d7e5 };
inline const juce::Colour meterGrey { 0xffcccccc };

// Loudness.
inline const juce::Colour rmsAreaBottom { 0x305b3499 }; // Translucent.
inline const juce::Colour momentary { 0xffbfed6d };
inline const juce::Colour momentaryDark { 0xff729b23 };
inline const juce::Colour shortTerm { 0xff00e87c };
inline const juce::Colour shortTermDark { 0xff00907e };

// Verdicts.
inline const juce::Colour good { 0xff39a20c };
inline const juce::Colour warning { 0xffffe151 };
inline const juce::Colour error { 0xffd92343 }; // Also an over, and the bypass.

// The workflow's tabs and pages.
inline const juce::Colour currentTab { 0xff449eca };
inline const juce::Colour disabledVeil { 0xff9791ac };
inline const juce::Colour helpButton { 0xff5a5a5a };
inline const juce::Colour cautionDark { 0xfff5a344 };
inline const juce::Colour caution { 0xfffff200 };

} // namespace morva::Palette
