// Key and button events, the pointer, the system cursor and the pause flag.

#include "media/Input.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace vuzla {
namespace {

// Set-1 key codes (extended keys at code + 0x80) and their SDL scan codes.
constexpr std::pair<int, SDL_Scancode> KeyCodePairs[] = {
    {0x01, SDL_SCANCODE_ESCAPE},    {0x02, SDL_SCANCODE_1},           {0x03, SDL_SCANCODE_2},
    {0x04, SDL_SCANCODE_3},         {0x05, SDL_SCANCODE_4},           {0x06, SDL_SCANCODE_5},
    {0x07, SDL_SCANCODE_6},         {0x08, SDL_SCANCODE_7},           {0x09, SDL_SCANCODE_8},
    {0x0A, SDL_SCANCODE_9},         {0x0B, SDL_SCANCODE_0},           {0x0C, SDL_SCANCODE_MINUS},
    {0x0D, SDL_SCANCODE_EQUALS},    {0x0E, SDL_SCANCODE_BACKSPACE},   {0x0F, SDL_SCANCODE_TAB},
    {0x10, SDL_SCANCODE_Q},         {0x11, SDL_SCANCODE_W},           {0x12, SDL_SCANCODE_E},
    {0x13, SDL_SCANCODE_R},         {0x14, SDL_SCANCODE_T},           {0x15, SDL_SCANCODE_Y},
    {0x16, SDL_SCANCODE_U},         {0x17, SDL_SCANCODE_I},           {0x18, SDL_SCANCODE_O},
    {0x19, SDL_SCANCODE_P},         {0x1A, SDL_SCANCODE_LEFTBRACKET}, {0x1B, SDL_SCANCODE_RIGHTBRACKET},
    {0x1C, SDL_SCANCODE_RETURN},    {0x1D, SDL_SCANCODE_LCTRL},       {0x1E, SDL_SCANCODE_A},
    {0x1F, SDL_SCANCODE_S},         {0x20, SDL_SCANCODE_D},           {0x21, SDL_SCANCODE_F},
    {0x22, SDL_SCANCODE_G},         {0x23, SDL_SCANCODE_H},           {0x24, SDL_SCANCODE_J},
    {0x25, SDL_SCANCODE_K},         {0x26, SDL_SCANCODE_L},           {0x27, SDL_SCANCODE_SEMICOLON},
    {0x28, SDL_SCANCODE_APOSTROPHE}, {0x29, SDL_SCANCODE_GRAVE},      {0x2A, SDL_SCANCODE_LSHIFT},
    {0x2B, SDL_SCANCODE_BACKSLASH}, {0x2C, SDL_SCANCODE_Z},           {0x2D, SDL_SCANCODE_X},
    {0x2E, SDL_SCANCODE_C},         {0x2F, SDL_SCANCODE_V},           {0x30, SDL_SCANCODE_B},
    {0x31, SDL_SCANCODE_N},         {0x32, SDL_SCANCODE_M},           {0x33, SDL_SCANCODE_COMMA},
    {0x34, SDL_SCANCODE_PERIOD},    {0x35, SDL_SCANCODE_SLASH},       {0x36, SDL_SCANCODE_RSHIFT},
    {0x37, SDL_SCANCODE_KP_MULTIPLY}, {0x38, SDL_SCANCODE_LALT},      {0x39, SDL_SCANCODE_SPACE},
    {0x3A, SDL_SCANCODE_CAPSLOCK},  {0x3B, SDL_SCANCODE_F1},          {0x3C, SDL_SCANCODE_F2},
    {0x3D, SDL_SCANCODE_F3},        {0x3E, SDL_SCANCODE_F4},          {0x3F, SDL_SCANCODE_F5},
    {0x40, SDL_SCANCODE_F6},        {0x41, SDL_SCANCODE_F7},          {0x42, SDL_SCANCODE_F8},
    {0x43, SDL_SCANCODE_F9},        {0x44, SDL_SCANCODE_F10},         {0x45, SDL_SCANCODE_NUMLOCKCLEAR},
    {0x46, SDL_SCANCODE_SCROLLLOCK}, {0x47, SDL_SCANCODE_KP_7},       {0x48, SDL_SCANCODE_KP_8},
    {0x49, SDL_SCANCODE_KP_9},      {0x4A, SDL_SCANCODE_KP_MINUS},    {0x4B, SDL_SCANCODE_KP_4},
    {0x4C, SDL_SCANCODE_KP_5},      {0x4D, SDL_SCANCODE_KP_6},        {0x4E, SDL_SCANCODE_KP_PLUS},
    {0x4F, SDL_SCANCODE_KP_1},      {0x50, SDL_SCANCODE_KP_2},        {0x51, SDL_SCANCODE_KP_3},
    {0x52, SDL_SCANCODE_KP_0},      {0x53, SDL_SCANCODE_KP_PERIOD},   {0x56, SDL_SCANCODE_NONUSBACKSLASH},
    {0x57, SDL_SCANCODE_F11},       {0x58, SDL_SCANCODE_F12},         {0x9C, SDL_SCANCODE_KP_ENTER},
    {0x9D, SDL_SCANCODE_RCTRL},     {0xB5, SDL_SCANCODE_KP_DIVIDE},   {0xB7, SDL_SCANCODE_PRINTSCREEN},
    {0xB8, SDL_SCANCODE_RALT},      {0xC5, SDL_SCANCODE_PAUSE},       {0xC7, SDL_SCANCODE_HOME},
    {0xC8, SDL_SCANCODE_UP},        {0xC9, SDL_SCANCODE_PAGEUP},      {0xCB, SDL_SCANCODE_LEFT},
    {0xCD, SDL_SCANCODE_RIGHT},     {0xCF, SDL_SCANCODE_END},         {0xD0, SDL_SCANCODE_DOWN},
    {0xD1, SDL_SCANCODE_PAGEDOWN},  {0xD2, SDL_SCANCODE_INSERT},      {0xD3, SDL_SCANCODE_DELETE},
    {0xDB, SDL_SCANCODE_LGUI},      {0xDC, SDL_SCANCODE_RGUI},        {0xDD, SDL_SCANCODE_APPLICATION},
};

// Spreads the pairs into an array indexed by key code, so a lookup needs no search. Codes without
// a pair keep the zero they start with, which is SDL_SCANCODE_UNKNOWN. Entry 0x19 (25), for
// example, holds SDL_SCANCODE_P.
constexpr std::array<SDL_Scancode, 256> MakeKeyCodeTable() {
  std::array<SDL_Scancode, 256> table{};
  for (const auto& [code, scancode] : KeyCodePairs) table[code] = scancode;
  return table;
}

constexpr std::array<SDL_Scancode, 256> KeyCodeTable = MakeKeyCodeTable();

// The same pairs the other way round. Zero can stand for "no code" because no pair uses key code
// 0, and a byte is wide enough because the highest code is 0xDD (221). If a scan code were listed
// twice, the later pair would win here.
constexpr std::array<std::uint8_t, SDL_NUM_SCANCODES> MakeScancodeTable() {
  std::array<std::uint8_t, SDL_NUM_SCANCODES> table{};
  for (const auto& [code, scancode] : KeyCodePairs) table[scancode] = static_cast<std::uint8_t>(code);
  return table;
}

constexpr std::array<std::uint8_t, SDL_NUM_SCANCODES> ScancodeTable = MakeScancodeTable();

// SDL numbers the buttons left 1, middle 2, right 3; here the right one comes second.
int ButtonOfSdlButton(int sdlButton) {
  // The results are the button numbers of InputEvent::code. Any other button gives -1, which
  // TakeEvent drops.
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    case SDL_BUTTON_X1: return 3;
    default: return -1;
  }
}

