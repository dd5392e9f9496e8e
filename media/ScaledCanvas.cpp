/*
 * Turns 16-bit pictures into premultiplied 32-bit images and draws those onto a 32-bit
 * framebuffer. Each drawn image is first cut into per-row spans, cached in the image itself, so
 * that drawing passes over transparent pixels, copies long opaque runs and blends the rest. Attach
 * has to come before any drawing: it takes the framebuffer, derives the scale and the picture's
 * place from its size, and resets the clip that later drawing is cut to. The framebuffer stays the
 * caller's memory and is written in place.
 */
#include "media/ScaledCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "media/WindowScale.h"

namespace vuzla {
namespace {

// A 5-6-5 pixel as opaque premultiplied channels 0..255, or transparent for the key
// when the picture has one.
struct Channels {
  float a, r, g, b;
};
Channels ChannelsOf(std::uint16_t pixel, bool hasKey, std::uint16_t key) {
  if (hasKey && pixel == key) return {0, 0, 0, 0};
  const int r = pixel >> 11;
  const int g = (pixel >> 5) & 0x3F;
  const int b = pixel & 0x1F;
  // The top bits are repeated below, so that both ends of the range are met: a 5-bit 31 gives 248
  // | 7 = 255, a 6-bit 63 gives 252 | 3 = 255, and 0 stays 0.
  return {255.0f, static_cast<float>(r << 3 | r >> 2), static_cast<float>(g << 2 | g >> 4),
          static_cast<float>(b << 3 | b >> 2)};
}

std::uint32_t Pack(float a, float r, float g, float b) {
  // Adding a half makes the cut to an integer round to the nearest; the clamp brings 255.5 back to
  // 255, so no channel spills into the next byte.
  const auto byte = [](float v) { return static_cast<std::uint32_t>(std::clamp(v + 0.5f, 0.0f, 255.0f)); };
  return byte(a) << 24 | byte(r) << 16 | byte(g) << 8 | byte(b);
}

}  // namespace

ArgbImage ScalePicture(const Surface& picture, const Rect& part, int width, int height, bool keyed) {
  ArgbImage image{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
  const int partWidth = part.right - part.left;
  const int partHeight = part.bottom - part.top;
  // An empty part gives a wholly transparent image of the size asked for. Going on would give the
  // clamps below an upper bound under their lower one.
  if (partWidth <= 0 || partHeight <= 0) return image;
  const std::optional<std::uint16_t> colourKey = keyed ? picture.ColorKey() : std::nullopt;
  const bool hasKey = colourKey.has_value();
  const std::uint16_t key = colourKey.value_or(0);
  const double stepX = static_cast<double>(partWidth) / width;
  const double stepY = static_cast<double>(partHeight) / height;
  // Bilinear between the four source pixels around each pixel's centre, in premultiplied
  // channels, so that transparent key pixels only fade an edge out.
  for (int y = 0; y < height; ++y) {
    // Pixel centres are matched, not corners. Two source rows scaled to four have a step of 0.5:
    // row 1 samples at 1.5 * 0.5 - 0.5 = 0.25, and row 0 would land at -0.25 and is held at 0.
    const double v = std::clamp((y + 0.5) * stepY - 0.5, 0.0, partHeight - 1.0);
    const int y0 = static_cast<int>(v);
    // At the last row the lower neighbour is the row itself, so nothing outside the part is read
    // or mixed in.
    const int y1 = std::min(y0 + 1, partHeight - 1);
    const float fy = static_cast<float>(v - y0);
    for (int x = 0; x < width; ++x) {
      const double u = std::clamp((x + 0.5) * stepX - 0.5, 0.0, partWidth - 1.0);
      const int x0 = static_cast<int>(u);
      const int x1 = std::min(x0 + 1, partWidth - 1);
      const float fx = static_cast<float>(u - x0);
      const auto at = [&](int px, int py) {
        return ChannelsOf(picture.At(part.left + px, part.top + py), hasKey, key);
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

// Each value is rounded on its own, so a position plus a Length can miss the next position by a
// pixel: at scale 1.5, 1 goes to 2 and a length of 1 is 2, but 2 goes to 3, not 4.
int ScaledCanvas::WindowX(double x) const { return place_.left + static_cast<int>(std::lround(x * scale_)); }
int ScaledCanvas::WindowY(double y) const { return place_.top + static_cast<int>(std::lround(y * scale_)); }
int ScaledCanvas::Length(double length) const { return static_cast<int>(std::lround(length * scale_)); }

// Replaces the former clip rather than narrowing it. A rectangle outside the framebuffer leaves an
// empty or reversed clip, for which the drawing methods write nothing.
void ScaledCanvas::SetClip(const Rect& windowRect) {
  clip_ = {std::max(windowRect.left, 0), std::max(windowRect.top, 0), std::min(windowRect.right, width_),
           std::min(windowRect.bottom, height_)};
}

void ScaledCanvas::FillBars() {
  const auto fill = [](std::uint32_t* row, int from, int to) {
    if (to > from) std::fill(row + from, row + to, 0xFF000000u);
  };
  for (int y = clip_.top; y < clip_.bottom; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(pixels_) +
                                                 static_cast<std::ptrdiff_t>(y) * pitch_);
    if (y < place_.top || y >= place_.bottom) {
      fill(row, clip_.left, clip_.right);
      continue;
    }
    // In rows that cross the picture only the two ends are filled; where the clip does not reach a
    // bar, the range comes out reversed and is ignored.
    fill(row, clip_.left, std::min(clip_.right, place_.left));
    fill(row, std::max(clip_.left, place_.right), clip_.right);
  }
}

ArgbSpans SpansOf(const ArgbImage& image) {
  // Below this length an opaque run is cheaper blended along with its neighbours than
  // copied on its own.
  constexpr int ShortestCopy = 16;
  ArgbSpans made;
  made.MadeFrom = image.Pixels.data();
  made.RowStart.reserve(static_cast<std::size_t>(image.Height) + 1);
  for (int y = 0; y < image.Height; ++y) {
    // Noted before the row's spans are added, so a row without any gets an empty range.
    made.RowStart.push_back(static_cast<std::uint32_t>(made.Spans.size()));
    const std::uint32_t* row = image.Pixels.data() + static_cast<std::size_t>(y) * image.Width;
    const auto add = [&made](int left, int right, bool opaque) {
      if (right <= left) return;
      ArgbSpans::Span* last = made.Spans.size() > made.RowStart.back() ? &made.Spans.back() : nullptr;
      if (last != nullptr && !opaque && !last->Opaque && last->Right == left) {
        last->Right = static_cast<std::uint16_t>(right);
        return;
      }
      made.Spans.push_back({static_cast<std::uint16_t>(left), static_cast<std::uint16_t>(right), opaque});
    };
    int x = 0;
    while (x < image.Width) {
      if ((row[x] >> 24) == 0) {
        ++x;
        continue;
      }
      // A run without transparent pixels, its long opaque stretches copied.
      int end = x;
      while (end < image.Width && (row[end] >> 24) != 0) ++end;
      // Pixels from blendFrom on are not yet in a span. From x = 10, 3 partly transparent pixels,
      // 20 opaque and 2 partly transparent give [10, 13) blended, [13, 33) copied and [33, 35)
      // blended; with only 5 opaque pixels it is one blended span, [10, 20).
      int blendFrom = x;
      for (int at = x; at < end;) {
        if ((row[at] >> 24) != 255) {
          ++at;
          continue;
        }
        int opaqueEnd = at;
        while (opaqueEnd < end && (row[opaqueEnd] >> 24) == 255) ++opaqueEnd;
        if (opaqueEnd - at >= ShortestCopy) {
          add(blendFrom, at, false);
          add(at, opaqueEnd, true);
          blendFrom = opaqueEnd;
        }
        at = opaqueEnd;
      }
      add(blendFrom, end, false);
      x = end;
    }
  }
  // The closing entry lets the last row find its end at RowStart[y + 1] like the others.
  made.RowStart.push_back(static_cast<std::uint32_t>(made.Spans.size()));
  return made;
}

void MakeSpans(const ArgbImage& image) {
  // A copied image has pixels at another address, so its spans are made anew. Pixels changed in
  // place are not noticed. This writes to a const image, so two threads must not make the spans of
  // the same one at once.
  const bool made = image.Spans.MadeFrom == image.Pixels.data() &&
                    image.Spans.RowStart.size() == static_cast<std::size_t>(image.Height) + 1;
  if (!made) image.Spans = SpansOf(image);
}

namespace {

using EightPixels = std::uint32_t __attribute__((vector_size(32)));

// Premultiplied "over", two channels at a time: d * (1 - alpha) rounded as d * keep / 255.
// Taken by reference and inlined, so that each processor's variant of BlendRow keeps it
// in its own registers.
template <typename Pixels>
[[gnu::always_inline]] inline void Over(const Pixels& s, Pixels& d) {
  const Pixels keep = 255 - (s >> 24);
  // Red and blue share a word, 16 bits each: the largest product, 255 * 255 = 65025, plus the
  // rounding terms is 65407, so neither carries into the other. For 200 * 128 it is (25600 + 128 +
  // 100) >> 8 = 100.
  Pixels rb = (d & 0x00FF00FFu) * keep;
  Pixels g = (d & 0x0000FF00u) * keep;
  rb = ((rb + 0x00800080u + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  g = ((g + 0x00008000u + ((g >> 8) & 0x0000FF00u)) >> 8) & 0x0000FF00u;
  // The sums fit their bytes only because the source is premultiplied: no channel exceeds alpha,
  // and what is kept of the target is at most 255 - alpha.
  d = 0xFF000000u | ((s & 0x00FFFFFFu) + rb + g);
}

}  // namespace

// Eight pixels at a time: one vector operation each where the processor has AVX2.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target_clones("avx2", "default")))
#endif
void BlendRow(const std::uint32_t* from, std::uint32_t* to, int count) {
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    // Copied in and out because neither row need be aligned to 32 bytes.
    EightPixels s;
    EightPixels d;
    std::memcpy(&s, from + i, sizeof s);
    std::memcpy(&d, to + i, sizeof d);
    Over(s, d);
    std::memcpy(to + i, &d, sizeof d);
  }
  // The last pixels, up to seven, go through the same arithmetic, so where a span is cut does not
  // change its colours.
  for (; i < count; ++i) Over(from[i], to[i]);
}

void ScaledCanvas::Draw(const ArgbImage& image, double x, double y) {
  // Inside the picture's place, as the back buffer clips to its 800 x 600.
  DrawWithin(image, WindowX(x), WindowY(y), place_);
}

void ScaledCanvas::Cover(const ArgbImage& image) { DrawWithin(image, 0, 0, {0, 0, width_, height_}); }

void ScaledCanvas::DrawWithin(const ArgbImage& image, int left, int top, const Rect& within) {
  const int x0 = std::max({left, clip_.left, within.left});
  const int x1 = std::min({left + image.Width, clip_.right, within.right});
  const int y0 = std::max({top, clip_.top, within.top});
  const int y1 = std::min({top + image.Height, clip_.bottom, within.bottom});
  // Tested before the spans are made, so an image wholly outside costs next to nothing.
  if (x1 <= x0 || y1 <= y0) return;
  MakeSpans(image);
  const ArgbSpans& spans = image.Spans;
  for (int wy = y0; wy < y1; ++wy) {
    auto* row = reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(pixels_) +
                                                 static_cast<std::ptrdiff_t>(wy) * pitch_);
    // Shifted by left, so that one window column indexes both the image row and the framebuffer
    // row.
    const std::uint32_t* from = image.Pixels.data() + static_cast<std::size_t>(wy - top) * image.Width - left;
    const std::uint32_t first = spans.RowStart[static_cast<std::size_t>(wy - top)];
    const std::uint32_t last = spans.RowStart[static_cast<std::size_t>(wy - top) + 1];
    for (std::uint32_t at = first; at < last; ++at) {
      const ArgbSpans::Span& span = spans.Spans[at];
      // Spans count from the image's left edge and are cut here to the visible columns: with left
      // = 100 and x1 = 110, [5, 20) becomes [105, 110).
      const int from0 = std::max(left + span.Left, x0);
      const int to0 = std::min(left + span.Right, x1);
      if (to0 <= from0) continue;
      if (span.Opaque) {
        std::memcpy(row + from0, from + from0, static_cast<std::size_t>(to0 - from0) * sizeof *row);
      } else {
        BlendRow(from + from0, row + from0, to0 - from0);
      }
    }
  }
}

}  // namespace vuzla
