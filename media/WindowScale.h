#pragma once
// Showing the 800 x 600 picture in a window's own pixels without a graphics card: the
// picture scaled by s = min(W / 800, H / 600), centred, the table's cloth going on around
// it to the window's edges, written straight into the window's 32-bit framebuffer; only
// the part that changed since the last frame is written again.

#include <cstdint>
#include <optional>
#include <vector>

#include "media/Surface.h"

namespace vuzla {

// The back buffer every frame is composed on.
inline constexpr int BackBufferWidth = 800;
inline constexpr int BackBufferHeight = 600;

// Where the picture lies in a window of width x height pixels: scaled to fit, keeping
// its shape, centred.
Rect PictureRectInWindow(int width, int height);

// The smallest rectangle holding every pixel in which the two pictures (of one size)
// differ; nothing when they are the same.
std::optional<Rect> ChangedRect(const Surface& now, const Surface& before);

// The parts in which two pictures (of one size) differ: per changed tile of ChangeTile x
// ChangeTile pixels, the smallest rectangle around the differences in it, tile after tile
// along each row of tiles; nothing when they are the same.
inline constexpr int ChangeTile = 16;
std::vector<Rect> ChangedParts(const Surface& now, const Surface& before);

// The rectangles joined wherever one rectangle around two costs no more than the two
// apart, a rectangle costing its area plus `overhead` (painting and presenting one more
// rectangle, counted in pixels). Every pixel of the rectangles given lies in one of those
// returned.
std::vector<Rect> JoinWhereCheaper(std::vector<Rect> rects, long overhead);

// Writes the picture into a 32-bit framebuffer (blue in the lowest byte, then green,
// red) of width x height pixels, each row `pitch` bytes: the window pixels that show
// the picture's rectangle `changed` (every pixel whose source lies in it), or with
// `whole` the whole window, the cloth around the picture included. Returns the window
// rectangle written.
class WindowScaler {
 public:
  Rect Write(const Surface& picture, const Rect& changed, bool whole, std::uint32_t* pixels,
             int pitch, int width, int height);

 private:
  void Measure(int width, int height);
  // Around the picture's place, the cloth of the table going on to the window's edges,
  // in the picture's own pixels scaled.
  template <typename RowAt>
  void WriteClothAround(const RowAt& rowAt, int width, int height) const;

  int width_ = 0;
  int height_ = 0;
  Rect place_;
  std::vector<int> sourceX_;  // per window column of the picture, its picture column
  std::vector<int> sourceY_;  // per window row of the picture, its picture row
  std::vector<std::uint32_t> row_;
};

}  // namespace vuzla