// The far edges count as inside, matching the inclusive default Bounds: x = 800 is still in the
// picture.
bool InsidePicture(Point p) {
  return p.x >= 0 && p.x <= BackBufferWidth && p.y >= 0 && p.y <= BackBufferHeight;
}

}  // namespace

// Undoes the letterbox: finds the picture's scale and its top left corner in the window, then
// subtracts and divides. In a 1000 x 600 window the scale is min(1.25, 1) = 1 and the picture
// starts at x = 100, so window x 500 becomes 400 and window x 50, on the left bar, becomes -50.
Point WindowToPicture(Point window, int windowWidth, int windowHeight) {
  // A window without a size would make the scale zero or negative, and the division below
  // meaningless; the position comes back unchanged.
  if (windowWidth <= 0 || windowHeight <= 0) return window;
  // The picture's scale and place in the window, as the renderer's letterbox puts it.
  const double scaleX = static_cast<double>(windowWidth) / BackBufferWidth;
  const double scaleY = static_cast<double>(windowHeight) / BackBufferHeight;
  // The smaller ratio is the one at which the whole picture still fits.
  const double scale = std::min(scaleX, scaleY);
  const double shownWidth = std::floor(BackBufferWidth * scale);
  const double shownHeight = std::floor(BackBufferHeight * scale);
  const double left = std::floor((windowWidth - shownWidth) / 2);
  const double top = std::floor((windowHeight - shownHeight) / 2);
  // Rounds down instead of cutting towards zero. At scale 2, one window pixel left of the picture
  // gives -0.5, which must become -1; a plain cast would make it 0 and InsidePicture would count
  // that bar position as inside.
  return {static_cast<int>(std::floor((window.x - left) / scale)),
          static_cast<int>(std::floor((window.y - top) / scale))};
}

