// Key codes, the pointer's mapping from the window into the picture, the pause flag.

#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "media/Display.h"
#include "media/EventPump.h"
#include "media/Input.h"
#include "tests/media/MediaTestSupport.h"

namespace vuzla {
namespace {

// Checks the way from raw window input to what the game reads. WindowToPicture maps a window point
// into the 800 x 600 picture and ClampToBounds holds it inside the bounds; Input uses both for the
// cursor and for button events. Tests without a window feed a CursorState by hand, while those of
// InputInWindow open one, push events into SDL's queue and let PumpEvents deliver them. TakeInput
// hands over the collected events and leaves none behind, so each batch is seen once.
struct MappingCase {
  const char* name;
  Point window;
  int windowWidth, windowHeight;
  Point picture;
};
void PrintTo(const MappingCase& c, std::ostream* os) { *os << c.name; }

const MappingCase MappingCases[] = {
    {"SameSizeTopLeft", {0, 0}, 800, 600, {0, 0}},
    {"SameSizeBottomRight", {799, 599}, 800, 600, {799, 599}},
    {"DoubleSize", {801, 601}, 1600, 1200, {400, 300}},
    {"HalfSize", {200, 150}, 400, 300, {400, 300}},
    // 1000 x 600: bars of 100 pixels left and right.
    {"WideWindowPictureLeftEdge", {100, 0}, 1000, 600, {0, 0}},
    {"WideWindowOnLeftBar", {50, 300}, 1000, 600, {-50, 300}},
    {"WideWindowOnRightBar", {950, 300}, 1000, 600, {850, 300}},
    // 800 x 800: bars of 100 pixels above and below.
    {"TallWindowPictureTop", {400, 100}, 800, 800, {400, 0}},
    {"TallWindowOnTopBar", {400, 40}, 800, 800, {400, -60}},
    // 1920 x 1080: scale 1.8, bars of 240 pixels left and right.
    {"DesktopCentre", {960, 540}, 1920, 1080, {400, 300}},
    {"DesktopPictureRightEdge", {1679, 1079}, 1920, 1080, {799, 599}},
};

class PointerMapping : public ::testing::TestWithParam<MappingCase> {};

TEST_P(PointerMapping, LetterboxesThePictureInTheWindow) {
  const MappingCase& c = GetParam();
  // The picture is scaled by the smaller of width / 800 and height / 600 and centred. For 1920 x
  // 1080 that is 1.8 with bars of 240, so window x 1679 gives (1679 - 240) / 1.8 = 799.4, hence
  // 799. A point on a bar is not clamped here and may come out negative.
  EXPECT_EQ(WindowToPicture(c.window, c.windowWidth, c.windowHeight), c.picture);
}

INSTANTIATE_TEST_SUITE_P(Cases, PointerMapping, ::testing::ValuesIn(MappingCases),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(PointerClamp, HoldsThePointerInsideTheBoundsBothEndsIncluded) {
  // Unlike a clip rectangle, the bounds include their right and bottom ends, so the pointer may
  // stand at x = 800, one past the picture's last column 799.
  const Bounds screen;  // (0, 0, 800, 600)
  const std::pair<Point, Point> cases[] = {
      {{-50, 300}, {0, 300}},   {{850, 300}, {800, 300}}, {{400, -1}, {400, 0}},
      {{400, 601}, {400, 600}}, {{800, 600}, {800, 600}}, {{-5, 9000}, {0, 600}},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(ClampToBounds(in, screen), out);
  EXPECT_EQ(ClampToBounds({798, 598}, Bounds{0, 0, 640, 480}), (Point{640, 480}));
}

TEST(KeyCodes, TranslateSetOneCodesToSdlScancodes) {
  // Extended keys sit 0x80 above their plain partners: right control is 0x1D + 0x80 = 0x9D. Codes
  // without a key, such as 0x54, and codes outside 0 to 255 must both give SDL_SCANCODE_UNKNOWN.
  const std::pair<int, int> cases[] = {
      {1, SDL_SCANCODE_ESCAPE}, {25, SDL_SCANCODE_P},     {0x1C, SDL_SCANCODE_RETURN},
      {0x39, SDL_SCANCODE_SPACE}, {0x9D, SDL_SCANCODE_RCTRL}, {0xC8, SDL_SCANCODE_UP},
      {0, SDL_SCANCODE_UNKNOWN}, {0x54, SDL_SCANCODE_UNKNOWN}, {255, SDL_SCANCODE_UNKNOWN},
      {256, SDL_SCANCODE_UNKNOWN}, {-1, SDL_SCANCODE_UNKNOWN},
  };
  for (const auto& [code, scancode] : cases) EXPECT_EQ(SdlScancodeOfKeyCode(code), scancode) << code;
}

TEST(KeyCodes, NoTwoCodesShareAScancode) {
  // Holds for each scancode the code that claimed it, or -1 while it is free. A scancode claimed
  // twice could not be mapped back to one code.
  std::vector<int> owner(SDL_NUM_SCANCODES, -1);
  for (int code = 0; code < 256; ++code) {
    const int scancode = SdlScancodeOfKeyCode(code);
    // Several codes have no key and share this value, so they must not count as a clash.
    if (scancode == SDL_SCANCODE_UNKNOWN) continue;
    EXPECT_EQ(owner[scancode], -1) << "codes " << owner[scancode] << " and " << code;
    owner[scancode] = code;
  }
}

TEST(KeyCodes, ScancodesMapBackToTheirCodes) {
  for (int code = 0; code < 256; ++code) {
    const int scancode = SdlScancodeOfKeyCode(code);
    if (scancode == SDL_SCANCODE_UNKNOWN) continue;
    EXPECT_EQ(KeyCodeOfSdlScancode(scancode), code) << code;
  }
  // Scancodes without a code give 0, and so do values outside the table, including
  // SDL_NUM_SCANCODES, which is one past its end.
  for (int scancode : {int{SDL_SCANCODE_UNKNOWN}, int{SDL_SCANCODE_F13}, -1, int{SDL_NUM_SCANCODES}})
    EXPECT_EQ(KeyCodeOfSdlScancode(scancode), 0) << scancode;
}

TEST(InputWithoutWindow, PointerStartsAtTheCentreAndNothingIsHeld) {
  Display display;
  Input input(display);
  input.Mouse();
  input.ReadMouse();
  EXPECT_EQ(input.MouseX(), 400);
  EXPECT_EQ(input.MouseY(), 300);
  EXPECT_TRUE(input.TakeInput().empty());
}

// In a 1000 x 600 window the scale is 1 with bars of 100 pixels left and right, so the picture's x
// is the window's x less 100 and y stays the same.
CursorState OverWindow(Point position) {
  return {.overWindow = true, .position = position, .windowWidth = 1000, .windowHeight = 600};
}

TEST(InputPointer, FollowsTheCursorOverTheWindowAndStaysWhenItLeaves) {
  Display display;
  Input input(display);
  input.Mouse();

  input.FollowCursor(OverWindow({150, 20}));
  EXPECT_EQ((Point{input.MouseX(), input.MouseY()}), (Point{50, 20}));

  // Maps to (-80, 700), which the bounds then pull to (0, 600).
  input.FollowCursor(OverWindow({20, 700}));  // on the left bar, below the window
  EXPECT_EQ((Point{input.MouseX(), input.MouseY()}), (Point{0, 600}));

  input.FollowCursor(OverWindow({300, 200}));
  input.FollowCursor(CursorState{});  // the cursor left the window
  EXPECT_EQ((Point{input.MouseX(), input.MouseY()}), (Point{200, 200}));
}

TEST(InputPointer, IsHeldInsideItsBounds) {
  Display display;
  Input input(display);
  input.SetMouseBounds(0, 0, 640, 480);
  // Maps to (898, 598), well inside the picture but beyond the narrower bounds.
  input.FollowCursor(OverWindow({998, 598}));
  EXPECT_EQ((Point{input.MouseX(), input.MouseY()}), (Point{640, 480}));
}

TEST(InputPointer, SpriteAtTheCornerShowsItsBottomRightQuarter) {
  Display display;
  display.SetClipToScreen();
  Input input(display);
  input.FollowCursor(OverWindow({100, 0}));  // the picture's top-left corner
  const Surface sprite = test::NumberedSurface(32, 32);
  display.BackBuffer().Fill(0x1234);

  // The first pair of 16s is taken off the pointer's position, so with the pointer at (0, 0) the
  // sprite's corner lies at (-16, -16). Only its columns and rows 16 to 31 are on screen, at 0 to
  // 15.
  input.DrawAtMouse(sprite, 16, 16, 32, 32, true);

  EXPECT_EQ(display.BackBuffer().At(0, 0), sprite.At(16, 16));
  EXPECT_EQ(display.BackBuffer().At(15, 15), sprite.At(31, 31));
  EXPECT_EQ(display.BackBuffer().At(16, 0), 0x1234);
  EXPECT_EQ(display.BackBuffer().At(0, 16), 0x1234);
}

TEST(InputWithoutWindow, TogglePauseFlips) {
  Display display;
  Input input(display);
  EXPECT_FALSE(input.Paused());
  input.TogglePause();
  EXPECT_TRUE(input.Paused());
  input.TogglePause();
  EXPECT_FALSE(input.Paused());
}

class InputInWindow : public ::testing::Test {
 protected:
  // The window has to be open before input.Mouse() is called, so that the mouse is set up with a
  // window present.
  void OpenDisplay(bool fullScreen) {
    display.OpenWindow(fullScreen);
    input.Mouse();
  }
  // SDL_QUERY reads the cursor's state without changing it.
  static bool SystemCursorVisible() { return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE; }

  // Must stay declared before input, which is built on it and, as the later member, is destroyed
  // first.
  Display display;
  Input input{display};
};

SDL_Event KeyEvent(Uint32 type, SDL_Scancode scancode, bool repeat = false) {
  SDL_Event event{};
  event.type = type;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.repeat = repeat ? 1 : 0;
  event.key.keysym.scancode = scancode;
  return event;
}

// The position is in window pixels, as SDL reports it; the mapping into the picture comes later.
SDL_Event ButtonEvent(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event event{};
  event.type = type;
  event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.button.button = button;
  event.button.clicks = 1;
  event.button.x = x;
  event.button.y = y;
  return event;
}

// Events go through SDL's own queue and the display's pump, as in the game.
TEST_F(InputInWindow, PressesAndReleasesBetweenTwoFramesAreKeptInOrder) {
  OpenDisplay(false);
  int width = 0, height = 0;
  // The positions below count on a window as large as the picture, where window and picture points
  // are the same.
  display.WindowSize(width, height);
  ASSERT_EQ(width, 800);
  ASSERT_EQ(height, 600);
  using Kind = InputEvent::Kind;
  SDL_Event queued[] = {
      KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_P),
      KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_P, true),  // the key repeat: no second press
      KeyEvent(SDL_KEYUP, SDL_SCANCODE_P),
      ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 120, 450),
      ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 121, 451),
      ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 900, -5),  // clamped as the pointer
      KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_F13),                    // no code: dropped
      ButtonEvent(SDL_MOUSEBUTTONDOWN, 7, 10, 10),                  // no such button: dropped
      KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE),
  };
  // SDL_PushEvent returns 1 only when the event was queued. One filtered out or refused would
  // otherwise show up later as a puzzling gap in the list.
  for (SDL_Event& event : queued) ASSERT_EQ(SDL_PushEvent(&event), 1);
  EXPECT_FALSE(PumpEvents(display));
  // Six of the nine events remain. Key events carry the pointer's position at their time: P comes
  // while it is at the centre, Escape after the right press has moved it to (800, 0), clamped from
  // (900, -5). The left button is number 0 and the right one 1.
  const std::vector<InputEvent> expected = {
      {Kind::KeyPress, 25, {400, 300}},          {Kind::KeyRelease, 25, {400, 300}},
      {Kind::ButtonPress, 0, {120, 450}},        {Kind::ButtonRelease, 0, {121, 451}},
      {Kind::ButtonPress, 1, {800, 0}},          {Kind::KeyPress, 1, {800, 0}},
  };
  EXPECT_EQ(input.TakeInput(), expected);
  EXPECT_TRUE(input.TakeInput().empty()) << "taken once";
  EXPECT_EQ((Point{input.MouseX(), input.MouseY()}), (Point{800, 0})) << "the pointer follows a press";
}

