#pragma once
// The display: the 800 x 600 back buffer every frame is composed on, the window that
// shows it, the presentation at a steady 60 frames per second and the frame-rate figure.
//
// The back buffer exists from construction, in memory, so frames can be composed and
// checked without a window; DirectX opens the window that shows it. Full screen uses
// the desktop's own mode with the picture letterboxed; windowed shows the same picture
// scaled into a resizable window.
//
// One pass of the main loop, with Input (Input.h):
//   if (PumpEvents(display)) ...the player closed the window...
//   input.CheckWindow();
//   if (!input.Minimized()) { ...input.TakeInput(), compose on BackBuffer()...; display.ShowFrame(); }
//   else display.PaceFrame();
// (a paused pass that presents nothing also calls PaceFrame).

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "media/Surface.h"
#include "media/ScaledCanvas.h"
#include "media/WindowScale.h"

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace vuzla {

inline constexpr int BackBufferWidth = 800;
inline constexpr int BackBufferHeight = 600;

// The frame-rate figure, measured once per 30 frames from the time of day.
struct FrameRateMeter {
  int Count = 0;
  float LastTime = 0;
  float NowTime = 0;
  float Rate = 0;

  // One frame; timeOfDay gives seconds since midnight. Returns the rate of the last
  // measurement (0 before the first). While 30 frames fall within one tick of the clock,
  // the measurement is retried on every further frame, so Count never runs away.
  float Next(const std::function<float()>& timeOfDay);
};

// One row of RGB565 pixels in the 32-bit layout of most displays (blue in the lowest
// byte, then green, red, and 0xFF): each channel widened to 8 bits by repeating its top
// bits below it, so that black stays 0 and full intensity becomes 255.
void ExpandRgb565ToXrgb8888(const std::uint16_t* from, std::uint32_t* to, int count);

// The game's window while it is not full screen: its place on the desktop and its size
// (the inside of the window, in the units of window positions). Maximised: the window
// fills the desktop's work area and, unmaximised, comes back to this place and size.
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

// Seconds since local midnight, as the frame-rate figure reads them.
float TimeOfDaySeconds();

// Keeps presentations 1/60 s apart without spinning a core: it sleeps until the next
// frame's moment on the schedule. Behind schedule by more than a frame, it starts a new
// schedule instead of rushing to catch up.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration FramePeriod =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60.0));

  // With vsync at 60 Hz the presentation itself keeps time; the pacer then only waits
  // when a presentation came back much too early (a hidden window does not wait for
  // the refresh).
  void SetVsync(bool vsync) { vsync_ = vsync; }
  bool Vsync() const { return vsync_; }

  // Called once per presented frame, after the presentation.
  void Wait();

 private:
  bool vsync_ = false;
  bool started_ = false;
  Clock::time_point lastFrame_{};
};

class Display {
 public:
  Display();
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // Opens the window, renderer and streaming texture and clears the back buffer. Any
  // failure throws FatalError ("Error in function DirectX() "). useVidMem has no effect.
  // A windowed window opens at the place given by SetWindowedPlace, fitted to the
  // screens, or else at 800 x 600 in the middle of the screen.
  void DirectX(bool fullScreen, bool useVidMem);
  // Starts SDL's video, as DirectX does when it has not been started. Starting it may
  // start a process of its own (the launcher of the session bus), which is only safe
  // while no other thread of the game is at work: call it before starting any.
  void StartVideo();
  // Where the window goes when it is not full screen: at the next opening in a window,
  // and when F11 brings a full-screen window back.
  void SetWindowedPlace(const WindowedPlace& place) { windowedPlace_ = place; }
  // The windowed window's place as it stands: the window's own while it is shown in a
  // window, not maximised; while it is maximised or full screen, the place it comes back
  // to. Nothing when it has not been in a window and no place was given.
  std::optional<WindowedPlace> WindowedPlaceNow() const;
  // The window moved or changed size (PumpEvents calls this): while it is in a window
  // and not maximised, that is its windowed place.
  void NoteWindowPlace();
  bool IsOpen() const { return window_ != nullptr; }
  // Full screen to a window and back, keeping the same window (and nothing while none
  // is open). The window comes back at the size it had.
  void ToggleFullScreen();
  bool Windowed() const { return windowed_; }
  // Without a graphics card (none found, or only a software OpenGL driver) the picture
  // is written straight into the window's own framebuffer at the window's size, only
  // where it changed; with one, it goes through a texture that the card scales.
  bool OnWindowFramebuffer() const { return onFramebuffer_; }

  Surface& BackBuffer() { return backBuffer_; }
  const Surface& BackBuffer() const { return backBuffer_; }
  // (0, 0, 800, 600), in full screen and in a window alike.
  Rect ScreenRect() const { return {0, 0, BackBufferWidth, BackBufferHeight}; }

  // The back buffer's clip rectangle := the whole back buffer.
  void SetClipToScreen();
  void ClearBackBuffer();

