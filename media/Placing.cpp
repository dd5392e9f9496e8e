// The display's window in its place: the place noted as the window moves and sizes, full
// screen and back.

#include <SDL.h>

#include <algorithm>

#include "media/Display.h"
#include "media/WindowPlace.h"

namespace vuzla {
namespace {

constexpr Uint32 NotInAWindow =
    SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN;

// The widths of the window manager's frame left of and above the window's inside (its
// border and title bar); none without a window manager, or where the driver cannot say.
struct FrameEdges {
  int Left = 0;
  int Top = 0;
};
FrameEdges FrameEdgesOf(SDL_Window* window) {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) return {};
  return {std::max(left, 0), std::max(top, 0)};
}

// The place of the window's frame: a window manager puts a window made at (x, y) with its
// frame's corner there, and the window's inside lies right of and below the frame's edges.
void ReadPlace(SDL_Window* window, WindowedPlace& place) {
  SDL_GetWindowPosition(window, &place.X, &place.Y);
  const FrameEdges frame = FrameEdgesOf(window);
  place.X -= frame.Left;
  place.Y -= frame.Top;
  SDL_GetWindowSize(window, &place.Width, &place.Height);
}

}  // namespace

void Display::ToggleFullScreen() {
  if (window_ == nullptr) return;
  // The window is placed and sized by hand as well as by the window manager's full
  // screen: where no window manager answers, it still covers the screen, and coming
  // back it has the place and size it had, maximised again if it was (a window opened
  // full screen without a place given gets the usual 800 x 600, centred).
  if (windowed_) {
    NoteWindowPlace();
    const WindowExtent desktop = DesktopExtent();
    SDL_SetWindowPosition(window_, 0, 0);
    SDL_SetWindowSize(window_, desktop.width, desktop.height);
    if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return;
  } else {
    if (SDL_SetWindowFullscreen(window_, 0) != 0) return;
    SDL_SetWindowBordered(window_, SDL_TRUE);  // opened borderless without a window manager
    SDL_SetWindowResizable(window_, SDL_TRUE);
    if (windowedPlace_) {
      const WindowedPlace place = FitOnScreens(*windowedPlace_, UsableScreens());
      SDL_SetWindowSize(window_, place.Width, place.Height);
      SDL_SetWindowPosition(window_, place.X, place.Y);
      if (place.Maximised) SDL_MaximizeWindow(window_);
    } else {
      SDL_SetWindowSize(window_, BackBufferWidth, BackBufferHeight);
      SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
  }
  windowed_ = !windowed_;
  NoteWindowPlace();
}

void Display::NoteWindowPlace() {
  if (window_ == nullptr || !windowed_) return;
  const Uint32 flags = SDL_GetWindowFlags(window_);
  if ((flags & NotInAWindow) != 0) return;
  if ((flags & SDL_WINDOW_MAXIMIZED) != 0 && windowedPlace_) {
    windowedPlace_->Maximised = true;  // the place before it stays the one to come back to
    return;
  }
  WindowedPlace place;
  ReadPlace(window_, place);
  place.Maximised = (flags & SDL_WINDOW_MAXIMIZED) != 0;
  windowedPlace_ = place;
}

std::optional<WindowedPlace> Display::WindowedPlaceNow() const {
  if (window_ == nullptr || !windowed_) return windowedPlace_;
  const Uint32 flags = SDL_GetWindowFlags(window_);
  if ((flags & NotInAWindow) != 0) return windowedPlace_;
  WindowedPlace place = windowedPlace_.value_or(WindowedPlace{});
  place.Maximised = (flags & SDL_WINDOW_MAXIMIZED) != 0;
  if (!place.Maximised || !windowedPlace_) ReadPlace(window_, place);
  return place;
}

}  // namespace vuzla
