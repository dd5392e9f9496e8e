#include "app/SharpPainter.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>

#include "app/BackBufferPainter.h"
#include "media/Glyphs.h"
#include "media/PictureArt.h"
#include "media/StartupTimes.h"
#include "media/WindowScale.h"

namespace vuzla {
namespace {

int PixelsAt(double length, double scale) { return std::max(1, static_cast<int>(std::lround(length * scale))); }

bool Drawn(const ArgbImage& picture, bool opaque) {
  const auto covered = [](std::uint32_t p) { return (p >> 24) == 0xFF; };
  const auto blank = [](std::uint32_t p) { return (p >> 24) == 0; };
  return opaque ? std::ranges::all_of(picture.Pixels, covered) : !std::ranges::all_of(picture.Pixels, blank);
}

// Every pixel of the rectangle of the picture covered.
bool Covered(const ArgbImage& picture, const Rect& part) {
  for (int y = part.top; y < part.bottom; ++y)
    for (int x = part.left; x < part.right; ++x)
      if ((picture.At(x, y) >> 24) != 0xFF) return false;
  return true;
}

// The part of a loaded picture that shows at a scale, in window pixels of the whole
// picture at that scale: around every pixel but the key colour's, one picture pixel more
// on each side for the art's soft edges. Only that part is made and kept.
Rect ShownPart(const Surface& picture, double scale) {
  Rect box{0, 0, picture.Width(), picture.Height()};
  if (const std::optional<std::uint16_t>& key = picture.ColorKey()) {
    Rect found{picture.Width(), picture.Height(), 0, 0};
    for (int y = 0; y < picture.Height(); ++y) {
      const std::uint16_t* row = picture.Row(y);
      for (int x = 0; x < picture.Width(); ++x) {
        if (row[x] == *key) continue;
        found = {std::min(found.left, x), std::min(found.top, y), std::max(found.right, x + 1),
                 std::max(found.bottom, y + 1)};
      }
    }
    if (found.right > found.left) {
      box = {std::max(0, found.left - 1), std::max(0, found.top - 1), std::min(picture.Width(), found.right + 1),
             std::min(picture.Height(), found.bottom + 1)};
    }
  }
  const auto at = [scale](int length) { return static_cast<int>(std::lround(length * scale)); };
  return {at(box.left), at(box.top), std::min(PixelsAt(picture.Width(), scale), at(box.right)),
          std::min(PixelsAt(picture.Height(), scale), at(box.bottom))};
}

// The part of a loaded picture at the scale: drawn from its vector art, or, where there is
// none or it cannot be drawn (or draws nothing, or leaves holes in the baize), scaled
// smoothly. The baize (`table`: where the table lies in the window) fills the window.
ArgbImage AtScale(const Surface& picture, const std::vector<unsigned char>& art, std::optional<Rect> table,
                  double scale, const Rect& part, int windowWidth, int windowHeight) {
  const bool baize = table.has_value();
  const int width = PixelsAt(picture.Width(), scale);
  const int height = PixelsAt(picture.Height(), scale);
  if (!art.empty()) {
    try {
      if (!baize) {
        ArgbImage drawn = RenderPictureArt(art, picture.Width(), picture.Height(), width, height, part);
        if (Drawn(drawn, false)) return drawn;
      } else {
        // Drawn at once at the window's size; the art covers the table's place, whole
        // (no key colour), and the light goes on around it.
        const Rect place{table->left, table->top, table->left + width, table->top + height};
        ArgbImage drawn{windowWidth, windowHeight, std::vector<std::uint32_t>(
                                                       static_cast<std::size_t>(windowWidth) * windowHeight, 0)};
        RenderPictureArtInto(art, picture.Width(), picture.Height(), width, height, part, drawn, place.left,
                             place.top);
        if (Covered(drawn, place)) {
          LightAround(drawn, scale, place);
          AddFelt(drawn, scale, place);
          return drawn;
        }
      }
    } catch (const MediaFailure&) {
    }
  }
  // The baize is opaque; everything else keeps its key colour out.
  const auto back = [scale](int pixels) { return static_cast<int>(std::lround(pixels / scale)); };
  const Rect source{back(part.left), back(part.top), std::min(picture.Width(), back(part.right)),
                    std::min(picture.Height(), back(part.bottom))};
  ArgbImage scaled = ScalePicture(picture, source, part.right - part.left, part.bottom - part.top, !baize);
  return baize ? ClothAround(scaled, scale, *table, windowWidth, windowHeight) : scaled;
}

// What the table's pictures at a scale are made from: their art, their bitmaps (where
// the art fails) and the way they are made, which TablePictureRecipe counts; a change of
// any makes them anew.
constexpr std::uint64_t TablePictureRecipe = 3;
constexpr std::string_view TablePicturesEntry = "table";

template <std::size_t Count>
std::uint64_t TablePicturesContent(
    const std::array<std::pair<const Surface*, const std::vector<unsigned char>*>, Count>& pictures, double scale,
    const std::int32_t (&window)[2]) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  const auto add = [&hash](const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001b3ull;
  };
  add(&TablePictureRecipe, sizeof TablePictureRecipe);
  add(&scale, sizeof scale);  // the felt is laid at the exact scale
  add(window, sizeof window);  // the baize fills the window
  for (const auto& [picture, art] : pictures) {
    const std::uint64_t artHash = ContentHash(*art);
    const std::int32_t size[2] = {picture->Width(), picture->Height()};
    add(&artHash, sizeof artHash);
    add(size, sizeof size);
    for (int y = 0; y < picture->Height(); ++y) add(picture->Row(y), static_cast<std::size_t>(picture->Width()) * 2);
    const std::optional<std::uint16_t> key = picture->ColorKey();
    const std::uint32_t keyed = key ? 0x10000u | *key : 0;
    add(&keyed, sizeof keyed);
  }
  return hash;
}

}  // namespace