// std::clamp requires its low end not to exceed its high end, so a maximum below the minimum is
// raised to it: with minX 10 and maxX 5, each x becomes 10.
Point ClampToBounds(Point p, const Bounds& bounds) {
  return {std::clamp(p.x, bounds.minX, std::max(bounds.minX, bounds.maxX)),
          std::clamp(p.y, bounds.minY, std::max(bounds.minY, bounds.maxY))};
}

int SdlScancodeOfKeyCode(int code) {
  if (code < 0 || code >= static_cast<int>(KeyCodeTable.size())) return SDL_SCANCODE_UNKNOWN;
  return KeyCodeTable[static_cast<std::size_t>(code)];
}

int KeyCodeOfSdlScancode(int scancode) {
  if (scancode < 0 || scancode >= static_cast<int>(ScancodeTable.size())) return 0;
  return ScancodeTable[static_cast<std::size_t>(scancode)];
}

// The listener captures this, so the object has to stay at one address, which the deleted copy
// operations ensure, and the display must outlive it.
Input::Input(Display& display) : display_(display) {
  display_.SetInputListener([this](const SDL_Event& event) { TakeEvent(event); });
}

// Takes the listener away before the object it points to is gone.
Input::~Input() { display_.SetInputListener(nullptr); }

// Both sizes start at the back buffer's, which maps positions one to one should WindowSize leave
// them unchanged.
Point Input::PointInPicture(Point window) const {
  int width = BackBufferWidth;
  int height = BackBufferHeight;
  display_.WindowSize(width, height);
  return ClampToBounds(WindowToPicture(window, width, height), mouseBounds_);
}

// Appends to events_ in the order of arrival. Key events carry the last known pointer without
// moving it; button events move it first.
void Input::TakeEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // A key held down repeats its press; only the first one is a press.
      if (event.key.repeat != 0) break;
      // Scan codes name a key's place on the keyboard, not the letter its layout prints there.
      const int code = KeyCodeOfSdlScancode(event.key.keysym.scancode);
      if (code == 0) break;
      events_.push_back({event.type == SDL_KEYDOWN ? InputEvent::Kind::KeyPress : InputEvent::Kind::KeyRelease,
                         code, pointer_});
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int button = ButtonOfSdlButton(event.button.button);
      if (button < 0) break;
      // Uses the place stored in the event, not the cursor's present one, so a click counts where
      // it happened even if the mouse has moved on since.
      const Point at = PointInPicture({event.button.x, event.button.y});
      pointer_ = at;
      events_.push_back({event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::ButtonPress
                                                           : InputEvent::Kind::ButtonRelease,
                         button, at});
      break;
    }
    default:
      break;
  }
}

