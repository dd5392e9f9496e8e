#pragma once
// The event pump of the main loop.

#include "media/Display.h"

namespace vuzla {

// Ends a Display::WaitForEvent at once; safe from any thread.
void WakeEventWait();

// Drains SDL's event queue; called once per pass of the main loop. Handles the window's
// own events and the renderer's resets and hands key and mouse button events, in order,
// to the display's input listener. Returns true when the window was asked to close.
bool PumpEvents(Display& display);

}  // namespace vuzla
