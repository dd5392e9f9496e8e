#pragma once
// Whether a window manager runs on the X display of $DISPLAY. Without one, asking for
// full screen makes SDL wait for an answer that never comes; a borderless window of
// the screen's size at its corner is the same thing there.

namespace vuzla {

// True when the display cannot be opened (the question is then not ours to answer).
bool X11WindowManagerRuns();

}  // namespace vuzla
