#include "media/ScaledCanvas.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "media/WindowScale.h"

namespace vuzla {
namespace {

// A 5-6-5 pixel as opaque premultiplied channels 0..255, or transparent for the key.
struct Channels {
  float a, r, g, b;
};
Channels ChannelsOf(std::uint16_t pixel, std::optional<std::uint16_t> key) {
  if (key && pixel == *key) return {0, 0, 0, 0};
  const int r = pixel >> 11;
  const int g = (pixel >> 5) & 0x3F;
  const int b = pixel & 0x1F;
  return {255.0f, static_cast<float>(r << 3 | r >> 2), static_cast<float>(g << 2 | g >> 4),
          static_cast<float>(b << 3 | b >> 2)};
}

std::uint32_t Pack(float a, float r, float g, float b) {
  const auto byte = [](float v) { return static_cast<std::uint32_t>(std::clamp(v + 0.5f, 0.0f, 255.0f)); };
  return byte(a) << 24 | byte(r) << 16 | byte(g) << 8 | byte(b);
}

}  // namespace

ArgbImage ScalePicture(const Surface& picture, const Rect& part, int width, int height, bool keyed) {
  ArgbImage image{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
  const int partWidth = part.right - part.left;
  const int partHeight = part.bottom - part.top;
  if (partWidth <= 0 || partHeight <= 0) return image;
  const std::optional<std::uint16_t> key = keyed ? picture.ColorKey() : std::nullopt;
  const double stepX = static_cast<double>(partWidth) / width;
  const double stepY = static_cast<double>(partHeight) / height;
  // Bilinear between the four source pixels around each pixel's centre, in premultiplied
  // channels, so that transparent key pixels only fade an edge out.
  for (int y = 0; y < height; ++y) {
    const double v = std::clamp((y + 0.5) * stepY - 0.5, 0.0, partHeight - 1.0);
    const int y0 = static_cast<int>(v);
    const int y1 = std::min(y0 + 1, partHeight - 1);
    const float fy = static_cast<float>(v - y0);
    for (int x = 0; x < width; ++x) {
      const double u = std::clamp((x + 0.5) * stepX - 0.5, 0.0, partWidth - 1.0);
      const int x0 = static_cast<int>(u);
      const int x1 = std::min(x0 + 1, partWidth - 1);
      const float fx = static_cast<float>(u - x0);
      const auto at = [&](int px, int py) {
        return ChannelsOf(picture.At(part.left + px, part.top + py), key);
      };
      const Channels c00 = at(x0, y0), c10 = at(x1, y0), c01 = at(x0, y1), c11 = at(x1, y1);
      const auto mix = [&](float Channels::*channel) {
        const float top = c00.*channel + (c10.*channel - c00.*channel) * fx;
        const float bottom = c01.*channel + (c11.*channel - c01.*channel) * fx;
        return top + (bottom - top) * fy;
      };
      image.Pixels[static_cast<std::size_t>(y) * width + x] =
          Pack(mix(&Channels::a), mix(&Channels::r), mix(&Channels::g), mix(&Channels::b));
    }
  }
  return image;
}

void ScaledCanvas::Attach(std::uint32_t* pixels, int pitch, int width, int height) {
  pixels_ = pixels;
  pitch_ = pitch;
  width_ = width;
  height_ = height;
  place_ = PictureRectInWindow(width, height);
  scale_ = static_cast<double>(place_.right - place_.left) / 800.0;
  clip_ = {0, 0, width, height};
}

int ScaledCanvas::WindowX(double x) const { return place_.left + static_cast<int>(std::lround(x * scale_)); }
int ScaledCanvas::WindowY(double y) const { return place_.top + static_cast<int>(std::lround(y * scale_)); }
int ScaledCanvas::Length(double length) const { return static_cast<int>(std::lround(length * scale_)); }

void ScaledCanvas::SetClip(const Rect& windowRect) {
  clip_ = {std::max(windowRect.left, 0), std::max(windowRect.top, 0), std::min(windowRect.right, width_),
           std::min(windowRect.bottom, height_)};
}

void ScaledCanvas::FillBars() {
  for (int y = clip_.top; y < clip_.bottom; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(pixels_) +
                                                 static_cast<std::ptrdiff_t>(y) * pitch_);
    const bool inPicture = y >= place_.top && y < place_.bottom;
    for (int x = clip_.left; x < clip_.right; ++x) {
      if (!inPicture || x < place_.left || x >= place_.right) row[x] = 0xFF000000u;
    }
  }
}

void ScaledCanvas::Draw(const ArgbImage& image, double x, double y) {
  const int left = WindowX(x);
  const int top = WindowY(y);
  // Inside the picture's place, as the back buffer clips to its 800 x 600.
  const int x0 = std::max({left, clip_.left, place_.left});
  const int x1 = std::min({left + image.Width, clip_.right, place_.right});
  const int y0 = std::max({top, clip_.top, place_.top});
  const int y1 = std::min({top + image.Height, clip_.bottom, place_.bottom});
  for (int wy = y0; wy < y1; ++wy) {
    auto* row = reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(pixels_) +
                                                 static_cast<std::ptrdiff_t>(wy) * pitch_);
    const std::uint32_t* from = image.Pixels.data() + static_cast<std::size_t>(wy - top) * image.Width - left;
    for (int wx = x0; wx < x1; ++wx) {
      const std::uint32_t s = from[wx];
      const std::uint32_t alpha = s >> 24;
      if (alpha == 0) continue;
      if (alpha == 255) {
        row[wx] = s;
        continue;
      }
      // Premultiplied "over": d = s + d * (1 - alpha), two channels at a time.
      const std::uint32_t d = row[wx];
      const std::uint32_t keep = 255 - alpha;
      std::uint32_t rb = (d & 0x00FF00FFu) * keep;
      std::uint32_t g = (d & 0x0000FF00u) * keep;
      rb = ((rb + 0x00800080u + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
      g = ((g + 0x00008000u + ((g >> 8) & 0x0000FF00u)) >> 8) & 0x0000FF00u;
      row[wx] = 0xFF000000u | ((s & 0x00FFFFFFu) + rb + g);
    }
  }
}

}  // namespace vuzla
