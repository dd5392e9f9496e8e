/*
 * Scales the fixed-size picture into a window of any size and limits the work to what changed
 * between two frames. ChangedRect and ChangedParts compare frames in picture coordinates, and
 * JoinWhereCheaper merges rectangles where one larger copy costs less than two.
 * WindowScaler::Write takes such a rectangle, has Measure refresh the maps from window to picture
 * pixels when the size differs, and returns the window area it wrote.
 */
#include "media/WindowScale.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "media/Baize.h"
#include "media/PixelConversion.h"

namespace vuzla {

Rect PictureRectInWindow(int width, int height) {
  // Whole pixels: the scale of the narrower side, the rest split between the bars.
  int pictureWidth = width;
  int pictureHeight = height;
  // Cross-multiplying compares the two shapes without rounding. For 1920 x 1080 and an 800 x 600
  // picture, 1152000 > 864000, so the height decides: the picture is 1440 wide and starts at 240.
  if (static_cast<long>(width) * BackBufferHeight > static_cast<long>(height) * BackBufferWidth) {
    pictureWidth = static_cast<int>(static_cast<long>(height) * BackBufferWidth / BackBufferHeight);
  } else {
    pictureHeight = static_cast<int>(static_cast<long>(width) * BackBufferHeight / BackBufferWidth);
  }
  const int left = (width - pictureWidth) / 2;
  const int top = (height - pictureHeight) / 2;
  return {left, top, left + pictureWidth, top + pictureHeight};
}

// Both surfaces must have the same size: before is read with the width and height of now.
std::optional<Rect> ChangedRect(const Surface& now, const Surface& before) {
  const int width = now.Width();
  // Starts inside out, so the first difference sets every side, and equal frames still have right
  // <= left at the end.
  Rect changed{width, now.Height(), 0, 0};
  for (int y = 0; y < now.Height(); ++y) {
    const std::uint16_t* a = now.Row(y);
    const std::uint16_t* b = before.Row(y);
    // Past this test the row holds a difference, which is what stops the two scans below without a
    // bounds check.
    if (std::memcmp(a, b, static_cast<std::size_t>(width) * sizeof *a) == 0) continue;
    int first = 0;
    while (a[first] == b[first]) ++first;
    int last = width - 1;
    while (a[last] == b[last]) --last;
    changed.left = std::min(changed.left, first);
    changed.right = std::max(changed.right, last + 1);
    changed.top = std::min(changed.top, y);
    changed.bottom = y + 1;
  }
  if (changed.right <= changed.left) return std::nullopt;
  return changed;
}

std::vector<Rect> ChangedParts(const Surface& now, const Surface& before) {
  const int width = now.Width();
  // Rounded up, so a narrower last tile covers the rest of the width.
  const int tiles = (width + ChangeTile - 1) / ChangeTile;
  std::vector<Rect> parts;
  std::vector<Rect> row(static_cast<std::size_t>(tiles));
  for (int tileTop = 0; tileTop < now.Height(); tileTop += ChangeTile) {
    std::fill(row.begin(), row.end(), Rect{width, now.Height(), 0, 0});
    bool any = false;
    for (int y = tileTop; y < std::min(tileTop + ChangeTile, now.Height()); ++y) {
      const std::uint16_t* a = now.Row(y);
      const std::uint16_t* b = before.Row(y);
      if (std::memcmp(a, b, static_cast<std::size_t>(width) * sizeof *a) == 0) continue;
      for (int tile = 0; tile < tiles; ++tile) {
        const int left = tile * ChangeTile;
        const int right = std::min(left + ChangeTile, width);
        // As in ChangedRect, a known difference within the tile keeps both scans inside it.
        if (std::memcmp(a + left, b + left, static_cast<std::size_t>(right - left) * sizeof *a) == 0) continue;
        int first = left;
        while (a[first] == b[first]) ++first;
        int last = right - 1;
        while (a[last] == b[last]) --last;
        Rect& part = row[static_cast<std::size_t>(tile)];
        part = {std::min(part.left, first), std::min(part.top, y), std::max(part.right, last + 1), y + 1};
        any = true;
      }
    }
    if (!any) continue;
    // Tiles without a change are still inside out and are left out.
    for (const Rect& part : row)
      if (part.right > part.left) parts.push_back(part);
  }
  return parts;
}

namespace {

Rect Around(const Rect& a, const Rect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

long Area(const Rect& r) { return static_cast<long>(r.right - r.left) * (r.bottom - r.top); }

}  // namespace

std::vector<Rect> JoinWhereCheaper(std::vector<Rect> rects, long overhead) {
  const auto cheaperJoined = [overhead](const Rect& a, const Rect& b) {
    // Joining saves one overhead and pays for the extra area. With overhead 100, two 10 x 10
    // squares 5 apart cost 250 + 100 = 350 joined against 400 apart and are joined; 15 apart it is
    // 450 against 400 and they stay separate.
    return Area(Around(a, b)) + overhead <= Area(a) + Area(b) + 2 * overhead;
  };
  // First each with the one before it (the tiles beside each other along a row), then
  // every pair, until no two are cheaper joined.
  std::vector<Rect> joined;
  for (const Rect& r : rects) {
    if (!joined.empty() && cheaperJoined(joined.back(), r)) {
      joined.back() = Around(joined.back(), r);
    } else {
      joined.push_back(r);
    }
  }
  // A rectangle that has grown may now suit one it was compared with before, hence another round.
  // Each join removes a rectangle, so this ends.
  for (bool again = true; again;) {
    again = false;
    for (std::size_t i = 0; i < joined.size(); ++i) {
      for (std::size_t j = i + 1; j < joined.size();) {
        if (cheaperJoined(joined[i], joined[j])) {
          joined[i] = Around(joined[i], joined[j]);
          // The next rectangle moves into position j, so j is not advanced.
          joined.erase(joined.begin() + static_cast<std::ptrdiff_t>(j));
          again = true;
        } else {
          ++j;
        }
      }
    }
  }
  return joined;
}

void WindowScaler::Measure(int width, int height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  place_ = PictureRectInWindow(width, height);
  const int w = place_.right - place_.left;
  const int h = place_.bottom - place_.top;
  // The maps never decrease, which the binary search in Write relies on. With 800 picture pixels
  // shown on 1600, window columns 2 and 3 both map to picture column 1.
  sourceX_.resize(static_cast<std::size_t>(std::max(w, 0)));
  sourceY_.resize(static_cast<std::size_t>(std::max(h, 0)));
  // The window pixel's centre, taken back into the picture.
  for (int x = 0; x < w; ++x)
    sourceX_[x] = std::min(BackBufferWidth - 1, static_cast<int>((2L * x + 1) * BackBufferWidth / (2L * w)));
  for (int y = 0; y < h; ++y)
    sourceY_[y] = std::min(BackBufferHeight - 1, static_cast<int>((2L * y + 1) * BackBufferHeight / (2L * h)));
  row_.resize(BackBufferWidth);
}

namespace {

// The picture pixel in which the middle of window pixel `window` lies, along one side:
// the picture's `length` window pixels from `origin` show `picture` pixels. Below 0 and
// past the picture's end too.
int PictureAt(int window, int origin, int length, int picture) {
  const long n = (2L * (window - origin) + 1) * picture;
  const long d = 2L * length;
  // Rounds down also below 0, where plain division would round towards 0 and give picture pixel 0
  // to window pixels outside it. With 800 pixels on 1600, the window pixel just before the origin
  // has n = -800 and d = 3200 and gives -1. The length must not be 0.
  return static_cast<int>(n >= 0 ? n / d : -((-n + d - 1) / d));
}

}  // namespace

template <typename RowAt>
void WindowScaler::WriteClothAround(const RowAt& rowAt, int width, int height) const {
  const int w = place_.right - place_.left;
  const int h = place_.bottom - place_.top;
  if (w <= 0 || h <= 0) return;
  // No row maps to this value, so row 0 is computed and the row above it is not read.
  int lastV = INT_MIN;
  for (int y = 0; y < height; ++y) {
    std::uint32_t* row = rowAt(y);
    const bool beside = y >= place_.top && y < place_.bottom;
    const int v = PictureAt(y, place_.top, h, BackBufferHeight);
    // Equal v means both rows lie beside the picture or both lie clear of it, because v is within
    // the picture's height exactly for the rows beside it. The row above therefore already holds
    // every part copied here.
    if (v == lastV) {  // the row above shows the same picture row
      const std::uint32_t* above = rowAt(y - 1);
      if (beside) {
        std::memcpy(row, above, static_cast<std::size_t>(place_.left) * sizeof *row);
        std::memcpy(row + place_.right, above + place_.right,
                    static_cast<std::size_t>(width - place_.right) * sizeof *row);
      } else {
        std::memcpy(row, above, static_cast<std::size_t>(width) * sizeof *row);
      }
      continue;
    }
    lastV = v;
    int lastU = INT_MIN;
    std::uint32_t cloth = 0;
    for (int x = 0; x < width; ++x) {
      // Jumps over the picture, which Write fills itself; the check after it covers a picture that
      // reaches the window's right edge.
      if (beside && x == place_.left) x = place_.right;
      if (x >= width) break;
      const int u = PictureAt(x, place_.left, w, BackBufferWidth);
      if (u != lastU) {
        cloth = baize::ClothBeyond(u, v);
        lastU = u;
      }
      row[x] = cloth;
    }
  }
}

Rect WindowScaler::Write(const Surface& picture, const Rect& changed, bool whole,
                         std::uint32_t* pixels, int pitch, int width, int height) {
  // Must come first: the cloth and the searches below use the place and maps for this window size.
  Measure(width, height);
  // The pitch is in bytes, so the row is found through a byte pointer.
  const auto rowAt = [&](int y) {
    return reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(pixels) +
                                            static_cast<std::ptrdiff_t>(y) * pitch);
  };
  if (whole) WriteClothAround(rowAt, width, height);
  // The window columns and rows whose source lies in the changed rectangle.
  const Rect source = whole ? Rect{0, 0, BackBufferWidth, BackBufferHeight} : changed;
  // The first window pixel that shows picture pixel value or a later one. At double size, changed
  // columns 10 to 12 (exclusive) become window columns 20 to 24. When shrinking, a changed column
  // may be shown by no window pixel, and the range is then empty.
  const auto firstAtOrAfter = [](const std::vector<int>& map, int value) {
    return static_cast<int>(std::lower_bound(map.begin(), map.end(), value) - map.begin());
  };
  const int x0 = firstAtOrAfter(sourceX_, source.left);
  const int x1 = firstAtOrAfter(sourceX_, source.right);
  const int y0 = firstAtOrAfter(sourceY_, source.top);
  const int y1 = firstAtOrAfter(sourceY_, source.bottom);
  int expandedRow = -1;
  for (int y = y0; y < y1; ++y) {
    std::uint32_t* out = rowAt(place_.top + y) + place_.left;
    const int from = sourceY_[y];
    // Enlarged rows repeat, so the finished row above is copied. Not for y0: the row above it was
    // not written in this call.
    if (y > y0 && from == sourceY_[y - 1]) {
      std::memcpy(out + x0, rowAt(place_.top + y - 1) + place_.left + x0,
                  static_cast<std::size_t>(x1 - x0) * sizeof *out);
      continue;
    }
    if (from != expandedRow) {
      // Only the changed columns are expanded, each at its own index; the columns x0 to x1 map to
      // no others.
      ExpandRgb565ToXrgb8888(picture.Row(from) + source.left, row_.data() + source.left,
                             source.right - source.left);
      expandedRow = from;
    }
    for (int x = x0; x < x1; ++x) out[x] = row_[sourceX_[x]];
  }
  if (whole) return {0, 0, width, height};
  return {place_.left + x0, place_.top + y0, place_.left + x1, place_.top + y1};
}

}  // namespace vuzla