TEST_F(InputInWindow, TwoClicksAndAHeldPressArriveAsTheyHappened) {
  OpenDisplay(false);
  using Kind = InputEvent::Kind;
  // Both clicks are queued before a single pump, so all four events must survive instead of being
  // merged into one button state.
  for (int i = 0; i < 2; ++i) {
    SDL_Event down = ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10 + i, 20);
    SDL_Event up = ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10 + i, 20);
    SDL_PushEvent(&down);
    SDL_PushEvent(&up);
  }
  PumpEvents(display);
  EXPECT_EQ(input.TakeInput().size(), 4u);

  SDL_Event down = ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 30, 40);
  SDL_PushEvent(&down);
  PumpEvents(display);
  EXPECT_EQ(input.TakeInput(), (std::vector<InputEvent>{{Kind::ButtonPress, 0, {30, 40}}}));
  for (int frame = 0; frame < 10; ++frame) {  // held: nothing new comes
    PumpEvents(display);
    EXPECT_TRUE(input.TakeInput().empty());
  }
}

// A second Input on the same display takes over the events, and its end does not give them back to
// the fixture's input, so the press below reaches neither.
TEST_F(InputInWindow, AnInputGoneTakesNoMoreEvents) {
  OpenDisplay(false);
  { Input other(display); }
  SDL_Event down = KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_P);
  SDL_PushEvent(&down);
  EXPECT_FALSE(PumpEvents(display));  // no listener left: dropped, nothing dangles
  EXPECT_TRUE(input.TakeInput().empty());
}

