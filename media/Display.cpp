// The window that shows the back buffer, presentation and pacing, the frame-rate figure.

#include "media/Display.h"

#include <SDL.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "media/Exit.h"
#include "media/WindowManager.h"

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

[[noreturn]] void DisplayFailure() { throw FatalError(FatalErrorText("DirectX", -1, SDL_GetError())); }

// Where no display can be reached SDL falls back to drivers that show nothing; the game
// would run unseen for ever. They are used only when the environment asks for them by
// name, as the tests do.
void RefuseInvisibleDriver() {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (asked != nullptr && *asked != '\0') return;
  const char* found = SDL_GetCurrentVideoDriver();
  const std::string_view driver = found != nullptr ? found : "";
  if (driver != "offscreen" && driver != "dummy") return;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  throw FatalError(FatalErrorText("DirectX", -1,
                                  "Vuzla cannot reach the graphical display named by DISPLAY or WAYLAND_DISPLAY"));
}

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

// The format the back buffer is uploaded in. Where a texture's format is not the
// display's own, SDL converts it on the processor at every upload or at every copy to
// the window, and that conversion costs more than composing the frame. So the texture
// takes the 32-bit format displays work in, filled here by a fast widening of each row,
// and RGB565 is kept only where the display itself works in it (or, failing both, for
// SDL to convert).
Uint32 TextureFormatFor(SDL_Renderer* renderer, SDL_Window* window) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  const auto supports = [&info](Uint32 format) {
    for (Uint32 i = 0; i < info.num_texture_formats; ++i)
      if (info.texture_formats[i] == format) return true;
    return false;
  };
  const Uint32 windowFormat = SDL_GetWindowPixelFormat(window);
  if (windowFormat == SDL_PIXELFORMAT_RGB565 && supports(SDL_PIXELFORMAT_RGB565)) {
    return SDL_PIXELFORMAT_RGB565;
  }
  if (supports(SDL_PIXELFORMAT_RGB888)) return SDL_PIXELFORMAT_RGB888;
  return SDL_PIXELFORMAT_RGB565;
}

// No bars beside the picture: the window has the picture's shape, so the copy covers
// every pixel of it and the clearing can be left out.
bool PictureCoversWindow(SDL_Renderer* renderer) {
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) return false;
  return width * BackBufferHeight == height * BackBufferWidth;
}

// One formula for a single pixel and for a vector of them (each operation works lane by
// lane), in place: a vector passed by value would need a calling convention of its own
// where the processor lacks AVX.
template <typename Pixels>
[[gnu::always_inline]] inline void ExpandRgb565(Pixels& pixels) {
  const Pixels red = pixels >> 11;
  const Pixels green = (pixels >> 5) & 0x3F;
  const Pixels blue = pixels & 0x1F;
  pixels = 0xFF000000u | (red << 3 | red >> 2) << 16 | (green << 2 | green >> 4) << 8 |
           (blue << 3 | blue >> 2);
}

using EightPixels = std::uint16_t __attribute__((vector_size(16)));
using EightExpanded = std::uint32_t __attribute__((vector_size(32)));

}  // namespace

// Eight pixels at a time: one vector operation each where the processor has AVX2, two
// otherwise.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target_clones("avx2", "default")))
#endif
void ExpandRgb565ToXrgb8888(const std::uint16_t* from, std::uint32_t* to, int count) {
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    EightPixels pixels;
    std::memcpy(&pixels, from + i, sizeof pixels);
    EightExpanded expanded = __builtin_convertvector(pixels, EightExpanded);
    ExpandRgb565(expanded);
    std::memcpy(to + i, &expanded, sizeof expanded);
  }
  for (; i < count; ++i) {
    std::uint32_t pixel = from[i];
    ExpandRgb565(pixel);
    to[i] = pixel;
  }
}