CacheReadAhead ReadCacheAhead(const CardCache& cache, std::string_view deck, int cardHeight, int width, int height) {
  const Rect table = PictureRectInWindow(width, height);
  const double scale = (table.right - table.left) / 800.0;
  CacheReadAhead ahead;
  ahead.Width = width;
  ahead.Height = height;
  ahead.CardHeight = PixelsAt(cardHeight, scale);
  const auto newest = [&cache](std::string_view name, int key, std::size_t count) -> std::optional<CacheReadAhead::Entry> {
    const std::vector<std::uint64_t> contents = cache.ContentsOf(name, key);
    if (contents.empty()) return std::nullopt;
    std::optional<std::vector<ArgbImage>> pictures = count == DeckArtCards
                                                         ? cache.Load(name, key, contents.front())
                                                         : cache.LoadPictures(name, key, contents.front(), count);
    if (!pictures) return std::nullopt;
    for (const ArgbImage& picture : *pictures) MakeSpans(picture);
    return CacheReadAhead::Entry{contents.front(), std::move(*pictures)};
  };
  // The two entries are read at once.
  std::future<std::optional<CacheReadAhead::Entry>> tablePictures = std::async(std::launch::async, [&] {
    return newest(TablePicturesEntry, PixelsAt(BackBufferHeight, scale), SharpPainter::TablePictureCount);
  });
  ahead.Cards = newest(deck, ahead.CardHeight, DeckArtCards);
  ahead.Table = tablePictures.get();
  NoteStartupStep("sharp pictures read ahead");
  return ahead;
}

SharpPainter::PictureList SharpPainter::TablePictures() const {
  return {{
      {&media_.ScorePageSurface, &tableArt_.ScorePage},
      {&media_.HorzLineSurface1, &tableArt_.HorizontalRule},
      {&media_.VertLineSurface, &tableArt_.VerticalRule},
      {&media_.HorzLineSurface2, &tableArt_.HorizontalRule},
      {&media_.HorzLineSurface3, &tableArt_.HorizontalRule},
      {&media_.CursorSurface, &tableArt_.Pointer},
      {&media_.BackgroundSurface, &tableArt_.Background},
  }};
}

bool SharpPainter::Cached(int width, int height) const {
  const Rect table = PictureRectInWindow(width, height);
  const double scale = (table.right - table.left) / 800.0;
  const int cardHeight = PixelsAt(media_.CardBackSurface.Height(), scale);
  const int baizeHeight = PixelsAt(media_.BackgroundSurface.Height(), scale);
  std::error_code error;
  tableContent_ = TableContent{width, height, TablePicturesContent(TablePictures(), scale, {width, height})};
  return std::filesystem::exists(cache_.EntryPath(art_.Deck, cardHeight, ContentHash(art_.Svg)), error) &&
         std::filesystem::exists(cache_.EntryPath(TablePicturesEntry, baizeHeight, tableContent_->Content), error);
}