// Nothing else empties the list, so events from frames that skip this call wait for the next one.
std::vector<InputEvent> Input::TakeInput() { return std::exchange(events_, {}); }

// Takes right and bottom as width and height, which relies on the screen rectangle starting at (0,
// 0).
void Input::Mouse() {
  const Rect screen = display_.ScreenRect();
  SetMouseBounds(0, 0, screen.right, screen.bottom);
  pointer_ = {screen.right / 2, screen.bottom / 2};
}

// The pointer itself is not moved here; the new limits take effect at the next button event or
// cursor read over the window.
void Input::SetMouseBounds(int minX, int minY, int maxX, int maxY) {
  mouseBounds_ = {minX, minY, maxX, maxY};
}

void Input::ReadMouse() {
  CursorState cursor;
  SDL_Window* window = display_.Window();
  // SDL reports a null focus when the mouse is over none of its windows. Without the null test, a
  // display without a window would match that and count as hovered.
  cursor.overWindow = window != nullptr && SDL_GetMouseFocus() == window;
  if (cursor.overWindow) {
    SDL_GetMouseState(&cursor.position.x, &cursor.position.y);
    display_.WindowSize(cursor.windowWidth, cursor.windowHeight);
  }
  FollowCursor(cursor);
}

// Sets both the pointer and cursorOverPicture_, which CheckWindow later uses to hide or show the
// system cursor.
void Input::FollowCursor(const CursorState& cursor) {
  // Only while the cursor is over our window does its place belong to the game;
  // elsewhere the pointer stays.
  if (!cursor.overWindow) {
    cursorOverPicture_ = false;
    return;
  }
  const Point inPicture = WindowToPicture(cursor.position, cursor.windowWidth, cursor.windowHeight);
  // Tested before clamping: a cursor on a bar at x = -50 is outside the picture, yet its clamped
  // pointer at x = 0 would look inside.
  cursorOverPicture_ = InsidePicture(inPicture);
  pointer_ = ClampToBounds(inPicture, mouseBounds_);
}

// Reads the cursor right before drawing, so MouseX and MouseY may differ after the call. With the
// pointer at (400, 300) and a hot spot of (5, 3), the image's corner goes to (395, 297).
void Input::DrawAtMouse(const Surface& surface, int hotX, int hotY, int width, int height,
                        bool useColorKey) {
  ReadMouse();
  DrawSurface(surface, display_.BackBuffer(), {0, 0, width, height}, pointer_.x - hotX,
              pointer_.y - hotY, useColorKey);
}

namespace {

// Does nothing until SDL's video part is initialised.
void SetCursorVisible(bool visible) {
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace

// The stored flag overrides the automatic handling: while true, CheckWindow and TogglePause leave
// the cursor alone. It starts true, so hiding over the picture begins only after a call with
// false.
void Input::ShowSystemCursor(bool show) {
  SetCursorVisible(show);
  systemCursorShown_ = show;
}

// The minimised state is refreshed before the early return, so it stays current in full screen and
// while paused. The cursor's visibility follows the last ReadMouse or FollowCursor.
void Input::CheckWindow() {
  minimized_ = display_.WindowMinimized();
  if (!display_.Windowed() || paused_ || minimized_ || systemCursorShown_) return;
  SetCursorVisible(!cursorOverPicture_);
}

// Only pausing touches the cursor here; after resuming, the next CheckWindow decides whether it is
// hidden again.
void Input::TogglePause() {
  paused_ = !paused_;
  if (paused_ && display_.Windowed() && !systemCursorShown_) SetCursorVisible(true);
}

}  // namespace vuzla
