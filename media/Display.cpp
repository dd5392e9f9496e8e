// The window that shows the back buffer, presentation and pacing, the frame-rate figure.

#include "media/Display.h"

#include <SDL.h>

#include <cerrno>
#include <ctime>

#include "media/Exit.h"

namespace vuzla {

float FrameRateMeter::Next(const std::function<float()>& timeOfDay) {
  ++Count;
  if (Count >= 30) {
    NowTime = timeOfDay();
    if (NowTime != LastTime) {
      const float elapsed = timeOfDay() - LastTime;
      // At midnight the clock runs back to 0: keep the last figure, start again from now.
      if (elapsed > 0) Rate = static_cast<float>(Count) / elapsed;
      LastTime = timeOfDay();
      Count = 0;
    }
  }
  return Rate;
}

float TimeOfDaySeconds() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto fraction = duration<double>(now - system_clock::from_time_t(seconds)).count();
  return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + fraction);
}

namespace {

// Sleeps until the moment itself: an absolute deadline does not drift by the time spent
// getting to sleep, and the kernel wakes the thread within its timer slack (50 us by
// default), far inside a frame. steady_clock is CLOCK_MONOTONIC on Linux.
void WaitUntil(FramePacer::Clock::time_point moment) {
  const auto sinceBoot = moment.time_since_epoch();
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(sinceBoot);
  const timespec deadline{
      .tv_sec = static_cast<std::time_t>(seconds.count()),
      .tv_nsec = static_cast<long>(std::chrono::nanoseconds(sinceBoot - seconds).count())};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
  }
}

}  // namespace

void FramePacer::Wait() {
  const auto now = Clock::now();
  if (started_ && vsync_ && now >= lastFrame_ + FramePeriod / 2) {
    lastFrame_ = now;  // the presentation waited for the refresh
    return;
  }
  const auto due = lastFrame_ + FramePeriod;
  if (!started_ || now >= due + FramePeriod) {
    started_ = true;
    lastFrame_ = now;
    return;
  }
  WaitUntil(due);
  lastFrame_ = due;
}

namespace {

[[noreturn]] void DisplayFailure() { ExitProgram(FatalErrorText("DirectX", -1, SDL_GetError())); }

// Vsync keeps the pace only where the display refreshes at 60 Hz (59.94 Hz included).
bool DisplayRunsAt60Hz(SDL_Window* window) {
  SDL_DisplayMode mode{};
  if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) != 0) return false;
  return mode.refresh_rate >= 59 && mode.refresh_rate <= 61;
}

struct WindowExtent {
  int width = BackBufferWidth;
  int height = BackBufferHeight;
};

// A full-screen window is made as large as the desktop from the start. SDL counts it at
// the desktop's size as soon as it asks the window manager for full screen; where no
// window manager answers, the window would keep the size it was made with while the
// picture is drawn for the desktop's, and its right and bottom parts would be cut off.
WindowExtent DesktopExtent() {
  SDL_DisplayMode mode{};
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0 || mode.w <= 0 || mode.h <= 0) return {};
  return {mode.w, mode.h};
}

}  // namespace

Display::Display() = default;

Display::~Display() { Close(); }

void Display::DirectX(bool fullScreen, bool /*useVidMem*/) {
  Close();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) DisplayFailure();
  const Uint32 flags = fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE;
  const WindowExtent extent = fullScreen ? DesktopExtent() : WindowExtent{};
  window_ = SDL_CreateWindow(caption_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             extent.width, extent.height, flags);
  if (window_ == nullptr) DisplayFailure();

  const bool wantVsync = DisplayRunsAt60Hz(window_);
  renderer_ = SDL_CreateRenderer(window_, -1, wantVsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  if (renderer_ == nullptr) DisplayFailure();
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  pacer_.SetVsync(wantVsync && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0);

  // The same 800 x 600 picture everywhere: letterboxed in full screen, scaled in a window.
  if (SDL_RenderSetLogicalSize(renderer_, BackBufferWidth, BackBufferHeight) != 0) {
    DisplayFailure();
  }
  CreateTexture();
  if (texture_ == nullptr) DisplayFailure();
  windowed_ = !fullScreen;
  ClearBackBuffer();
}

void Display::CreateTexture() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  // Smooth scaling: the window may have any size.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING,
                               BackBufferWidth, BackBufferHeight);
}

void Display::RecreateTexture() {
  if (renderer_ != nullptr) CreateTexture();
}

void Display::Close() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
}

void Display::SetClipToScreen() { backBuffer_.SetClipRect(ScreenRect()); }

void Display::ClearBackBuffer() { backBuffer_.Fill(0); }

void Display::ShowFrame() {
  if (renderer_ == nullptr) return;
  if (texture_ == nullptr) CreateTexture();
  if (texture_ != nullptr) {
    SDL_UpdateTexture(texture_, nullptr, backBuffer_.Row(0),
                      BackBufferWidth * static_cast<int>(sizeof(std::uint16_t)));
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  }
  pacer_.Wait();
}

float Display::FrameRate() { return frameRate_.Next(TimeOfDaySeconds); }

void Display::SetCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  if (window_ != nullptr) SDL_SetWindowTitle(window_, caption_.c_str());
}

void Display::SetWindowOffset(int x, int y) {
  windowOffsetX_ = x;
  windowOffsetY_ = y;
  scaleMouse_ = true;
}

bool Display::WindowMinimized() const {
  if (window_ == nullptr) return false;
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void Display::WindowSize(int& width, int& height) const {
  width = BackBufferWidth;
  height = BackBufferHeight;
  if (window_ != nullptr) SDL_GetWindowSize(window_, &width, &height);
}

bool PumpEvents(Display& display) {
  if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return false;
  bool closeRequested = false;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    switch (event.type) {
      case SDL_QUIT:
        closeRequested = true;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested = true;
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        display.RecreateTexture();
        break;
      default:
        break;
    }
  }
  return closeRequested;
}

}  // namespace vuzla
