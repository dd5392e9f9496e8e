#pragma once
// The display: the 800 x 600 back buffer every frame is composed on, the window that
// shows it, the presentation at a steady 60 frames per second and the frame-rate figure.
//
// The back buffer exists from construction, in memory, so frames can be composed and
// checked without a window; OpenWindow opens the window that shows it. Full screen uses
// the desktop's own mode with the picture scaled to fit and the table's cloth around it
// to the screen's edges; windowed shows the same in a resizable window.
//
// One pass of the main loop, with Input (Input.h):
//   if (PumpEvents(display)) ...the player closed the window...   (EventPump.h)
//   input.CheckWindow();
//   if (!input.Minimized()) { ...input.TakeInput(), compose on BackBuffer()...; display.ShowFrame(); }
//   else display.PaceFrame();
// (a paused pass that presents nothing also calls PaceFrame).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "media/FramePacer.h"
#include "media/ScaledCanvas.h"
#include "media/Surface.h"
#include "media/WindowPlace.h"
#include "media/WindowScale.h"

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace vuzla {

class Display {
 public:
  Display();
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // Opens the window, renderer and streaming texture and clears the back buffer. Any
  // failure throws FatalError, its text beginning "Error in function DirectX() ".
  // A windowed window opens at the place given by SetWindowedPlace, fitted to the
  // screens, or else at 800 x 600 in the middle of the screen.
  void OpenWindow(bool fullScreen);
  // Starts SDL's video, as OpenWindow does when it has not been started. Starting it may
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
  // The window framebuffer's size in pixels ((0, 0) while it is not used).
  void FramebufferSize(int& width, int& height) const;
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
  // Beside the picture in a window of another shape, the table's cloth to the window's
  // edges; false when it could not be drawn.
  bool DrawClothAround();
  bool OpenRenderer();
  bool UseWindowFramebuffer();
  void PresentOnFramebuffer(const WindowPaint* paint, const std::vector<Rect>* changedPlaces);

  Surface backBuffer_{BackBufferWidth, BackBufferHeight};
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_Texture* cloth_ = nullptr;  // the cloth around the picture, for an output of one size
  int clothWidth_ = 0;
  int clothHeight_ = 0;
  std::uint32_t textureFormat_ = 0;  // an SDL_PixelFormatEnum value
  bool windowed_ = false;
  bool videoStarted_ = false;  // by StartVideo, until Close ends a window
  // The window's place when not full screen and not maximised, and whether it was
  // maximised when it last was in a window (or as given).
  std::optional<WindowedPlace> windowedPlace_;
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

}  // namespace vuzla