bool SharpPainter::MakeIntoCache(int width, int height) const {
  const Rect table = PictureRectInWindow(width, height);
  const double scale = (table.right - table.left) / 800.0;
  const int cardHeight = PixelsAt(media_.CardBackSurface.Height(), scale);
  std::error_code error;
  const std::uint64_t deckContent = ContentHash(art_.Svg);
  if (!std::filesystem::exists(cache_.EntryPath(art_.Deck, cardHeight, deckContent), error)) {
    std::optional<CardCache::Writer> writer = cache_.Begin(art_.Deck, cardHeight, deckContent, DeckArtCards);
    if (!writer) return false;
    const bool drawn =
        RenderDeckArtEach(art_.Svg, cardHeight, {}, [&writer](const ArgbImage& card) { return writer->Add(card); });
    if (!drawn || !writer->Finish()) return false;
  }
  NoteStartupStep("sharp cards stored");
  const PictureList pictures = TablePictures();
  const int baizeHeight = PixelsAt(media_.BackgroundSurface.Height(), scale);
  const std::uint64_t content = TablePicturesContent(pictures, scale, {width, height});
  if (std::filesystem::exists(cache_.EntryPath(TablePicturesEntry, baizeHeight, content), error)) return true;
  std::optional<CardCache::Writer> writer = cache_.Begin(TablePicturesEntry, baizeHeight, content, pictures.size());
  if (!writer) return false;
  for (const auto& [picture, art] : pictures) {
    const bool baize = picture == &media_.BackgroundSurface;
    if (!writer->Add(AtScale(*picture, *art, baize ? std::optional(table) : std::nullopt, scale,
                             ShownPart(*picture, scale), width, height)))
      return false;
  }
  if (!writer->Finish()) return false;
  NoteStartupStep("sharp pictures stored");
  return true;
}

void SharpPainter::Prepare(int width, int height) {
  if (width == width_ && height == height_) return;
  // Pictures being made for another size are given up; done cards may serve again.
  std::vector<ArgbImage> spareCards;
  double spareScale = 0;
  if (pending_.valid()) {
    stop_.request_stop();
    Pictures given = pending_.get();  // it reads the loaded pictures
    if (given.Complete) {
      pictures_ = std::move(given);
    } else {
      spareCards = std::move(given.Cards);
      spareScale = given.Scale;
    }
    stop_ = std::stop_source();
  }
  const Rect table = PictureRectInWindow(width, height);
  const double scale = (table.right - table.left) / 800.0;
  width_ = width;
  height_ = height;
  if (scale != scale_) glyphs_.clear();
  scale_ = scale;
  const PictureList pictures = TablePictures();
  const int cardHeight = PixelsAt(media_.CardBackSurface.Height(), scale);
  // A window of another shape at the same scale has the same cards.
  std::vector<ArgbImage> cards;
  if (!spareCards.empty() && spareScale == scale) {
    cards = std::move(spareCards);
  } else if (!pictures_.Cards.empty() && pictures_.Scale == scale) {
    cards = pictures_.Cards;
  }
  std::optional<std::uint64_t> knownContent;
  if (tableContent_ && tableContent_->Width == width && tableContent_->Height == height)
    knownContent = tableContent_->Content;
  pending_ = std::async(std::launch::async, [this, scale, pictures, cardHeight, table, width, height,
                                             cards = std::move(cards), ahead = std::move(ahead_), knownContent,
                                             stop = stop_.get_token()]() mutable {
    Pictures made;
    made.Scale = scale;
    // What was read ahead for this size serves where it was made from the same art and
    // pictures as these would be.
    std::optional<CacheReadAhead> read;
    if (ahead.valid()) read = ahead.get();
    if (read && (read->Width != width || read->Height != height)) read.reset();
    if (cards.empty() && read && read->Cards && read->CardHeight == cardHeight &&
        read->Cards->Content == ContentHash(art_.Svg)) {
      cards = std::move(read->Cards->Pictures);
    }
    // Whatever did not fit goes before anything is made in its place.
    if (read) read->Cards.reset();
    made.Cards = cards.empty() ? DeckCards(cache_, art_.Deck, art_.Svg, cardHeight, stop) : std::move(cards);
    if (stop.stop_requested()) return made;
    NoteStartupStep("sharp cards made");
    // The pictures come from the cache too when it holds them for this size.
    const int baizeHeight = PixelsAt(media_.BackgroundSurface.Height(), scale);
    const std::uint64_t content = knownContent ? *knownContent : TablePicturesContent(pictures, scale, {width, height});
    std::optional<std::vector<ArgbImage>> cached;
    if (read && read->Table && read->Table->Content == content && baizeHeight == PixelsAt(BackBufferHeight, scale)) {
      cached = std::move(read->Table->Pictures);
    } else {
      read.reset();
      cached = cache_.LoadPictures(TablePicturesEntry, baizeHeight, content, pictures.size());
    }
    std::vector<Rect> parts;
    for (const auto& [picture, art] : pictures) parts.push_back(ShownPart(*picture, scale));
    if (!cached) {
      cached.emplace();
      for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (stop.stop_requested()) return made;
        const auto& [picture, art] = pictures[i];
        const bool baize = picture == &media_.BackgroundSurface;
        cached->push_back(AtScale(*picture, *art, baize ? std::optional(table) : std::nullopt, scale, parts[i],
                                  width, height));
      }
      cache_.Store(TablePicturesEntry, baizeHeight, content, *cached);
    }
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      // The baize begins at the window's corner, beyond the table's.
      const bool baize = pictures[i].first == &media_.BackgroundSurface;
      made.Scaled.emplace(pictures[i].first, Placed{std::move((*cached)[i]), baize ? -table.left : parts[i].left,
                                                    baize ? -table.top : parts[i].top});
    }
    // Where each row is opaque or transparent, found here rather than by the first frame.
    for (const ArgbImage& card : made.Cards) MakeSpans(card);
    for (const auto& [picture, placed] : made.Scaled) MakeSpans(placed.Image);
    made.Complete = true;
    NoteStartupStep("sharp pictures made");
    return made;
  });
}

