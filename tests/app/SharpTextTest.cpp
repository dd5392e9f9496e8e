// The sharp painter's texts, drawn from the sheets' own font files at the sheets' size
// times s (1.8 and 3.6): each character inside its scaled cell and its ink columns, on the
// baseline, in the sheet's ink, the clock with its rim, letters the face lacks from the
// letters face; and the sheets' cells, scaled, wherever a font file is missing or bad.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "app/Loading.h"
#include "app/SharpPainter.h"
#include "media/FaceGlyphs.h"
#include "media/Glyphs.h"
#include "tests/ScratchFolder.h"
#include "tests/app/AppTestSupport.h"

namespace vuzla {
namespace {

constexpr double Scales[] = {1.8, 3.6};

const SheetFaceFiles& ShippedFaces() {
  static const SheetFaceFiles faces = ReadSheetFaces(test::TestResourceRoot());
  return faces;
}

int Alpha(std::uint32_t pixel) { return static_cast<int>(pixel >> 24); }
int Channel(std::uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFF); }

// The smallest box of a glyph's covered pixels, right and bottom excluded.
std::optional<Rect> Covered(const ArgbImage& glyph, int threshold = 1) {
  Rect box{glyph.Width, glyph.Height, -1, -1};
  for (int y = 0; y < glyph.Height; ++y)
    for (int x = 0; x < glyph.Width; ++x)
      if (Alpha(glyph.At(x, y)) >= threshold)
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
  if (box.right < 0) return std::nullopt;
  return box;
}

// Every character of the glyph table.
std::vector<char32_t> TableCharacters() {
  std::vector<char32_t> all;
  for (char32_t c = 33; c <= 126; ++c) all.push_back(c);
  for (char32_t c : ExtraGlyphs) all.push_back(c);
  return all;
}

std::string Utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

class FaceGlyphsTest : public ::testing::TestWithParam<double> {};

// Every glyph of every sheet's face: in a cell of the scaled size, its ink in the scaled
// ink columns (with a pixel of anti-aliasing to spare), and coloured only with the
// sheet's ink, premultiplied, over its rim where the sheet has one.
TEST_P(FaceGlyphsTest, EveryGlyphKeepsToItsInkColumnsInItsColours) {
  const double s = GetParam();
  for (std::size_t sheet = 0; sheet < FontSheetStyles.size(); ++sheet) {
    const FontSheetStyle& style = FontSheetStyles[sheet];
    SCOPED_TRACE(std::string(style.SheetFile));
    FaceGlyphs faces(style, ShippedFaces().Sheets[sheet], ShippedFaces().Letters, s);
    ASSERT_TRUE(faces.Open());
    const int leftmost = static_cast<int>(std::floor(GlyphInkLeft * s)) - 1;
    const int rightmost = static_cast<int>(std::ceil((GlyphInkLeft + GlyphInkWidth) * s)) + 1;
    int drawn = 0;
    for (char32_t c : TableCharacters()) {
      SCOPED_TRACE("U+" + std::to_string(static_cast<unsigned>(c)));
      const std::optional<ArgbImage> glyph = faces.Glyph(c);
      ASSERT_TRUE(glyph) << "a shipped face draws every character of its sheet";
      ASSERT_EQ(glyph->Width, static_cast<int>(std::lround(GlyphCellWidth * s)));
      ASSERT_EQ(glyph->Height, static_cast<int>(std::lround(GlyphCellHeight * s)));
      const std::optional<Rect> box = Covered(*glyph);
      if (!box) continue;
      ++drawn;
      EXPECT_GE(box->left, leftmost);
      EXPECT_LE(box->right, rightmost);
      for (const std::uint32_t p : glyph->Pixels) {
        const int a = Alpha(p);
        if (a == 0) continue;
        const auto near = [&](SheetColour colour) {
          return std::abs(Channel(p, 16) - colour.Red * a / 255) <= 1 &&
                 std::abs(Channel(p, 8) - colour.Green * a / 255) <= 1 &&
                 std::abs(Channel(p, 0) - colour.Blue * a / 255) <= 1;
        };
        if (!style.Outline) {
          ASSERT_TRUE(near(style.Ink)) << std::hex << p;
        } else {
          // Between the rim and the ink, channel by channel.
          for (const auto& [shift, ink, rim] : {std::tuple{16, style.Ink.Red, style.Outline->Red},
                                               std::tuple{8, style.Ink.Green, style.Outline->Green},
                                               std::tuple{0, style.Ink.Blue, style.Outline->Blue}}) {
            const int value = Channel(p, shift);
            ASSERT_GE(value + 1, std::min(ink, rim) * a / 255) << std::hex << p;
            ASSERT_LE(value - 1, std::max(ink, rim) * a / 255) << std::hex << p;
          }
        }
      }
    }
    EXPECT_GT(drawn, 40) << "the face drew its sheet's characters";
  }
}

// The hand's letters stand on the sheet's baseline times s, centred on the ink columns;
// a descender goes below it; a letter too wide for the columns is narrowed into them.
TEST_P(FaceGlyphsTest, LettersStandOnTheBaselineCentredInTheirColumns) {
  const double s = GetParam();
  const FontSheetStyle& hand = FontSheetStyles[HandSheet];
  FaceGlyphs faces(hand, ShippedFaces().Sheets[HandSheet], ShippedFaces().Letters, s);
  const double baseline = hand.Baseline * s;
  const double centre = (GlyphInkLeft + GlyphInkWidth / 2.0) * s;
  for (char32_t c : {U'H', U'x', U'E', U'M', U'W', U'Ж', U'Σ', U'Ш'}) {
    SCOPED_TRACE("U+" + std::to_string(static_cast<unsigned>(c)));
    const std::optional<ArgbImage> glyph = faces.Glyph(c);
    ASSERT_TRUE(glyph);
    const std::optional<Rect> box = Covered(*glyph, 128);
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->bottom, baseline, 1.0 + 0.1 * s);
    EXPECT_NEAR((box->left + box->right) / 2.0, centre, 1.0);
    EXPECT_LE(box->right - box->left, GlyphInkWidth * s + 1);
  }
  const std::optional<ArgbImage> g = faces.Glyph(U'g');
  ASSERT_TRUE(g);
  EXPECT_GT(Covered(*g, 128)->bottom, baseline + 3 * s) << "the descender";
}

