// Presenting the frame: through a texture the graphics card scales, or written straight
// into the window's own framebuffer, only where it changed.

#include "media/Display.h"

#include <SDL.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

#include "media/Baize.h"
#include "media/PixelConversion.h"

namespace vuzla {
namespace {

// Vsync keeps the pace only where the display refreshes at 60 Hz (59.94 Hz included).
bool DisplayRunsAt60Hz(SDL_Window* window) {
  SDL_DisplayMode mode{};
  if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) != 0) return false;
  return mode.refresh_rate >= 59 && mode.refresh_rate <= 61;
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

// Nothing beside the picture: the window has the picture's shape, so the copy covers
// every pixel of it and the cloth around it can be left out.
bool PictureCoversWindow(SDL_Renderer* renderer) {
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) return false;
  return width * BackBufferHeight == height * BackBufferWidth;
}

bool FramebufferFormatKnown(const SDL_Surface* surface) {
  return surface != nullptr && (surface->format->format == SDL_PIXELFORMAT_RGB888 ||
                                surface->format->format == SDL_PIXELFORMAT_ARGB8888);
}

}  // namespace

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
  if (cloth_ != nullptr) SDL_DestroyTexture(cloth_);
  cloth_ = nullptr;
  if (renderer_ != nullptr) CreateTexture();
}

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
  if (!PictureCoversWindow(renderer_) && !DrawClothAround()) SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

// The cloth is drawn in the table's own pixels, as many as reach the window's edges, and
// scaled as the picture is; the renderer's letterbox is set aside for it.
bool Display::DrawClothAround() {
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return false;
  const Rect place = PictureRectInWindow(width, height);
  const double scale = (place.right - place.left) / static_cast<double>(BackBufferWidth);
  if (scale <= 0) return false;
  const int left = static_cast<int>(std::ceil(place.left / scale));
  const int top = static_cast<int>(std::ceil(place.top / scale));
  const int clothWidth = BackBufferWidth + 2 * left;
  const int clothHeight = BackBufferHeight + 2 * top;
  if (cloth_ == nullptr || clothWidth_ != clothWidth || clothHeight_ != clothHeight) {
    if (cloth_ != nullptr) SDL_DestroyTexture(cloth_);
    cloth_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, clothWidth, clothHeight);
    if (cloth_ == nullptr) return false;
    SDL_SetTextureBlendMode(cloth_, SDL_BLENDMODE_NONE);
    clothWidth_ = clothWidth;
    clothHeight_ = clothHeight;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(clothWidth) * clothHeight);
    for (int y = 0; y < clothHeight; ++y)
      for (int x = 0; x < clothWidth; ++x)
        pixels[static_cast<std::size_t>(y) * clothWidth + x] = baize::ClothBeyond(x - left, y - top);
    SDL_UpdateTexture(cloth_, nullptr, pixels.data(), clothWidth * 4);
  }
  const SDL_Rect around{place.left - static_cast<int>(std::lround(left * scale)),
                        place.top - static_cast<int>(std::lround(top * scale)),
                        static_cast<int>(std::lround(clothWidth * scale)),
                        static_cast<int>(std::lround(clothHeight * scale))};
  SDL_RenderSetLogicalSize(renderer_, 0, 0);
  SDL_RenderSetScale(renderer_, 1, 1);
  SDL_RenderSetViewport(renderer_, nullptr);
  const bool drawn = SDL_RenderCopy(renderer_, cloth_, nullptr, &around) == 0;
  SDL_RenderSetLogicalSize(renderer_, BackBufferWidth, BackBufferHeight);
  return drawn;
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

void Display::FramebufferSize(int& width, int& height) const {
  width = 0;
  height = 0;
  if (onFramebuffer_) SDL_GetWindowSizeInPixels(window_, &width, &height);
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

}  // namespace vuzla