bool SharpPainter::Ready() {
  if (pending_.valid()) {
    if (pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    pictures_ = pending_.get();
  }
  return pictures_.Complete;
}

void SharpPainter::Paint(const FramePicture& picture, Point pointer, ScaledCanvas& canvas) {
  canvas_ = &canvas;
  Background();
  PaintFrame(picture, *this);
  Pointer(pointer.x, pointer.y);
  canvas_ = nullptr;
}

// The shown part of the picture at its offset from the window pixel of (x, y); a quarter
// pixel in, so that the canvas's rounding finds that very pixel.
void SharpPainter::DrawPicture(const Surface& picture, int x, int y) {
  const Placed& placed = pictures_.Scaled.at(&picture);
  const double scale = canvas_->Scale();
  const Rect& place = canvas_->Place();
  canvas_->Draw(placed.Image, (canvas_->WindowX(x) - place.left + placed.Left + 0.25) / scale,
                (canvas_->WindowY(y) - place.top + placed.Top + 0.25) / scale);
}

namespace {

// The sheet each font is loaded from (Loading.cpp): the clock's digits, and the score
// page's hand for every score font.
constexpr int SheetOf(int font) { return font == ClockFont ? DigitSheet : HandSheet; }

// The character a cell of the glyph table holds; nothing for the box of a missing one.
std::optional<char32_t> CharacterOf(int cell) {
  if (cell >= 0 && cell < AsciiCells) return static_cast<char32_t>(32 + cell);
  if (cell >= FirstExtraCell && cell < GlyphCells) return ExtraGlyphs[cell - FirstExtraCell];
  return std::nullopt;
}

}  // namespace

FaceGlyphs* SharpPainter::FaceOf(int font) {
  if (facesScale_ != scale_) {
    for (auto& face : drawnFaces_) face.reset();
    facesScale_ = scale_;
  }
  const int sheet = SheetOf(font);
  std::unique_ptr<FaceGlyphs>& face = drawnFaces_[static_cast<std::size_t>(sheet)];
  if (!face)
    face = std::make_unique<FaceGlyphs>(FontSheetStyles[static_cast<std::size_t>(sheet)],
                                        faces_.Sheets[static_cast<std::size_t>(sheet)], faces_.Letters, scale_);
  return face->Open() ? face.get() : nullptr;
}

const ArgbImage& SharpPainter::Glyph(int font, int cell) {
  const auto key = std::make_pair(font, cell);
  auto found = glyphs_.find(key);
  if (found == glyphs_.end()) {
    std::optional<ArgbImage> drawn;
    const std::optional<char32_t> character = CharacterOf(cell);
    if (FaceGlyphs* face = character ? FaceOf(font) : nullptr) drawn = face->Glyph(*character);
    found = glyphs_.emplace(key, drawn ? std::move(*drawn) : SheetCell(font, cell)).first;
  }
  return found->second;
}

ArgbImage SharpPainter::SheetCell(int font, int cell) const {
  const BitmapFont& sheet = *FontOf(media_, font);
  const int columns = sheet.CellWidth > 0 ? sheet.Sheet().Width() / sheet.CellWidth : 0;
  Rect part{};
  if (columns > 0 && cell >= 0) {
    const int left = sheet.CellWidth * (cell % columns);
    const int top = sheet.CellHeight * (cell / columns);
    if (left + sheet.CellWidth <= sheet.Sheet().Width() && top + sheet.CellHeight <= sheet.Sheet().Height()) {
      part = {left, top, left + sheet.CellWidth, top + sheet.CellHeight};
    }
  }
  return ScalePicture(sheet.Sheet(), part, PixelsAt(sheet.CellWidth, scale_), PixelsAt(sheet.CellHeight, scale_), true);
}

void SharpPainter::Background() { canvas_->Cover(pictures_.Scaled.at(&media_.BackgroundSurface).Image); }

void SharpPainter::Card(int cardId, int x, int y) {
  const int index = cardId == CardBack ? DeckArtBack : cardId;
  canvas_->Draw(pictures_.Cards[static_cast<std::size_t>(index)], x, y);
}

void SharpPainter::Picture(ScorePagePicture picture, int x, int y, bool keyed) {
  // The score page's pictures are all drawn keyed but its background, the baize.
  (void)keyed;
  DrawPicture(ScorePagePictureOf(media_, picture), x, y);
}

void SharpPainter::Text(int font, int x, int y, std::string_view text) {
  const std::optional<BitmapFont>& loaded = FontOf(media_, font);
  if (!loaded) return;
  const int advance = loaded->CellWidth - 2;
  int place = 0;
  for (std::size_t at = 0; at < text.size(); ++place) {
    const Decoded d = DecodeUtf8(text, at);
    at += d.Length;
    const int cell = TextCell(d.Character);
    if (cell < 0) continue;  // below the space: an empty place
    canvas_->Draw(Glyph(font, cell), x + static_cast<double>(advance) * static_cast<double>(place), y);
  }
}

void SharpPainter::FadedText(int font, int x, int y, std::string_view text, int weight) {
  const std::optional<BitmapFont>& loaded = FontOf(media_, font);
  if (!loaded) return;
  const auto alpha = static_cast<std::uint32_t>(std::clamp(weight, 0, 255));
  const int advance = loaded->CellWidth - 2;
  int place = 0;
  for (std::size_t at = 0; at < text.size(); ++place) {
    const Decoded d = DecodeUtf8(text, at);
    at += d.Length;
    const int cell = TextCell(d.Character);
    if (cell < 0) continue;
    // The glyph's premultiplied channels, alpha too, taken down together.
    ArgbImage faded = Glyph(font, cell);
    faded.Spans = {};
    for (std::uint32_t& pixel : faded.Pixels) {
      std::uint32_t mixed = 0;
      for (int shift = 0; shift < 32; shift += 8) mixed |= ((pixel >> shift & 0xFF) * alpha / 255) << shift;
      pixel = mixed;
    }
    canvas_->Draw(faded, x + static_cast<double>(advance) * static_cast<double>(place), y);
  }
}

void SharpPainter::Shade(int left, int top, int right, int bottom, std::uint32_t argb) {
  const int alpha = static_cast<int>(argb >> 24);
  if (alpha == 0 || right <= left || bottom <= top) return;
  const int width = canvas_->WindowX(right) - canvas_->WindowX(left);
  const int height = canvas_->WindowY(bottom) - canvas_->WindowY(top);
  if (width <= 0 || height <= 0) return;
  // One colour, premultiplied as the canvas blends it.
  const auto premultiplied = [&](int shift) { return ((argb >> shift) & 0xFF) * static_cast<std::uint32_t>(alpha) / 255; };
  const std::uint32_t pixel = static_cast<std::uint32_t>(alpha) << 24 | premultiplied(16) << 16 |
                              premultiplied(8) << 8 | premultiplied(0);
  ArgbImage block{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, pixel)};
  canvas_->Draw(block, left, top);
}

void SharpPainter::Pointer(int x, int y) {
  DrawPicture(media_.CursorSurface, x - PointerHotSpot, y - PointerHotSpot);
}

}  // namespace vuzla