// Comic Neue has no Greek: those letters come from the letters face, as tall as the hand's
// own capitals and small letters on the same baseline; without the letters face they are
// not drawn at all (the painter then takes the sheet's cell).
TEST_P(FaceGlyphsTest, GreekLettersComeFromTheLettersFace) {
  const double s = GetParam();
  const FontSheetStyle& hand = FontSheetStyles[HandSheet];
  const std::vector<unsigned char>& comic = ShippedFaces().Sheets[HandSheet];
  const std::vector<unsigned char>& letters = ShippedFaces().Letters;
  FaceGlyphs both(hand, comic, letters, s);
  FaceGlyphs lettersOnly(hand, letters, letters, s);
  FaceGlyphs withoutLetters(hand, comic, {}, s);
  const auto inkOf = [&both](char32_t c) {
    const std::optional<ArgbImage> glyph = both.Glyph(c);
    EXPECT_TRUE(glyph);
    return glyph ? Covered(*glyph, 128) : std::nullopt;
  };
  const std::optional<Rect> capital = inkOf(U'H'), small = inkOf(U'x');
  ASSERT_TRUE(capital && small);
  const struct {
    char32_t Letter;
    bool Capital;
  } borrowed[] = {{U'Σ', true}, {U'Δ', true}, {U'Ж', true}, {U'ω', false}, {U'ж', false}};
  for (const auto& b : borrowed) {
    SCOPED_TRACE("U+" + std::to_string(static_cast<unsigned>(b.Letter)));
    const std::optional<Rect> ink = inkOf(b.Letter);
    ASSERT_TRUE(ink) << "the letter shows";
    const Rect& own = b.Capital ? *capital : *small;
    // Within a tenth of the hand's height (hinting at these sizes moves a bar a pixel or two).
    const int height = own.bottom - own.top;
    EXPECT_NEAR(ink->bottom - ink->top, height, 1.0 + 0.1 * height) << "as tall as the hand's own";
    EXPECT_NEAR(ink->bottom, own.bottom, 1.0 + 0.1 * s) << "on the hand's baseline";
    EXPECT_FALSE(withoutLetters.Glyph(b.Letter));
  }
  // A letter Comic Neue has is its own.
  EXPECT_NE(both.Glyph(U'A')->Pixels, lettersOnly.Glyph(U'A')->Pixels);
}

