#pragma once
// Keyboard, mouse and pointer, the pause flag and the window housekeeping before each
// frame. Presses and releases are taken from the event queue as PumpEvents (EventPump.h)
// drains it, kept in order, and handed to the frame by TakeInput: a click or a key tap
// shorter than a frame still counts, and a press held over many frames counts once.
// ReadMouse takes the pointer's current place.
//
// Key codes are set-1 keyboard scan codes (1 Escape, 25 P); keys sent with the E0
// prefix (arrows, right Ctrl...) have the code + 0x80.

#include <array>
#include <cstdint>
#include <vector>

#include "media/Display.h"
#include "media/Surface.h"

union SDL_Event;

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

// The set-1 key code of an SDL scan code; 0 for scan codes without a code.
int KeyCodeOfSdlScancode(int scancode);

// One press or release, in the order they happened.
struct InputEvent {
  enum class Kind : std::uint8_t { KeyPress, KeyRelease, ButtonPress, ButtonRelease };
  Kind kind = Kind::KeyPress;
  int code = 0;  // a set-1 key code, or a button: 0 left, 1 right, 2 middle, 3 first extra
  Point at;      // buttons: the pointer in the picture when it happened, clamped as the pointer
  friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

// The system cursor as one read finds it, in window coordinates.
struct CursorState {
  bool overWindow = false;  // the cursor lies over the game window
  Point position;
  int windowWidth = BackBufferWidth;
  int windowHeight = BackBufferHeight;
};

class Input {
 public:
  // Takes the presses and releases of every PumpEvents from now on.
  explicit Input(Display& display);
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // MouseBounds := the back buffer; the pointer starts at its centre (400, 300). With
  // SDL there is no device to open for the keyboard or the mouse.
  void Mouse();

  void SetMouseBounds(int minX, int minY, int maxX, int maxY);

  // One event of SDL's queue: key presses (not the key repeat), key releases and mouse
  // button presses and releases over the game window are kept; the rest is ignored.
  void TakeEvent(const SDL_Event& event);
  // The presses and releases kept since the last call, oldest first; the list is then empty.
  std::vector<InputEvent> TakeInput();

  // The pointer from the system cursor, mapped into the picture and clamped to
  // MouseBounds. While the cursor is not over the window the pointer stays where it was
  // (at first the centre).
  void ReadMouse();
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
  Point PointInPicture(Point window) const;

  Display& display_;
  std::vector<InputEvent> events_;
  Point pointer_{BackBufferWidth / 2, BackBufferHeight / 2};
  bool cursorOverPicture_ = false;
  Bounds mouseBounds_;
  bool systemCursorShown_ = true;
  bool minimized_ = false;
  bool paused_ = false;
};

}  // namespace vuzla
