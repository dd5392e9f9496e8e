// Surfaces in memory and the clipped rectangle copy that composes every frame.

#include <algorithm>
#include <cstring>

#include "media/Surface.h"

// On x86 the keyed copy works on eight or sixteen pixels at once; elsewhere pixel by pixel.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define VUZLA_KEYED_COPY_SIMD 1
#include <immintrin.h>
#endif

namespace vuzla {

Surface::Surface(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, 0) {}

Surface Surface::Clone() const {
  Surface copy(width_, height_);
  copy.pixels_ = pixels_;
  copy.colorKey_ = colorKey_;
  copy.clipRect_ = clipRect_;
  return copy;
}

void Surface::Fill(std::uint16_t colour) { std::fill(pixels_.begin(), pixels_.end(), colour); }

bool SamePixels(const Surface& a, const Surface& b) {
  return a.width_ == b.width_ && a.height_ == b.height_ && a.pixels_ == b.pixels_;
}

namespace {

// The four cuts at the clip rectangle, in their order, on the caller's rectangle. The
// right and bottom cuts use the uncut position and size.
struct Placement {
  std::int64_t left, top, right, bottom, x, y;
};

Placement ClipToRect(const Rect& sourceRect, int x, int y, const Rect& clip) {
  Placement p{sourceRect.left, sourceRect.top, sourceRect.right, sourceRect.bottom, x, y};
  if (p.x + (p.right - p.left) > clip.right) p.right = p.left + clip.right - p.x;
  if (p.y + (p.bottom - p.top) > clip.bottom) p.bottom = p.top + clip.bottom - p.y;
  if (p.x < clip.left) {
    p.left += clip.left - p.x;
    p.x = clip.left;
  }
  if (p.y < clip.top) {
    p.top += clip.top - p.y;
    p.y = clip.top;
  }
  return p;
}

bool WhollyInside(const Placement& p, const Surface& source, const Surface& destination) {
  const std::int64_t w = p.right - p.left;
  const std::int64_t h = p.bottom - p.top;
  return w > 0 && h > 0 &&                                          //
         p.left >= 0 && p.top >= 0 &&                               //
         p.right <= source.Width() && p.bottom <= source.Height() &&  //
         p.x >= 0 && p.y >= 0 &&                                    //
         p.x + w <= destination.Width() && p.y + h <= destination.Height();
}

using KeyedRowCopy = void (*)(const std::uint16_t* from, std::uint16_t* to, int count,
                              std::uint16_t key);

void CopyRowKeyedScalar(const std::uint16_t* from, std::uint16_t* to, int count, std::uint16_t key) {
  for (int i = 0; i < count; ++i) {
    if (from[i] != key) to[i] = from[i];
  }
}

#if defined(VUZLA_KEYED_COPY_SIMD)
// Each group of pixels: where the source shows the key, the destination stays. Most
// groups inside a picture hold no key at all and are simply stored. A row's last few
// pixels are done as one more whole group overlapping the previous one, which is safe
// because a keyed copy gives the same result when repeated.

inline void CopyEightKeyed(const std::uint16_t* from, std::uint16_t* to, __m128i keys) {
  const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
  const __m128i keyed = _mm_cmpeq_epi16(src, keys);
  __m128i* out = reinterpret_cast<__m128i*>(to);
  if (_mm_movemask_epi8(keyed) == 0) {
    _mm_storeu_si128(out, src);
  } else {
    const __m128i dst = _mm_loadu_si128(out);
    _mm_storeu_si128(out, _mm_or_si128(_mm_and_si128(keyed, dst), _mm_andnot_si128(keyed, src)));
  }
}

void CopyRowKeyedSse2(const std::uint16_t* from, std::uint16_t* to, int count, std::uint16_t key) {
  if (count < 8) return CopyRowKeyedScalar(from, to, count, key);
  const __m128i keys = _mm_set1_epi16(static_cast<short>(key));
  int i = 0;
  for (; i + 8 <= count; i += 8) CopyEightKeyed(from + i, to + i, keys);
  if (i < count) CopyEightKeyed(from + count - 8, to + count - 8, keys);
}

__attribute__((target("avx2"))) inline void CopySixteenKeyed(const std::uint16_t* from,
                                                             std::uint16_t* to, __m256i keys) {
  const __m256i src = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
  const __m256i keyed = _mm256_cmpeq_epi16(src, keys);
  __m256i* out = reinterpret_cast<__m256i*>(to);
  if (_mm256_testz_si256(keyed, keyed)) {
    _mm256_storeu_si256(out, src);
  } else {
    _mm256_storeu_si256(out, _mm256_blendv_epi8(src, _mm256_loadu_si256(out), keyed));
  }
}

__attribute__((target("avx2"))) void CopyRowKeyedAvx2(const std::uint16_t* from, std::uint16_t* to,
                                                      int count, std::uint16_t key) {
  if (count < 16) return CopyRowKeyedSse2(from, to, count, key);
  const __m256i keys = _mm256_set1_epi16(static_cast<short>(key));
  int i = 0;
  for (; i + 16 <= count; i += 16) CopySixteenKeyed(from + i, to + i, keys);
  if (i < count) CopySixteenKeyed(from + count - 16, to + count - 16, keys);
}
#endif

// The widest keyed copy this processor runs.
KeyedRowCopy ChooseKeyedRowCopy() {
#if defined(VUZLA_KEYED_COPY_SIMD)
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") ? CopyRowKeyedAvx2 : CopyRowKeyedSse2;
#else
  return CopyRowKeyedScalar;
#endif
}

}  // namespace

void DrawSurface(const Surface& source, Surface& destination, const Rect& sourceRect, int x,
                 int y, bool useColorKey) {
  // A picture is never drawn onto itself; the row copies below assume two surfaces.
  if (&source == &destination) return;
  Placement p = ClipToRect(sourceRect, x, y, destination.ClipRect());
  if (p.left == 0 && p.top == 0 && p.right == 0 && p.bottom == 0) {
    p.right = source.Width();
    p.bottom = source.Height();
  }
  if (!WhollyInside(p, source, destination)) return;

  const int width = static_cast<int>(p.right - p.left);
  const int rows = static_cast<int>(p.bottom - p.top);
  const int srcX = static_cast<int>(p.left);
  const int srcY = static_cast<int>(p.top);
  const int dstX = static_cast<int>(p.x);
  const int dstY = static_cast<int>(p.y);
  const auto& key = source.ColorKey();
  static const KeyedRowCopy copyRowKeyed = ChooseKeyedRowCopy();
  for (int row = 0; row < rows; ++row) {
    const std::uint16_t* from = source.Row(srcY + row) + srcX;
    std::uint16_t* to = destination.Row(dstY + row) + dstX;
    if (useColorKey && key) {
      copyRowKeyed(from, to, width, *key);
    } else {
      std::memcpy(to, from, static_cast<std::size_t>(width) * sizeof(std::uint16_t));
    }
  }
}

void SetSurfaceTransColor(Surface& surface, int mode) {
  switch (mode) {
    case 1:
      surface.SetColorKey(0);
      break;
    case 2:
      surface.SetColorKey(MagentaKey);
      break;
    default:
      break;
  }
}

}  // namespace vuzla
