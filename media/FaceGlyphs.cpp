#include "media/FaceGlyphs.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace vuzla {
namespace {

int PixelsAt(double length, double scale) { return std::max(1, static_cast<int>(std::lround(length * scale))); }

// SDL_ttf's font library, started once for the whole run.
bool FontLibraryStarted() {
  static const bool started = TTF_WasInit() > 0 || TTF_Init() == 0;
  return started;
}

struct FontCloser {
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;

struct SurfaceFreer {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFreer>;

// The face at pixelSize pixels to the em, fractions of a pixel included: one point at
// 72 x pixelSize dots an inch.
FontPtr OpenAt(const std::vector<unsigned char>& bytes, double pixelSize, int outline) {
  if (bytes.empty() || !FontLibraryStarted()) return nullptr;
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!source) return nullptr;
  const auto dpi = static_cast<unsigned>(std::lround(pixelSize * 72));
  FontPtr font(TTF_OpenFontDPIRW(source, 1, 1, dpi, dpi));
  if (!font) return nullptr;
  TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
  TTF_SetFontOutline(font.get(), outline);
  return font;
}

// A glyph's coverage, 0 to 255, row after row.
struct Coverage {
  int Width = 0;
  int Height = 0;
  std::vector<int> Alpha;
  int& At(int x, int y) { return Alpha[static_cast<std::size_t>(y) * Width + x]; }
  int At(int x, int y) const { return Alpha[static_cast<std::size_t>(y) * Width + x]; }
};

std::optional<Coverage> Render(TTF_Font* font, char32_t character) {
  SurfacePtr surface(TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(character), SDL_Color{255, 255, 255, 255}));
  if (!surface) return std::nullopt;
  SurfacePtr argb(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb || SDL_LockSurface(argb.get()) != 0) return std::nullopt;
  Coverage coverage{argb->w, argb->h, std::vector<int>(static_cast<std::size_t>(argb->w) * argb->h)};
  for (int y = 0; y < argb->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x) coverage.At(x, y) = static_cast<int>(row[x] >> 24);
  }
  SDL_UnlockSurface(argb.get());
  return coverage;
}

// The smallest box holding every covered pixel: left, top, right, bottom (excluded).
struct Box {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  double CentreX() const { return (Left + Right) / 2.0; }
  double CentreY() const { return (Top + Bottom) / 2.0; }
};

std::optional<Box> InkBox(const Coverage& coverage) {
  Box box{coverage.Width, coverage.Height, -1, -1};
  for (int y = 0; y < coverage.Height; ++y)
    for (int x = 0; x < coverage.Width; ++x)
      if (coverage.At(x, y) > 0) {
        box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1), std::max(box.Bottom, y + 1)};
      }
  if (box.Right < 0) return std::nullopt;
  return box;
}

// The coverage narrowed to `factor` of its width, each new column the mean of the old
// columns (and parts of columns) it covers.
Coverage Narrowed(const Coverage& wide, double factor) {
  Coverage narrow{std::max(1, static_cast<int>(std::ceil(wide.Width * factor))), wide.Height, {}};
  narrow.Alpha.assign(static_cast<std::size_t>(narrow.Width) * narrow.Height, 0);
  for (int x = 0; x < narrow.Width; ++x) {
    const double from = x / factor;
    const double to = std::min<double>((x + 1) / factor, wide.Width);
    for (int y = 0; y < wide.Height; ++y) {
      double sum = 0;
      for (int sx = static_cast<int>(from); sx < wide.Width && sx < to; ++sx) {
        const double part = std::min<double>(sx + 1, to) - std::max<double>(sx, from);
        sum += part * wide.At(sx, y);
      }
      narrow.At(x, y) = std::clamp(static_cast<int>(std::lround(sum * factor)), 0, 255);
    }
  }
  return narrow;
}

std::uint32_t Premultiplied(int alpha, int red, int green, int blue) {
  const auto times = [alpha](int channel) { return static_cast<std::uint32_t>((channel * alpha + 127) / 255); };
  return static_cast<std::uint32_t>(alpha) << 24 | times(red) << 16 | times(green) << 8 | times(blue);
}

}  // namespace

struct FaceGlyphs::Face {
  FontPtr Plain;
  FontPtr Rim;  // the same face outlined, when the sheet has a rim
  bool Has(char32_t character) const { return TTF_GlyphIsProvided32(Plain.get(), static_cast<Uint32>(character)) != 0; }
};

