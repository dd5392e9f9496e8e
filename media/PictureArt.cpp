#include "media/PictureArt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <thread>

#include "media/Baize.h"
#include "media/Surface.h"
#include "media/SvgArt.h"
#include "media/SvgCalls.h"
#include "media/ThreadEnd.h"

namespace vuzla {
namespace {

[[noreturn]] void Fail(GError* error) { svglib::Throw("the picture's vector art cannot be drawn", error); }

svglib::HandlePtr Read(const std::vector<unsigned char>& svg) {
  GError* error = nullptr;
  svglib::HandlePtr handle(svglib::rsvg_handle_new_from_data(svg.data(), svg.size(), &error));
  if (!handle) Fail(error);
  return handle;
}

// Rows [top, bottom) of the part of the whole drawing at width x height pixels, drawn
// straight into the picture's pixels, the part's corner at (left, origin) of the picture.
void RenderBand(RsvgHandle* handle, ArgbImage& picture, int left, int origin, const Rect& part, int width,
                int height, int top, int bottom) {
  svglib::SurfacePtr surface(svglib::cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(picture.Pixels.data() +
                                       static_cast<std::size_t>(origin + top) * picture.Width + left),
      CAIRO_FORMAT_ARGB32, part.right - part.left, bottom - top, picture.Width * 4));
  svglib::CairoPtr cairo(svglib::cairo_create(surface.get()));
  svglib::cairo_translate(cairo.get(), -part.left, -(part.top + top));
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  GError* error = nullptr;
  if (!svglib::rsvg_handle_render_document(handle, cairo.get(), &viewport, &error)) Fail(error);
  svglib::cairo_surface_flush(surface.get());
}

// Rows [0, height) in about equal bands, each on a thread of its own; the first on the
// calling thread. Every band does the same whatever the number of threads.
template <typename Band>
void InBands(int height, std::size_t pixels, Band&& band) {
  constexpr std::size_t PixelsForAThread = 512 * 1024;
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const int bands = static_cast<int>(std::clamp<std::size_t>(pixels / PixelsForAThread, 1, std::min(4u, cores)));
  RunOnThreads(bands, [&](int b) { band(height * b / bands, height * (b + 1) / bands); });
}

}  // namespace

ArgbImage RenderPictureArt(const std::vector<unsigned char>& svg, int artWidth, int artHeight, int width,
                           int height) {
  return RenderPictureArt(svg, artWidth, artHeight, width, height, {0, 0, width, height});
}

ArgbImage RenderPictureArt(const std::vector<unsigned char>& svg, int artWidth, int artHeight, int width,
                           int height, const Rect& part) {
  ArgbImage picture{std::max(part.right - part.left, 0), std::max(part.bottom - part.top, 0), {}};
  picture.Pixels.assign(static_cast<std::size_t>(picture.Width) * picture.Height, 0);
  RenderPictureArtInto(svg, artWidth, artHeight, width, height, part, picture, 0, 0);
  return picture;
}

void RenderPictureArtInto(const std::vector<unsigned char>& svg, int artWidth, int artHeight, int width, int height,
                          const Rect& part, ArgbImage& picture, int left, int top) {
  if (width <= 0 || height <= 0 || part.right <= part.left || part.bottom <= part.top) {
    throw MediaFailure(-1, "a picture of no pixels cannot be drawn");
  }
  {
    const svglib::HandlePtr handle = Read(svg);
    gdouble ownWidth = 0;
    gdouble ownHeight = 0;
    if (!svglib::rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &ownWidth, &ownHeight) ||
        std::lround(ownWidth) != artWidth || std::lround(ownHeight) != artHeight) {
      throw MediaFailure(-1, "the picture's vector art is not of the picture's size");
    }
  }
  const int partWidth = part.right - part.left;
  const int partHeight = part.bottom - part.top;
  if (left < 0 || top < 0 || left + partWidth > picture.Width || top + partHeight > picture.Height) {
    throw MediaFailure(-1, "the picture's vector art is drawn outside the picture");
  }
  // A document is read once per band: librsvg's handle is not to be shared by threads.
  InBands(partHeight, static_cast<std::size_t>(partWidth) * partHeight, [&](int bandTop, int bandBottom) {
    const svglib::HandlePtr handle = Read(svg);
    RenderBand(handle.get(), picture, left, top, part, width, height, bandTop, bandBottom);
  });
}

namespace {

// One of the felt's value noises (baize::Felt) along the rows of the window's picture: for
// each column where its lattice cell begins and how far into it the column lies, smoothed.
struct NoiseColumns {
  NoiseColumns(int width, double scale, double size, int origin) : Size(size) {
    First = static_cast<int>(std::floor(((0.5 - origin) / scale - 0.5) / size));
    for (int x = 0; x < width; ++x) {
      const double t = ((x - origin + 0.5) / scale - 0.5) / size;
      const int cell = static_cast<int>(std::floor(t));
      const double f = t - cell;
      Cell.push_back(cell - First);
      Fade.push_back(f * f * (3 - 2 * f));
    }
    Cells = Cell.empty() ? 0 : Cell.back() + 2;
  }
  // The noise down the lattice's columns at picture row v, ready to be mixed across.
  void Row(double v, std::uint32_t seed, std::vector<double>& values) const {
    const double t = v / Size;
    const int cell = static_cast<int>(std::floor(t));
    const double f = t - cell;
    const double fade = f * f * (3 - 2 * f);
    values.resize(static_cast<std::size_t>(Cells));
    for (int i = 0; i < Cells; ++i) {
      const double above = noise::LatticeValue(First + i, cell, seed);
      const double below = noise::LatticeValue(First + i, cell + 1, seed);
      values[static_cast<std::size_t>(i)] = above + (below - above) * fade;
    }
  }
  double At(const std::vector<double>& values, int x) const {
    const std::size_t i = static_cast<std::size_t>(Cell[static_cast<std::size_t>(x)]);
    return values[i] + (values[i + 1] - values[i]) * Fade[static_cast<std::size_t>(x)];
  }

