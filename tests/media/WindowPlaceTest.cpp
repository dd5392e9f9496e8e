// Where the window opens and the place kept as it moves, on SDL's dummy video driver.

#include <gtest/gtest.h>

#include <SDL.h>

#include "media/Display.h"
#include "media/EventPump.h"
#include "media/WindowPlace.h"

namespace vuzla {
namespace {

// A kept window place among screens as a desktop may have them: the main one, and one
// to its right that is smaller and lower.
TEST(WindowedPlaceOnScreens, StaysVisibleWholeOnTheScreenItMostlyLiesOn) {
  const Rect screens[] = {{0, 0, 1920, 1050}, {1920, 200, 3200, 1000}};
  const struct {
    const char* Name;
    WindowedPlace Kept;
    WindowedPlace Opens;
  } cases[] = {
      {"inside the main screen", {100, 50, 900, 700, false}, {100, 50, 900, 700, false}},
      {"maximised, kept as it is", {100, 50, 900, 700, true}, {100, 50, 900, 700, true}},
      {"partly off the right", {1500, 100, 800, 600, false}, {1120, 100, 800, 600, false}},
      {"partly off the top left", {-300, -40, 800, 600, false}, {0, 0, 800, 600, false}},
      {"partly off the bottom", {200, 900, 800, 600, false}, {200, 450, 800, 600, false}},
      {"larger than the screen", {-10, -10, 4000, 3000, false}, {0, 0, 1920, 1050, false}},
      {"mostly on the second screen", {1800, 300, 700, 500, false}, {1920, 300, 700, 500, false}},
      {"too tall for the second screen", {2000, 100, 700, 1000, false}, {2000, 200, 700, 800, false}},
      {"on a screen since unplugged", {5000, 100, 800, 600, false}, {560, 225, 800, 600, false}},
      {"above every screen", {0, -2000, 800, 600, true}, {560, 225, 800, 600, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const WindowedPlace opens = FitOnScreens(c.Kept, screens);
    EXPECT_EQ(opens, c.Opens) << opens.X << ", " << opens.Y << " " << opens.Width << " x " << opens.Height;
  }
  EXPECT_EQ(FitOnScreens({5000, 5000, 640, 480, false}, {}), (WindowedPlace{5000, 5000, 640, 480, false}))
      << "no screen known: nothing to fit to";
}

WindowedPlace WindowNow(const Display& display) {
  WindowedPlace place;
  SDL_GetWindowPosition(display.Window(), &place.X, &place.Y);
  SDL_GetWindowSize(display.Window(), &place.Width, &place.Height);
  return place;
}

// On the dummy driver's one screen of 1024 x 768: the window opens at the place given,
// fitted to the screen, follows the window as it is moved and sized, and F11 there and
// back keeps it.
TEST(DisplayWindowedPlace, OpensWhereItWasAndFollowsTheWindow) {
  {
    Display display;
    display.OpenWindow(true);
    EXPECT_FALSE(display.WindowedPlaceNow()) << "never in a window, no place given";
    display.ToggleFullScreen();
    EXPECT_EQ(WindowNow(display), (WindowedPlace{112, 84, 800, 600, false})) << "the usual, centred";
    EXPECT_EQ(display.WindowedPlaceNow(), WindowNow(display));
  }
  const struct {
    const char* Name;
    WindowedPlace Given;
    WindowedPlace Opens;
  } cases[] = {
      {"as it was", {30, 40, 640, 480, false}, {30, 40, 640, 480, false}},
      {"partly off the screen", {900, -50, 500, 400, false}, {524, 0, 500, 400, false}},
      {"larger than the screen", {0, 0, 3000, 2000, false}, {0, 0, 1024, 768, false}},
      {"on a screen since unplugged", {-3000, 100, 800, 600, false}, {112, 84, 800, 600, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Display display;
    display.SetWindowedPlace(c.Given);
    display.OpenWindow(false);
    EXPECT_EQ(WindowNow(display), c.Opens);
    EXPECT_EQ(display.WindowedPlaceNow(), c.Opens);

    SDL_SetWindowPosition(display.Window(), 10, 20);
    SDL_SetWindowSize(display.Window(), 700, 500);
    EXPECT_FALSE(PumpEvents(display));
    const WindowedPlace moved{10, 20, 700, 500, false};
    EXPECT_EQ(display.WindowedPlaceNow(), moved);

    display.ToggleFullScreen();
    EXPECT_FALSE(display.Windowed());
    EXPECT_EQ(display.WindowedPlaceNow(), moved) << "full screen: the place it comes back to";
    display.ToggleFullScreen();
    EXPECT_EQ(WindowNow(display), moved);
    EXPECT_EQ(display.WindowedPlaceNow(), moved);
  }
  // Opened full screen with a place given: F11 brings the window there.
  Display display;
  display.SetWindowedPlace({200, 100, 600, 450, false});
  display.OpenWindow(true);
  EXPECT_EQ(display.WindowedPlaceNow(), (WindowedPlace{200, 100, 600, 450, false}));
  display.ToggleFullScreen();
  EXPECT_EQ(WindowNow(display), (WindowedPlace{200, 100, 600, 450, false}));
}

}  // namespace
}  // namespace vuzla