WindowedPlace FitOnScreens(const WindowedPlace& place, std::span<const Rect> screens) {
  if (screens.empty()) return place;
  const auto overlap = [&place](const Rect& screen) {
    const long long width = std::min(screen.right, place.X + place.Width) - std::max(screen.left, place.X);
    const long long height = std::min(screen.bottom, place.Y + place.Height) - std::max(screen.top, place.Y);
    return width > 0 && height > 0 ? width * height : 0;
  };
  std::size_t best = 0;
  long long most = 0;
  for (std::size_t i = 0; i < screens.size(); ++i) {
    if (overlap(screens[i]) > most) {
      most = overlap(screens[i]);
      best = i;
    }
  }
  const Rect& screen = screens[best];
  WindowedPlace fitted = place;
  fitted.Width = std::clamp(place.Width, 1, std::max(screen.right - screen.left, 1));
  fitted.Height = std::clamp(place.Height, 1, std::max(screen.bottom - screen.top, 1));
  if (most == 0) {
    fitted.X = screen.left + (screen.right - screen.left - fitted.Width) / 2;
    fitted.Y = screen.top + (screen.bottom - screen.top - fitted.Height) / 2;
  } else {
    fitted.X = std::clamp(place.X, screen.left, screen.right - fitted.Width);
    fitted.Y = std::clamp(place.Y, screen.top, screen.bottom - fitted.Height);
  }
  return fitted;
}

namespace {

// The screens' areas that windows may take (without the desktop's panels), the main
// screen first.
std::vector<Rect> UsableScreens() {
  std::vector<Rect> screens;
  const int count = SDL_GetNumVideoDisplays();
  for (int i = 0; i < count; ++i) {
    SDL_Rect area{};
    if (SDL_GetDisplayUsableBounds(i, &area) != 0 || area.w <= 0 || area.h <= 0) continue;
    screens.push_back({area.x, area.y, area.x + area.w, area.y + area.h});
  }
  return screens;
}

}  // namespace

Display::Display() = default;

Display::~Display() { Close(); }

namespace {

// A render node is where a graphics card's driver shows; without one, OpenGL can only
// be the software driver.
bool GraphicsCardPresent() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    if (entry.path().filename().string().starts_with("renderD")) return true;
  }
  return false;
}

// A renderer that draws on the processor: SDL's own, or OpenGL on a software driver.
bool DrawsOnProcessor(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return true;
  if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) return true;
  if (info.name == nullptr || !std::string_view(info.name).starts_with("opengl")) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (getString == nullptr) return false;
  constexpr unsigned int GlRenderer = 0x1F01;
  const unsigned char* name = getString(GlRenderer);
  if (name == nullptr) return false;
  const std::string_view text(reinterpret_cast<const char*>(name));
  for (std::string_view soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
    if (text.find(soft) != std::string_view::npos) return true;
  }
  return false;
}

bool FramebufferFormatKnown(const SDL_Surface* surface) {
  return surface != nullptr && (surface->format->format == SDL_PIXELFORMAT_RGB888 ||
                                surface->format->format == SDL_PIXELFORMAT_ARGB8888);
}

}  // namespace

void Display::StartVideo() {
  if (videoStarted_) return;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) DisplayFailure();
  RefuseInvisibleDriver();
  videoStarted_ = true;
}

void Display::DirectX(bool fullScreen, bool /*useVidMem*/) {
  Close();
  StartVideo();
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool asBorderless = fullScreen && driver != nullptr && std::string_view(driver) == "x11" &&
                            !X11WindowManagerRuns();
  Uint32 flags = !fullScreen    ? SDL_WINDOW_RESIZABLE
                 : asBorderless ? SDL_WINDOW_BORDERLESS
                                : SDL_WINDOW_FULLSCREEN_DESKTOP;
  const WindowExtent extent = fullScreen ? DesktopExtent() : WindowExtent{};
  const int corner = asBorderless ? 0 : SDL_WINDOWPOS_CENTERED;
  WindowedPlace opening{corner, corner, extent.width, extent.height, false};
  if (!fullScreen && windowedPlace_) {
    opening = FitOnScreens(*windowedPlace_, UsableScreens());
    windowedPlace_ = opening;
    if (opening.Maximised) flags |= SDL_WINDOW_MAXIMIZED;
  }
  window_ = SDL_CreateWindow(caption_.c_str(), opening.X, opening.Y, opening.Width, opening.Height, flags);
  if (window_ == nullptr) DisplayFailure();
  windowed_ = !fullScreen;
  NoteWindowPlace();

  if (!GraphicsCardPresent() && UseWindowFramebuffer()) {
    ClearBackBuffer();
    return;
  }
  if (!OpenRenderer()) DisplayFailure();
  if (DrawsOnProcessor(renderer_)) {
    SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    texture_ = nullptr;
    renderer_ = nullptr;
    if (!UseWindowFramebuffer() && !OpenRenderer()) DisplayFailure();
  }
  ClearBackBuffer();
}