  double Size;
  int First = 0;
  int Cells = 0;
  std::vector<int> Cell;
  std::vector<double> Fade;
};

}  // namespace

// The felt of baize::Felt, its noises mixed across lattice columns worked out once a row,
// the fibre and the dither drawn from one number per pixel: the table's pixels of a row
// from one generator, those around it from another.
void AddFelt(ArgbImage& baize, double scale) { AddFelt(baize, scale, {0, 0, baize.Width, baize.Height}); }

void AddFelt(ArgbImage& baize, double scale, const Rect& table) {
  const NoiseColumns blotches(baize.Width, scale, baize::BlotchSize, table.left);
  const NoiseColumns weave(baize.Width, scale, baize::WeaveSize, table.left);
  InBands(baize.Height, baize.Pixels.size(), [&](int top, int bottom) {
    std::vector<double> blotchRow;
    std::vector<double> weaveRow;
    for (int y = top; y < bottom; ++y) {
      // Each row's fibres from a generator of its own, the same however the rows are shared.
      const std::uint64_t tableRow = static_cast<std::uint64_t>(static_cast<std::int64_t>(y - table.top)) << 32;
      noise::Random fibres(baize::Seed ^ (tableRow | 0x5eedu));
      noise::Random fibresAround(baize::Seed ^ (tableRow | 0xa20bu));
      const bool onTable = y >= table.top && y < table.bottom;
      const double v = (y - table.top + 0.5) / scale - 0.5;  // the picture pixel this one's middle lies on
      blotches.Row(v, baize::Seed, blotchRow);
      weave.Row(v, baize::Seed + 1, weaveRow);
      std::uint32_t* row = baize.Pixels.data() + static_cast<std::size_t>(y) * baize.Width;
      for (int x = 0; x < baize.Width; ++x) {
        const bool inside = onTable && x >= table.left && x < table.right;
        const std::uint64_t draw = inside ? fibres.Next() : fibresAround.Next();
        constexpr double Unit = 1.0 / (1 << 21);
        const double fibre = 2.0 * static_cast<double>(draw & 0x1FFFFF) * Unit - 1.0;
        const double dither = static_cast<double>((draw >> 21) & 0x1FFFFF) * Unit -
                              static_cast<double>((draw >> 42) & 0x1FFFFF) * Unit + 0.5;
        const double shade = 1 + baize::BlotchDepth * (blotches.At(blotchRow, x) - 0.5) +
                             baize::WeaveDepth * (weave.At(weaveRow, x) - 0.5) + baize::FibreDepth * fibre;
        const std::uint32_t p = row[x];
        const auto channel = [&](int shift) {
          const double value = static_cast<double>((p >> shift) & 0xFF) * shade + dither;
          return static_cast<std::uint32_t>(std::clamp(static_cast<int>(value), 0, 255)) << shift;
        };
        row[x] = 0xFF000000u | channel(16) | channel(8) | channel(0);
      }
    }
  });
}

void LightAround(ArgbImage& baize, double scale, const Rect& table) {
  for (int y = 0; y < baize.Height; ++y) {
    std::uint32_t* row = baize.Pixels.data() + static_cast<std::size_t>(y) * baize.Width;
    const bool besideTable = y >= table.top && y < table.bottom;
    const double v = (y - table.top + 0.5) / scale;
    for (int x = 0; x < baize.Width; ++x) {
      if (besideTable && x == table.left) x = table.right;
      if (x >= baize.Width) break;
      const double shade = baize::LightAt((x - table.left + 0.5) / scale, v);
      const auto channel = [shade](int c) {
        return static_cast<std::uint32_t>(std::clamp(static_cast<int>(std::lround(baize::Base[c] * shade)), 0, 255));
      };
      row[x] = 0xFF000000u | channel(0) << 16 | channel(1) << 8 | channel(2);
    }
  }
}

ArgbImage ClothAround(const ArgbImage& picture, double scale, const Rect& table, int width, int height) {
  ArgbImage whole{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
  for (int y = 0; y < height; ++y) {
    std::uint32_t* row = whole.Pixels.data() + static_cast<std::size_t>(y) * width;
    const int py = y - table.top;
    for (int x = 0; x < width; ++x) {
      const int px = x - table.left;
      if (px >= 0 && py >= 0 && px < picture.Width && py < picture.Height) {
        row[x] = picture.At(px, py);
      } else {
        row[x] = baize::ClothBeyond(static_cast<int>(std::floor((px + 0.5) / scale)),
                                    static_cast<int>(std::floor((py + 0.5) / scale)));
      }
    }
  }
  return whole;
}

}  // namespace vuzla