// The clock's digits: the light ink fully covering their strokes, ringed by the dark rim
// about s pixels wide, so that no stroke pixel touches the bare table.
TEST_P(FaceGlyphsTest, TheClockHasItsRim) {
  const double s = GetParam();
  const FontSheetStyle& digit = FontSheetStyles[DigitSheet];
  FaceGlyphs faces(digit, ShippedFaces().Sheets[DigitSheet], ShippedFaces().Letters, s);
  const SheetColour ink = digit.Ink;
  const SheetColour rim = *digit.Outline;
  const auto is = [](std::uint32_t p, SheetColour c) {
    return Alpha(p) == 255 && Channel(p, 16) == c.Red && Channel(p, 8) == c.Green && Channel(p, 0) == c.Blue;
  };
  for (char32_t c : {U'0', U'1', U'8', U':', U'P', U'M'}) {
    SCOPED_TRACE(static_cast<char>(c));
    const std::optional<ArgbImage> glyph = faces.Glyph(c);
    ASSERT_TRUE(glyph);
    int inkPixels = 0, rimPixels = 0;
    const int reach = std::max(1, static_cast<int>(std::lround(s))) - 1;
    for (int y = 0; y < glyph->Height; ++y) {
      for (int x = 0; x < glyph->Width; ++x) {
        const std::uint32_t p = glyph->At(x, y);
        rimPixels += is(p, rim);
        if (!is(p, ink)) continue;
        ++inkPixels;
        // Around a fully inked pixel, within the rim's width less one, nothing is bare.
        for (int dy = -reach - 1; dy <= reach + 1; ++dy)
          for (int dx = -reach - 1; dx <= reach + 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= glyph->Width || ny >= glyph->Height) continue;
            if (std::abs(dx) > reach && std::abs(dy) > reach) continue;  // the rounded corner
            ASSERT_GT(Alpha(glyph->At(nx, ny)), 0) << "bare at " << nx << ", " << ny << " next to ink";
          }
      }
    }
    EXPECT_GT(inkPixels, 0);
    EXPECT_GT(rimPixels, inkPixels / 8) << "the rim shows";
  }
}

// A missing, empty, damaged or cut font file: the face stays closed or draws nothing it
// cannot, and nothing crashes.
TEST_P(FaceGlyphsTest, ABadFontFileLeavesTheFaceClosed) {
  const double s = GetParam();
  const std::vector<unsigned char>& comic = ShippedFaces().Sheets[HandSheet];
  const std::vector<unsigned char> garbage(4000, 0x5A);
  std::vector<unsigned char> headerOnly(comic.begin(), comic.begin() + 12);
  headerOnly.resize(comic.size(), 0);
  const std::vector<unsigned char>& header = headerOnly;
  for (const std::vector<unsigned char>* bad : {&garbage, &header}) {
    FaceGlyphs faces(FontSheetStyles[HandSheet], *bad, *bad, s);
    if (!faces.Open()) continue;
    for (char32_t c : {U'A', U'Σ'}) (void)faces.Glyph(c);
  }
  EXPECT_FALSE(FaceGlyphs(FontSheetStyles[HandSheet], {}, {}, s).Open());
  EXPECT_FALSE(FaceGlyphs(FontSheetStyles[HandSheet], garbage, garbage, s).Open());
  const std::vector<unsigned char> half(comic.begin(), comic.begin() + static_cast<std::ptrdiff_t>(comic.size() / 2));
  FaceGlyphs cut(FontSheetStyles[HandSheet], half, half, s);
  if (cut.Open())
    for (char32_t c : TableCharacters()) (void)cut.Glyph(c);
}