bool Display::UseWindowFramebuffer() {
  // The X server's own image, not SDL's stand-in for it drawn through OpenGL.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  onFramebuffer_ = FramebufferFormatKnown(surface);
  framebufferStale_ = true;
#ifdef MADV_POPULATE_WRITE
  // The framebuffer is memory shared with the window system, whose pages the kernel
  // makes when they are first written: at 3840 x 2160 that is 33 MB and some 50 ms of
  // the first frame. They are made on a thread of their own while the game loads (the
  // pages' contents stay as they are; memory gone by then is only refused).
  if (onFramebuffer_) {
    const auto first = reinterpret_cast<std::uintptr_t>(surface->pixels);
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t start = first & ~(page - 1);
    const std::size_t length = first - start + static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(surface->h);
    std::thread([start, length] { madvise(reinterpret_cast<void*>(start), length, MADV_POPULATE_WRITE); }).detach();
  }
#endif
  return onFramebuffer_;
}

bool Display::OpenRenderer() {
  const bool wantVsync = DisplayRunsAt60Hz(window_);
  renderer_ = SDL_CreateRenderer(window_, -1, wantVsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  if (renderer_ == nullptr) return false;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  pacer_.SetVsync(wantVsync && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0);

  // The same 800 x 600 picture everywhere: letterboxed in full screen, scaled in a window.
  if (SDL_RenderSetLogicalSize(renderer_, BackBufferWidth, BackBufferHeight) != 0) return false;
  CreateTexture();
  return texture_ != nullptr;
}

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

namespace {

constexpr Uint32 NotInAWindow =
    SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN;

}  // namespace

void Display::NoteWindowPlace() {
  if (window_ == nullptr || !windowed_) return;
  const Uint32 flags = SDL_GetWindowFlags(window_);
  if ((flags & NotInAWindow) != 0) return;
  if ((flags & SDL_WINDOW_MAXIMIZED) != 0 && windowedPlace_) {
    windowedPlace_->Maximised = true;  // the place before it stays the one to come back to
    return;
  }
  WindowedPlace place;
  SDL_GetWindowPosition(window_, &place.X, &place.Y);
  SDL_GetWindowSize(window_, &place.Width, &place.Height);
  place.Maximised = (flags & SDL_WINDOW_MAXIMIZED) != 0;
  windowedPlace_ = place;
}

std::optional<WindowedPlace> Display::WindowedPlaceNow() const {
  if (window_ == nullptr || !windowed_) return windowedPlace_;
  const Uint32 flags = SDL_GetWindowFlags(window_);
  if ((flags & NotInAWindow) != 0) return windowedPlace_;
  WindowedPlace place = windowedPlace_.value_or(WindowedPlace{});
  place.Maximised = (flags & SDL_WINDOW_MAXIMIZED) != 0;
  if (!place.Maximised || !windowedPlace_) {
    SDL_GetWindowPosition(window_, &place.X, &place.Y);
    SDL_GetWindowSize(window_, &place.Width, &place.Height);
  }
  return place;
}

void Display::CreateTexture() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  // Smooth scaling: the window may have any size.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  textureFormat_ = TextureFormatFor(renderer_, window_);
  texture_ = SDL_CreateTexture(renderer_, textureFormat_, SDL_TEXTUREACCESS_STREAMING,
                               BackBufferWidth, BackBufferHeight);
  // The picture is opaque: copied over whatever the window held, never blended with it.
  if (texture_ != nullptr) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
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
    videoStarted_ = false;
  }
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  onFramebuffer_ = false;
  pacer_.SetVsync(false);
}

