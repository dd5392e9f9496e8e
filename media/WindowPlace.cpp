// Where the game's window goes: a kept place fitted to the screens, the screens' areas,
// the desktop's size.

#include "media/WindowPlace.h"

#include <SDL.h>

#include <algorithm>

namespace vuzla {

WindowedPlace FitOnScreens(const WindowedPlace& place, std::span<const Rect> screens) {
  if (screens.empty()) return place;
  // Each side is tested on its own, since two negative ones would multiply to a positive area.
  const auto overlap = [&place](const Rect& screen) {
    const long long width = std::min(screen.right, place.X + place.Width) - std::max(screen.left, place.X);
    const long long height = std::min(screen.bottom, place.Y + place.Height) - std::max(screen.top, place.Y);
    return width > 0 && height > 0 ? width * height : 0;
  };
  std::size_t best = 0;
  long long most = 0;
  for (std::size_t i = 0; i < screens.size(); ++i) {
    // Strictly greater, so the earlier screen wins a tie, and with no overlap at all best stays 0,
    // the main screen.
    if (overlap(screens[i]) > most) {
      most = overlap(screens[i]);
      best = i;
    }
  }
  const Rect& screen = screens[best];
  WindowedPlace fitted = place;
  // The inner max keeps clamp's upper bound from falling below 1.
  fitted.Width = std::clamp(place.Width, 1, std::max(screen.right - screen.left, 1));
  fitted.Height = std::clamp(place.Height, 1, std::max(screen.bottom - screen.top, 1));
  if (most == 0) {
    fitted.X = screen.left + (screen.right - screen.left - fitted.Width) / 2;
    fitted.Y = screen.top + (screen.bottom - screen.top - fitted.Height) / 2;
  } else {
    // The size is already cut to the screen, so the bounds are in order. On a screen from 0 to
    // 1920, a window 800 wide at 1500 moves to 1120.
    fitted.X = std::clamp(place.X, screen.left, screen.right - fitted.Width);
    fitted.Y = std::clamp(place.Y, screen.top, screen.bottom - fitted.Height);
  }
  return fitted;
}

std::vector<Rect> UsableScreens() {
  std::vector<Rect> screens;
  const int count = SDL_GetNumVideoDisplays();
  for (int i = 0; i < count; ++i) {
    SDL_Rect area{};
    // A skipped screen shifts the later ones down, so positions in the result need not be SDL's
    // display numbers.
    if (SDL_GetDisplayUsableBounds(i, &area) != 0 || area.w <= 0 || area.h <= 0) continue;
    screens.push_back({area.x, area.y, area.x + area.w, area.y + area.h});
  }
  return screens;
}

WindowExtent DesktopExtent() {
  SDL_DisplayMode mode{};
  // The empty braces return WindowExtent's own defaults.
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0 || mode.w <= 0 || mode.h <= 0) return {};
  return {mode.w, mode.h};
}

}  // namespace vuzla