INSTANTIATE_TEST_SUITE_P(Scales, FaceGlyphsTest, ::testing::ValuesIn(Scales));

// The painter on a window of 1440 x 1080 or 2880 x 2160 (s = 1.8, 3.6, no bars).
class SharpTextTest : public ::testing::TestWithParam<double> {
 protected:
  struct Window {
    explicit Window(double s)
        : width(static_cast<int>(std::lround(800 * s))),
          height(static_cast<int>(std::lround(600 * s))),
          pixels(static_cast<std::size_t>(width) * height, 0) {
      canvas.Attach(pixels.data(), width * 4, width, height);
    }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    int width, height;
    std::vector<std::uint32_t> pixels;
    ScaledCanvas canvas;
  };

  std::unique_ptr<SharpPainter> Painter(SheetFaceFiles faces) {
    return std::make_unique<SharpPainter>(table.media, DeckArtSource{"Royal", art}, CardCache(cache.Path),
                                          std::move(faces));
  }

  // A frame of texts only: the lines on the score page's place (without its pictures) and
  // the clock.
  static FramePicture Texts(const std::vector<std::tuple<int, int, int, std::string>>& lines, std::string clock = {}) {
    FramePicture picture;
    picture.Table.ScorePageShown = true;
    for (PicturePlacement& placement : picture.ScorePictures) placement = {ScorePagePicture::HorzLine1, -500, -500, true};
    for (const auto& [font, x, y, text] : lines) picture.ScoreTexts.Lines[picture.ScoreTexts.Count++] = {font, x, y, text};
    picture.Clock = std::move(clock);
    picture.ClockX = 640;
    picture.ClockY = 560;
    return picture;
  }

