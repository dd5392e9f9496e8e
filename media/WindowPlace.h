#pragma once
// Where the game's window goes on the desktop's screens.

#include <span>
#include <vector>

#include "media/Surface.h"
#include "media/WindowScale.h"

namespace vuzla {

// The game's window while it is not full screen: its place on the desktop, the top-left
// corner of the window manager's frame around it (of the window itself without one), and
// its size (the inside of the window, in the units of window positions). Maximised: the
// window fills the desktop's work area and, unmaximised, comes back to this place and size.
struct WindowedPlace {
  int X = 0;
  int Y = 0;
  int Width = BackBufferWidth;
  int Height = BackBufferHeight;
  bool Maximised = false;
  bool operator==(const WindowedPlace&) const = default;
};

// Where a window kept at `place` opens, given the usable areas of the screens (the main
// one first): on the screen it overlaps most, no larger than that screen's area and
// wholly inside it; on none (a screen since unplugged), centred on the main one. With
// no screen known, the place as it is.
WindowedPlace FitOnScreens(const WindowedPlace& place, std::span<const Rect> screens);

// The screens' areas that windows may take (without the desktop's panels), the main
// screen first.
std::vector<Rect> UsableScreens();

struct WindowExtent {
  int width = BackBufferWidth;
  int height = BackBufferHeight;
};

// The desktop's size (800 x 600 where it is not known). A full-screen window is made
// this large from the start. SDL counts it at the desktop's size as soon as it asks the
// window manager for full screen; where no window manager answers, the window would keep
// the size it was made with while the picture is drawn for the desktop's, and its right
// and bottom parts would be cut off.
WindowExtent DesktopExtent();

}  // namespace vuzla