TEST_F(InputInWindow, PointerStaysAtTheCentreUntilTheCursorIsOverTheWindow) {
  OpenDisplay(true);
  // Counts on the cursor not being over the newly opened window; otherwise ReadMouse would move
  // the pointer to it.
  input.ReadMouse();
  EXPECT_EQ(input.MouseX(), 400);
  EXPECT_EQ(input.MouseY(), 300);
}

TEST_F(InputInWindow, SystemCursorIsHiddenOverThePictureAndShownOutsideIt) {
  OpenDisplay(false);
  input.ShowSystemCursor(false);
  EXPECT_FALSE(SystemCursorVisible());

  // This is picture x -50. The pointer itself is clamped to (0, 300), which lies on the picture,
  // so its position alone could not tell CheckWindow that the cursor is on a bar.
  input.FollowCursor(OverWindow({50, 300}));  // on a bar beside the picture
  input.CheckWindow();
  EXPECT_TRUE(SystemCursorVisible());
  input.FollowCursor(OverWindow({500, 300}));
  input.CheckWindow();
  EXPECT_FALSE(SystemCursorVisible());

  input.TogglePause();  // shown at once, and CheckWindow leaves it while paused
  EXPECT_TRUE(SystemCursorVisible());
  input.CheckWindow();
  EXPECT_TRUE(SystemCursorVisible());
  input.TogglePause();
  // After the pause it takes a call of CheckWindow, with the cursor over the picture, before the
  // system cursor must be hidden again.
  input.CheckWindow();
  EXPECT_FALSE(SystemCursorVisible());
}

TEST_F(InputInWindow, FullScreenKeepsTheSystemCursorAsSet) {
  OpenDisplay(true);
  input.ShowSystemCursor(false);
  // The same spot on a bar that brings the system cursor back in a window; in full screen
  // CheckWindow must leave it hidden.
  input.FollowCursor(OverWindow({50, 300}));
  input.CheckWindow();
  EXPECT_FALSE(SystemCursorVisible());
  input.ShowSystemCursor(true);
  EXPECT_TRUE(input.SystemCursorShown());
  EXPECT_TRUE(SystemCursorVisible());
}

TEST_F(InputInWindow, MinimizedFollowsAHiddenWindow) {
  OpenDisplay(true);
  input.CheckWindow();
  EXPECT_FALSE(input.Minimized());
  SDL_HideWindow(display.Window());
  // Minimized is read after a call of CheckWindow each time, as that call brings it up to date
  // with the window's state, in both directions.
  input.CheckWindow();
  EXPECT_TRUE(input.Minimized());
  SDL_ShowWindow(display.Window());
  input.CheckWindow();
  EXPECT_FALSE(input.Minimized());
}

}  // namespace
}  // namespace vuzla
