#pragma once
// Keyboard, mouse and pointer, the pause flag and the window housekeeping before each
// frame. Devices are polled: PumpEvents (Display.h) drains the event queue, then
// ReadKeyBoard and ReadMouse take the current state.
//
// Key codes are set-1 keyboard scan codes (1 Escape, 25 P); keys sent with the E0
// prefix (arrows, right Ctrl...) have the code + 0x80.

#include <array>
#include <cstdint>

#include "media/Display.h"
#include "media/Surface.h"

namespace vuzla {

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// Limits of the pointer, both ends included.
struct Bounds {
  int minX = 0;
  int minY = 0;
  int maxX = BackBufferWidth;
  int maxY = BackBufferHeight;
};

// Where a window position falls in the 800 x 600 picture, letterboxed into a window of
// the given size (the picture keeps its shape, centred, bars on two sides). Not clamped:
// positions on a bar lie outside the picture.
Point WindowToPicture(Point window, int windowWidth, int windowHeight);
Point ClampToBounds(Point p, const Bounds& bounds);

// The SDL scan code (an SDL_Scancode value) of a set-1 key code; 0 (unknown) for codes
// without a key and for codes outside 0..255.
int SdlScancodeOfKeyCode(int code);

using KeyStates = std::array<std::uint8_t, 256>;

// The system cursor as one read finds it, in window coordinates.
struct CursorState {
  bool overWindow = false;  // the cursor lies over the game window
  Point position;
  int windowWidth = BackBufferWidth;
  int windowHeight = BackBufferHeight;
  std::array<bool, 4> buttons{};  // left, right, middle, first extra button
};
// The 256 key bytes, indexed by key code, from SDL's keyboard state array.
KeyStates KeyStatesFromSdl(const std::uint8_t* sdlState, int sdlKeyCount);

class Input {
 public:
  explicit Input(Display& display);

  // MouseBounds := the back buffer; the pointer starts at its centre (400, 300). With
  // SDL there is no device to open for the keyboard or the mouse.
  void Mouse();

  void SetMouseBounds(int minX, int minY, int maxX, int maxY);

  void ReadKeyBoard();
  // Whether the key was held at the last ReadKeyBoard; false for codes outside 0..255.
  bool KeyDown(int code) const;

  // The pointer from the system cursor, mapped into the picture and clamped to
  // MouseBounds, and the buttons' state. While the cursor is not over the window the
  // pointer stays where it was (at first the centre) and no button counts as held.
  void ReadMouse();
  // Held state of button 0 (left), 1 (right), 2 (middle), 3 (first extra button).
  bool MouseButtonDown(int button) const;
  // The part of ReadMouse after the state was read.
  void FollowCursor(const CursorState& cursor);
  int MouseX() const { return pointer_.x; }
  int MouseY() const { return pointer_.y; }

  // ReadMouse, then the surface's (0, 0, width, height) onto the back buffer with its
  // hot spot at the pointer.
  void DrawAtMouse(const Surface& surface, int hotX, int hotY, int width, int height,
                   bool useColorKey);

  // Forces the system cursor visible or hidden.
  void ShowSystemCursor(bool show);
  bool SystemCursorShown() const { return systemCursorShown_; }

  // Before every frame: Minimized follows the window (minimised or hidden, in full
  // screen too); in a window, unless paused or forced visible, the system cursor is
  // hidden over the picture and shown outside it.
  void CheckWindow();
  bool Minimized() const { return minimized_; }

  // Flips Paused; in a window the system cursor shows while paused.
  void TogglePause();
  bool Paused() const { return paused_; }

 private:
  Display& display_;
  KeyStates keyState_{};
  std::array<bool, 4> buttons_{};
  Point pointer_{BackBufferWidth / 2, BackBufferHeight / 2};
  bool cursorOverPicture_ = false;
  Bounds mouseBounds_;
  bool systemCursorShown_ = true;
  bool minimized_ = false;
  bool paused_ = false;
};

}  // namespace vuzla