FaceGlyphs::FaceGlyphs(const FontSheetStyle& style, const std::vector<unsigned char>& face,
                       const std::vector<unsigned char>& letters, double scale)
    : style_(style),
      scale_(scale),
      cellWidth_(PixelsAt(GlyphCellWidth, scale)),
      cellHeight_(PixelsAt(GlyphCellHeight, scale)) {
  // The rim about one pixel of the sheet wide.
  const int rim = std::max(1, static_cast<int>(std::lround(scale)));
  const auto open = [&](const std::vector<unsigned char>& bytes, double pixelSize) -> std::unique_ptr<Face> {
    auto made = std::make_unique<Face>();
    made->Plain = OpenAt(bytes, pixelSize * scale, 0);
    if (!made->Plain) return nullptr;
    if (style.Outline) {
      made->Rim = OpenAt(bytes, pixelSize * scale, rim);
      if (!made->Rim) return nullptr;
    }
    return made;
  };
  own_ = open(face, style.PixelSize);
  // The letters face's capitals and small letters as tall as the sheet's face's: the
  // heights of H and x, measured large enough for the ratio to be exact to a percent.
  const auto height = [&](const std::vector<unsigned char>& bytes, char32_t letter) {
    const FontPtr font = OpenAt(bytes, style.PixelSize * 10, 0);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (!font || !TTF_GlyphIsProvided32(font.get(), letter) ||
        TTF_GlyphMetrics32(font.get(), letter, &minX, &maxX, &minY, &maxY, &advance) != 0)
      return 0;
    return maxY;
  };
  letters_ = open(letters, LettersPixelSize(style.PixelSize, height(face, 'x'), height(letters, 'x')));
  capitals_ = open(letters, LettersPixelSize(style.PixelSize, height(face, 'H'), height(letters, 'H')));
}

FaceGlyphs::~FaceGlyphs() = default;

bool FaceGlyphs::Open() const { return own_ != nullptr; }

std::optional<ArgbImage> FaceGlyphs::Glyph(char32_t character) {
  ArgbImage cell{cellWidth_, cellHeight_, std::vector<std::uint32_t>(static_cast<std::size_t>(cellWidth_) * cellHeight_, 0)};
  if (!own_) return std::nullopt;
  const bool ascii = character >= 32 && character <= 126;
  const Face* from = own_->Has(character) ? own_.get() : nullptr;
  const Face* letters = IsCapital(character) ? capitals_.get() : letters_.get();
  if (!from && !ascii && letters && letters->Has(character)) from = letters;
  if (!from) {
    if (ascii) return cell;  // the sheet leaves it empty too
    return std::nullopt;
  }
  std::optional<Coverage> ink = Render(from->Plain.get(), character);
  if (!ink) return std::nullopt;
  std::optional<Box> box = InkBox(*ink);
  if (!box) return cell;  // the space

  // Where the baseline lies in the rendered glyph: at the face's ascent, lower when the
  // glyph rises above it.
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (TTF_GlyphMetrics32(from->Plain.get(), static_cast<Uint32>(character), &minX, &maxX, &minY, &maxY, &advance) != 0)
    return std::nullopt;
  const int baseline = std::max(TTF_FontAscent(from->Plain.get()), maxY);

  std::optional<Coverage> rim;
  if (from->Rim) {
    rim = Render(from->Rim.get(), character);
    if (!rim) return std::nullopt;
  }
  // Narrowed when too wide for its columns, as the sheet narrows it.
  const int inkColumns = GlyphInkWidth - (style_.Outline ? 2 : 0);
  const int width = box->Right - box->Left;
  if (width > inkColumns * scale_) {
    const double factor = (inkColumns - 0.25) * scale_ / width;
    ink = Narrowed(*ink, factor);
    if (rim) rim = Narrowed(*rim, factor);
    box = InkBox(*ink);
    if (!box) return cell;
  }

  // The ink's centre on the ink columns' centre, the baseline on the sheet's.
  const double centre = (GlyphInkLeft + GlyphInkWidth / 2.0) * scale_;
  const int dx = static_cast<int>(std::lround(centre - box->CentreX()));
  const int dy = static_cast<int>(std::lround(style_.Baseline * scale_ - baseline));
  // The rim round the ink: centred on the same point.
  int rimDx = 0, rimDy = 0;
  if (rim) {
    const std::optional<Box> rimBox = InkBox(*rim);
    if (!rimBox) return std::nullopt;
    rimDx = dx + static_cast<int>(std::lround(box->CentreX() - rimBox->CentreX()));
    rimDy = dy + static_cast<int>(std::lround(box->CentreY() - rimBox->CentreY()));
  }

  const SheetColour inkColour = style_.Ink;
  const SheetColour rimColour = style_.Outline.value_or(SheetColour{});
  for (int y = 0; y < cellHeight_; ++y) {
    for (int x = 0; x < cellWidth_; ++x) {
      const int ix = x - dx, iy = y - dy;
      const int a = ix >= 0 && iy >= 0 && ix < ink->Width && iy < ink->Height ? ink->At(ix, iy) : 0;
      int r = 0;
      if (rim) {
        const int rx = x - rimDx, ry = y - rimDy;
        r = rx >= 0 && ry >= 0 && rx < rim->Width && ry < rim->Height ? rim->At(rx, ry) : 0;
      }
      if (a == 0 && r == 0) continue;
      // The ink over its rim, both premultiplied.
      const int under = r * (255 - a) / 255;
      const int alpha = a + under;
      const auto channel = [&](int inkValue, int rimValue) {
        return alpha == 0 ? 0 : (inkValue * a + rimValue * under) / alpha;
      };
      cell.Pixels[static_cast<std::size_t>(y) * cellWidth_ + x] =
          Premultiplied(alpha, channel(inkColour.Red, rimColour.Red), channel(inkColour.Green, rimColour.Green),
                        channel(inkColour.Blue, rimColour.Blue));
    }
  }
  return cell;
}

}  // namespace vuzla
