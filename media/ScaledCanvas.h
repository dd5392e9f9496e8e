#pragma once
// Drawing at the window's own pixel size: pictures in premultiplied ARGB (alpha in the
// top byte) blended onto a 32-bit window framebuffer in which the 800 x 600 picture's
// place is scaled by s = min(W / 800, H / 600) and centred; around it only the baize
// (Cover) reaches the window's edges. Positions are given in the picture's 800 x 600
// coordinates; every drawing stays inside the clip.

#include <cstdint>
#include <vector>

#include "media/Surface.h"

namespace vuzla {

// Where a picture's rows are opaque, partly transparent or transparent: per row, the
// spans that are not transparent, in order, each one to be copied (opaque) or blended.
// Made once per picture, the first time it is drawn.
struct ArgbSpans {
  struct Span {
    std::uint16_t Left;
    std::uint16_t Right;  // excluded
    bool Opaque;
  };
  std::vector<Span> Spans;
  std::vector<std::uint32_t> RowStart;  // row y's spans: [RowStart[y], RowStart[y + 1])
  const std::uint32_t* MadeFrom = nullptr;  // the pixels they were made from
};

struct ArgbImage {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Pixels;  // premultiplied, row after row; kept as they are once drawn
  std::uint32_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
  mutable ArgbSpans Spans{};  // made by the first drawing
};

// The spans of an image's rows. Opaque runs shorter than a few pixels are blended with
// the partly transparent pixels around them, which gives the same pixels.
ArgbSpans SpansOf(const ArgbImage& image);
// The image's spans made now, unless they are: where the image is made on a thread of
// its own, so that its first drawing need not.
void MakeSpans(const ArgbImage& image);

// The premultiplied "over" of `count` pixels: to = from + to * (1 - alpha of from),
// every result opaque. The pixels of `from` must not be transparent (alpha 0): those are
// skipped, not blended.
void BlendRow(const std::uint32_t* from, std::uint32_t* to, int count);

// The part of an RGB565 picture scaled smoothly to width x height pixels; with keyed,
// its key colour is transparent, so that it never shows nor tints an edge.
ArgbImage ScalePicture(const Surface& picture, const Rect& part, int width, int height, bool keyed);

class ScaledCanvas {
 public:
  // The framebuffer drawn on: width x height pixels, each row `pitch` bytes. The clip
  // starts as the whole framebuffer.
  void Attach(std::uint32_t* pixels, int pitch, int width, int height);
  double Scale() const { return scale_; }
  const Rect& Place() const { return place_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // The window pixel of a picture coordinate.
  int WindowX(double x) const;
  int WindowY(double y) const;
  // A picture length in window pixels.
  int Length(double length) const;

  void SetClip(const Rect& windowRect);
  // The bars beside the picture's place, black.
  void FillBars();
  // The image with its top-left corner at picture point (x, y), blended over, cut at
  // the edges of the picture's place.
  void Draw(const ArgbImage& image, double x, double y);
  // The image with its top-left corner at the window's, over the whole window (within
  // the clip): the baize, which goes on beyond the picture's place to the window's edges.
  void Cover(const ArgbImage& image);

 private:
  void DrawWithin(const ArgbImage& image, int left, int top, const Rect& within);

  std::uint32_t* pixels_ = nullptr;
  int pitch_ = 0;
  int width_ = 0;
  int height_ = 0;
  double scale_ = 1;
  Rect place_;
  Rect clip_;
};

}  // namespace vuzla