  Window Paint(SharpPainter& painter, const FramePicture& picture) {
    Window window(GetParam());
    painter.Prepare(window.canvas.Width(), window.canvas.Height());
    while (!painter.Ready()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    painter.Paint(picture, {-100, -100}, window.canvas);
    return window;
  }

  test::TestTable table{3};
  testing::ScratchFolder cache{"vuzla-card-cache"};
  std::vector<unsigned char> art = ReadDeckArt(test::TestResourceRoot(), "Royal");
};

// Each character alone at its place n of a text: every pixel it changes lies in its
// cell, 17 x s pixels right of the last, within the ink columns; and at both ends of the
// text the same, so neighbours never overlap.
TEST_P(SharpTextTest, EachCharacterInksOnlyItsOwnScaledCell) {
  const double s = GetParam();
  auto painter = Painter(ShippedFaces());
  const Window bare = Paint(*painter, Texts({}));
  for (const auto& [font, x, y, text] :
       {std::tuple{0, 100, 300, std::u32string(U"WMgÇ Σωκρ ЖШ…")}, std::tuple{ClockFont, 640, 560, std::u32string(U"12:48 PM")}}) {
    for (std::size_t place = 0; place < text.size(); ++place) {
      if (text[place] == U' ') continue;
      const std::string alone = std::string(place, ' ') + Utf8(text[place]);
      const Window drawn = font == ClockFont ? Paint(*painter, Texts({}, alone)) : Paint(*painter, Texts({{font, x, y, alone}}));
      const int left = drawn.canvas.WindowX(x + GlyphAdvance * static_cast<double>(place));
      const int top = drawn.canvas.WindowY(y);
      const Rect ink{left + static_cast<int>(std::floor(GlyphInkLeft * s)) - 1, top,
                     left + static_cast<int>(std::ceil((GlyphInkLeft + GlyphInkWidth) * s)) + 1,
                     top + static_cast<int>(std::lround(GlyphCellHeight * s))};
      int changed = 0;
      for (int wy = 0; wy < drawn.height; ++wy)
        for (int wx = 0; wx < drawn.width; ++wx) {
          if (drawn.At(wx, wy) == bare.At(wx, wy)) continue;
          ++changed;
          ASSERT_TRUE(wx >= ink.left && wx < ink.right && wy >= ink.top && wy < ink.bottom)
              << "character " << place << " of a text at " << x << ", " << y << " inks " << wx << ", " << wy;
        }
      EXPECT_GT(changed, 10 * s * s) << "character " << place << " drawn";
    }
  }
}

// Every character of the table in the hand and the clock, over the baize: no pixel of
// the sheets' magenta key anywhere, and the hand's strokes reach its full ink.
TEST_P(SharpTextTest, TheKeyColourNeverShows) {
  auto painter = Painter(ShippedFaces());
  std::vector<std::tuple<int, int, int, std::string>> lines;
  std::string line;
  int row = 0;
  for (char32_t c : TableCharacters()) {
    line += Utf8(c);
    if (CharacterCount(line) == 40) {
      lines.emplace_back(0, 20, 20 + 30 * row++, line);
      line.clear();
    }
  }
  lines.emplace_back(0, 20, 20 + 30 * row, line);
  const Window drawn = Paint(*painter, Texts(lines, "0123456789:APM"));
  bool fullInk = false;
  const SheetColour hand = FontSheetStyles[HandSheet].Ink;
  for (const std::uint32_t p : drawn.pixels) {
    const int r = Channel(p, 16), g = Channel(p, 8), b = Channel(p, 0);
    ASSERT_FALSE(r > 160 && b > 160 && g < 100) << "magenta " << std::hex << p;
    fullInk = fullInk || (r == hand.Red && g == hand.Green && b == hand.Blue);
  }
  EXPECT_TRUE(fullInk);
}

// Without the font files, or with damaged ones, the texts are the sheets' cells scaled,
// exactly as a painter given no faces draws them; with the shipped files they are not.
TEST_P(SharpTextTest, WithoutUsableFontFilesTheSheetsCellsAreDrawn) {
  const FramePicture picture = Texts({{0, 100, 300, "Score 123 \u03A3\u03C9 \u0416 \u2603"}}, "12:48 PM");
  const std::vector<std::uint32_t> cells = Paint(*Painter({}), picture).pixels;
  EXPECT_NE(Paint(*Painter(ShippedFaces()), picture).pixels, cells);

  const std::vector<unsigned char> garbage(5000, 0xC3);
  const std::vector<unsigned char>& comic = ShippedFaces().Sheets[HandSheet];
  const std::vector<unsigned char> half(comic.begin(), comic.begin() + static_cast<std::ptrdiff_t>(comic.size() / 2));
  for (const std::vector<unsigned char>* bad : {&garbage, &half}) {
    SheetFaceFiles damaged;
    for (auto& face : damaged.Sheets) face = *bad;
    damaged.Letters = *bad;
    const std::vector<std::uint32_t> drawn = Paint(*Painter(damaged), picture).pixels;
    EXPECT_EQ(drawn, cells);
  }

  // The hand's file alone missing: the hand's texts from its cells, the clock still
  // from its own face.
  SheetFaceFiles noHand = ShippedFaces();
  noHand.Sheets[HandSheet].clear();
  const Window mixed = Paint(*Painter(noHand), picture);
  const Window handCells = Paint(*Painter({}), Texts({{0, 100, 300, "Score 123 \u03A3\u03C9 \u0416 \u2603"}}));
  const Window clockFace = Paint(*Painter(ShippedFaces()), Texts({}, "12:48 PM"));
  const int clockTop = mixed.canvas.WindowY(560);
  for (int y = 0; y < mixed.height; ++y)
    for (int x = 0; x < mixed.width; ++x) {
      const std::uint32_t expected = y >= clockTop ? clockFace.At(x, y) : handCells.At(x, y);
      ASSERT_EQ(mixed.At(x, y), expected) << x << ", " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, SharpTextTest, ::testing::ValuesIn(Scales));

}  // namespace
}  // namespace vuzla
