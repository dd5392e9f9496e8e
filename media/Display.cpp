// The window that shows the back buffer: opening it on the display's driver and
// closing it, the caption, its state as the loop asks for it.

#include "media/Display.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "media/Exit.h"
#include "media/WindowManager.h"

namespace vuzla {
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

}  // namespace

Display::Display() = default;

Display::~Display() { Close(); }

void Display::StartVideo() {
  if (videoStarted_) return;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) DisplayFailure();
  RefuseInvisibleDriver();
  videoStarted_ = true;
}

void Display::OpenWindow(bool fullScreen) {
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

void Display::Close() {
  if (cloth_ != nullptr) SDL_DestroyTexture(cloth_);
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted_ = false;
  }
  cloth_ = nullptr;
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  onFramebuffer_ = false;
  pacer_.SetVsync(false);
}

void Display::SetClipToScreen() { backBuffer_.SetClipRect(ScreenRect()); }

void Display::ClearBackBuffer() { backBuffer_.Fill(0); }

float Display::FrameRate() { return frameRate_.Next(TimeOfDaySeconds); }

void Display::SetCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  if (window_ != nullptr) SDL_SetWindowTitle(window_, caption_.c_str());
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

}  // namespace vuzla