void Display::SetClipToScreen() { backBuffer_.SetClipRect(ScreenRect()); }

void Display::ClearBackBuffer() { backBuffer_.Fill(0); }

void Display::ShowFrame() {
  PresentBackBuffer();
  pacer_.Wait();
}

void Display::PresentBackBuffer() {
  if (onFramebuffer_) {
    PresentOnFramebuffer(nullptr, nullptr);
    return;
  }
  if (renderer_ == nullptr) return;
  if (texture_ == nullptr) CreateTexture();
  if (texture_ == nullptr) return;
  UploadBackBuffer();
  if (!PictureCoversWindow(renderer_)) SDL_RenderClear(renderer_);  // the bars beside it
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

void Display::UploadBackBuffer() {
  constexpr int RowBytes = BackBufferWidth * static_cast<int>(sizeof(std::uint16_t));
  if (textureFormat_ == SDL_PIXELFORMAT_RGB565) {
    SDL_UpdateTexture(texture_, nullptr, backBuffer_.Row(0), RowBytes);
    return;
  }
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return;
  for (int y = 0; y < BackBufferHeight; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + y * pitch);
    ExpandRgb565ToXrgb8888(backBuffer_.Row(y), row, BackBufferWidth);
  }
  SDL_UnlockTexture(texture_);
}

void Display::ShowFrame(const WindowPaint& paint, const std::vector<Rect>& changed) {
  PresentFrame(paint, changed);
  pacer_.Wait();
}

void Display::PresentFrame(const WindowPaint& paint, const std::vector<Rect>& changed) {
  if (onFramebuffer_) {
    PresentOnFramebuffer(&paint, &changed);
  } else {
    PresentBackBuffer();
  }
}

double Display::FramebufferScale() const {
  if (!onFramebuffer_) return 1;
  int width = 0;
  int height = 0;
  SDL_GetWindowSizeInPixels(window_, &width, &height);
  const Rect place = PictureRectInWindow(width, height);
  return (place.right - place.left) / static_cast<double>(BackBufferWidth);
}

namespace {

// What painting and presenting one more rectangle costs beside its pixels (a pass over
// the drawing list, a request to the window system), in window pixels: rectangles are
// joined where that is cheaper.
constexpr long RectangleOverhead = 64 * 64;

}  // namespace

