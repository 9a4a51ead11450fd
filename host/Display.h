#pragma once

namespace morva::host
{

/** Keeps a program that shows no window off every display. The plug-in's toolkit connects to one all the same as it
    loads, to ":0.0" where DISPLAY is unset, and then ends the program if that display goes away.
    Call it before loading a plug-in. */
void keepOffTheDisplay();

} // namespace morva::host