  // Uploads the back buffer, presents it and keeps the pace. Presents nothing while no
  // window is open.
  void ShowFrame();
  // The presentation alone, without the pace. On the window's framebuffer only the
  // window rectangles of what changed on the back buffer are written and presented, one
  // for each changed part, joined where that is cheaper (ChangedParts, JoinWhereCheaper).
  void PresentBackBuffer();
  // On the window's framebuffer, the frame painted by `paint` at the window's own size
  // instead of the back buffer scaled. `changed`: the places of the 800 x 600 layout in
  // which the frame differs from the last one painted (PaintRecord.h). `paint` is called
  // once for each rectangle of the window that shows them, the canvas clipped to it (the
  // whole window after it was resized), and only those rectangles are presented (all of
  // the framebuffer after the window was shown again); rectangles near each other are
  // painted as one where that is cheaper (JoinWhereCheaper). Elsewhere, ShowFrame.
  using WindowPaint = std::function<void(ScaledCanvas&)>;
  void ShowFrame(const WindowPaint& paint, const std::vector<Rect>& changed);
  // The presentation alone, without the pace.
  void PresentFrame(const WindowPaint& paint, const std::vector<Rect>& changed);
  // The window rectangles the last presentation on the framebuffer wrote and presented.
  const std::vector<Rect>& LastPresented() const { return presented_; }
  // The window framebuffer's scale s (1 while it is not used).
  double FramebufferScale() const;
  // The pace alone: a pass of the main loop that presents nothing (paused, minimised)
  // calls this instead, so the loop never spins a core.
  void PaceFrame() { pacer_.Wait(); }

  // FramesPerSecond for this frame (see FrameRateMeter).
  float FrameRate();

  // The window's caption. The window system is only told when the text changes, which
  // is rare next to the frames (the pointer moves now and then, the frame rate is
  // renewed every 30 frames). Kept while no window is open and given to the next one.
  void SetCaption(const std::string& caption);
  const std::string& Caption() const { return caption_; }


  // Kept for the record; the picture is scaled into the window, so the offset does not
  // move it.
  void SetWindowOffset(int x, int y);
  int WindowOffsetX() const { return windowOffsetX_; }
  int WindowOffsetY() const { return windowOffsetY_; }
  bool ScaleMouse() const { return scaleMouse_; }

  // The window is minimised or hidden (false while no window is open).
  bool WindowMinimized() const;
  // Size of the window in the units of mouse positions; (800, 600) while none is open.
  void WindowSize(int& width, int& height) const;
  SDL_Window* Window() const { return window_; }

  // Who takes the keyboard and mouse button events PumpEvents drains (Input does);
  // none drops them.
  using InputListener = std::function<void(const SDL_Event&)>;
  void SetInputListener(InputListener listener) { inputListener_ = std::move(listener); }
  const InputListener& InputListenerOf() const { return inputListener_; }

  // Recreates the texture after the renderer lost it (PumpEvents calls this).
  void RecreateTexture();
  // The window's framebuffer must be written whole at the next presentation: the
  // window was resized (PumpEvents calls this), or another painter takes over.
  void WindowFramebufferStale() { framebufferStale_ = true; }
  // The window must get the whole framebuffer at the next presentation, which holds the
  // picture still: the window was shown again or exposed (PumpEvents calls this).
  void WindowFramebufferUnshown() { framebufferUnshown_ = true; }
  // Whether PumpEvents took an event since the last call that may change what is
  // shown: a key, the mouse, the window shown again or resized.
  bool TakeEventsSeen();
  void NoteEventSeen() { eventsSeen_ = true; }
  // Sleeps until an event arrives or timeoutMs passes (at least 1 ms).
  void WaitForEvent(int timeoutMs);
  // Closes the window; the back buffer stays.
  void Close();

 private:
  void CreateTexture();
  void UploadBackBuffer();
  bool OpenRenderer();
  bool UseWindowFramebuffer();
  void PresentOnFramebuffer(const WindowPaint* paint, const std::vector<Rect>* changedPlaces);

  Surface backBuffer_{BackBufferWidth, BackBufferHeight};
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::uint32_t textureFormat_ = 0;  // an SDL_PixelFormatEnum value
  bool windowed_ = false;
  bool videoStarted_ = false;  // by StartVideo, until Close ends a window
  // The window's place when not full screen and not maximised, and whether it was
  // maximised when it last was in a window (or as given).
  std::optional<WindowedPlace> windowedPlace_;
  int windowOffsetX_ = 0;
  int windowOffsetY_ = 0;
  bool scaleMouse_ = false;
  bool onFramebuffer_ = false;
  bool framebufferStale_ = true;
  bool framebufferUnshown_ = false;
  const void* framebufferPixels_ = nullptr;  // the framebuffer painted last, and its size
  int framebufferWidth_ = 0;
  int framebufferHeight_ = 0;
  bool eventsSeen_ = false;
  Surface shown_{BackBufferWidth, BackBufferHeight};  // what the framebuffer shows
  std::vector<Rect> presented_;
  WindowScaler scaler_;
  std::string caption_ = "Vuzla";
  FramePacer pacer_;
  FrameRateMeter frameRate_;
  InputListener inputListener_;
};

// Ends a Display::WaitForEvent at once; safe from any thread.
void WakeEventWait();

// Drains SDL's event queue; called once per pass of the main loop. Handles the window's
// own events and the renderer's resets and hands key and mouse button events, in order,
// to the display's input listener. Returns true when the window was asked to close.
bool PumpEvents(Display& display);

}  // namespace vuzla