void Display::PresentOnFramebuffer(const WindowPaint* paint, const std::vector<Rect>* changedPlaces) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!FramebufferFormatKnown(surface)) return;
  presented_.clear();
  // SDL makes a new framebuffer when the window's size changed: nothing of it is painted.
  if (surface->pixels != framebufferPixels_ || surface->w != framebufferWidth_ || surface->h != framebufferHeight_) {
    framebufferStale_ = true;
    framebufferPixels_ = surface->pixels;
    framebufferWidth_ = surface->w;
    framebufferHeight_ = surface->h;
  }
  const bool whole = framebufferStale_;
  // What changed: on the back buffer, or as the painter's caller says.
  const std::vector<Rect> changed = whole            ? std::vector<Rect>{ScreenRect()}
                                    : paint != nullptr ? *changedPlaces
                                                       : ChangedParts(backBuffer_, shown_);
  const Rect window{0, 0, surface->w, surface->h};
  if (changed.empty()) {
    // Not one pixel differs from what the framebuffer holds; a window shown again gets it.
    if (framebufferUnshown_) {
      const SDL_Rect all{0, 0, surface->w, surface->h};
      SDL_UpdateWindowSurfaceRects(window_, &all, 1);
      presented_.push_back(window);
      framebufferUnshown_ = false;
    }
    return;
  }
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  std::vector<Rect> written;
  if (paint != nullptr) {
    ScaledCanvas canvas;
    canvas.Attach(static_cast<std::uint32_t*>(surface->pixels), surface->pitch, surface->w, surface->h);
    if (whole) {
      written.push_back(window);
    } else {
      // Each changed place in window pixels, a little wider: a scaled edge may reach one
      // pixel further than the 800 x 600 one.
      const int margin = static_cast<int>(canvas.Scale()) + 2;
      std::vector<Rect> parts;
      parts.reserve(changed.size());
      for (const Rect& part : changed) {
        const Rect r{std::max(canvas.WindowX(part.left) - margin, 0), std::max(canvas.WindowY(part.top) - margin, 0),
                     std::min(canvas.WindowX(part.right) + margin, surface->w),
                     std::min(canvas.WindowY(part.bottom) + margin, surface->h)};
        if (r.right > r.left && r.bottom > r.top) parts.push_back(r);
      }
      written = JoinWhereCheaper(std::move(parts), RectangleOverhead);
    }
    for (const Rect& part : written) {
      canvas.SetClip(part);
      (*paint)(canvas);
    }
  } else {
    // Joined in the picture's pixels, each of which covers s x s of the window's.
    const Rect place = PictureRectInWindow(surface->w, surface->h);
    const double scale = std::max((place.right - place.left) / static_cast<double>(BackBufferWidth), 1.0);
    const std::vector<Rect> parts =
        whole ? changed : JoinWhereCheaper(changed, static_cast<long>(RectangleOverhead / (scale * scale)));
    for (const Rect& part : parts) {
      written.push_back(scaler_.Write(backBuffer_, part, whole, static_cast<std::uint32_t*>(surface->pixels),
                                      surface->pitch, surface->w, surface->h));
    }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  // Shown again, the window gets all of the framebuffer, which still holds the rest.
  if (framebufferUnshown_) written = {window};
  std::vector<SDL_Rect> rects;
  rects.reserve(written.size());
  for (const Rect& r : written) {
    if (r.right <= r.left || r.bottom <= r.top) continue;
    rects.push_back({r.left, r.top, r.right - r.left, r.bottom - r.top});
    presented_.push_back(r);
  }
  if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
  // What the back buffer's own changes are measured against; the painter's frames do
  // not use it, and the window is written whole when the back buffer takes over again.
  if (paint == nullptr || whole) {
    for (const Rect& part : changed) {
      for (int y = part.top; y < part.bottom; ++y) {
        std::memcpy(shown_.Row(y) + part.left, backBuffer_.Row(y) + part.left,
                    static_cast<std::size_t>(part.right - part.left) * sizeof(std::uint16_t));
      }
    }
  }
  framebufferStale_ = false;
  framebufferUnshown_ = false;
}

bool Display::TakeEventsSeen() {
  const bool seen = eventsSeen_;
  eventsSeen_ = false;
  return seen;
}

void Display::WaitForEvent(int timeoutMs) {
  if (SDL_WasInit(SDL_INIT_EVENTS) == 0) {
    SDL_Delay(static_cast<Uint32>(std::max(timeoutMs, 1)));
    return;
  }
  SDL_WaitEventTimeout(nullptr, std::max(timeoutMs, 1));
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

void WakeEventWait() {
  if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return;
  SDL_Event wake{};
  wake.type = SDL_USEREVENT;
  SDL_PushEvent(&wake);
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
        if (event.window.event == SDL_WINDOWEVENT_MOVED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            event.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
            event.window.event == SDL_WINDOWEVENT_RESTORED) {
          display.NoteWindowPlace();
        }
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) display.WindowFramebufferStale();
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SHOWN ||
            event.window.event == SDL_WINDOWEVENT_RESTORED) {
          display.WindowFramebufferUnshown();
        }
        display.NoteEventSeen();
        break;
      case SDL_MOUSEMOTION:
        display.NoteEventSeen();
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        display.RecreateTexture();
        display.NoteEventSeen();
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (display.InputListenerOf()) display.InputListenerOf()(event);
        display.NoteEventSeen();
        break;
      default:
        break;
    }
  }
  return closeRequested;
}

}  // namespace vuzla
