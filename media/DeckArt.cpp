/*
 * Turns a deck's vector sheet into one premultiplied picture per card at a requested pixel height,
 * and keeps such pictures as checksummed files in a folder. Drawing measures first: the sheet's
 * first cell is rasterized to find the card's box and scale, then each card is drawn with the
 * sheet shifted so that its corner lands on the picture's origin. DeckCards joins both halves: it
 * hashes the art, tries the cache, and renders and stores on a miss. Entries are written by Begin,
 * one Add per picture, then Finish, and LoadEntry reads the same fields back in the same order.
 */
#include "media/DeckArt.h"

#include "media/SvgArt.h"
#include "media/SvgCalls.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include <signal.h>
#include <unistd.h>

namespace vuzla {
namespace {

// Never returns, so callers carry on below it as if the call had succeeded. The error may be null:
// PlacesOf has none to pass when the art gives no usable size.
[[noreturn]] void Fail(GError* error) { svglib::Throw("the card art cannot be drawn", error); }

struct Sheet {
  int Width = 0;
  int Height = 0;
  int Stride = 0;
  std::vector<unsigned char> Bytes;  // cairo's ARGB32: premultiplied, native order
  // The coordinates are not checked against Width and Height. The copy avoids reading the byte
  // buffer through an integer pointer; in the resulting value alpha is the top byte whatever the
  // machine's byte order.
  std::uint32_t At(int x, int y) const {
    std::uint32_t pixel;
    std::memcpy(&pixel, Bytes.data() + static_cast<std::size_t>(y) * Stride + 4 * x, 4);
    return pixel;
  }
};

// The name the art gives the element of card id: "#club_1" to "#spade_king", "#back".
std::string ElementOf(int id) {
  // Must come before the arithmetic: id 52 would give rank 14 and an index past the end of Faces.
  if (id == DeckArtBack) return "#back";
  static constexpr std::array<std::string_view, 4> Suits{"club", "diamond", "heart", "spade"};
  static constexpr std::array<std::string_view, 3> Faces{"jack", "queen", "king"};
  // Ids run through the four suits of a rank before the next rank: 0 is "#club_1", and 47 gives
  // rank 12 and suit 3, "#spade_queen".
  const int rank = id / 4 + 1;
  const std::string rankName = rank > 10 ? std::string(Faces[static_cast<std::size_t>(rank - 11)]) : std::to_string(rank);
  return "#" + std::string(Suits[static_cast<std::size_t>(id % 4)]) + "_" + rankName;
}

// Card id's element where the art names it, else the whole sheet (of which the caller
// keeps only the card's part).
void DrawCardOf(RsvgHandle* handle, cairo_t* cairo, int id, const RsvgRectangle& viewport) {
  GError* error = nullptr;
  const std::string element = ElementOf(id);
  // Both calls take the viewport of the whole sheet, and a single element is drawn where it would
  // lie in the full document. The caller's offset is therefore the same either way.
  const bool drawn = svglib::rsvg_handle_has_sub(handle, element.c_str())
                         ? svglib::rsvg_handle_render_layer(handle, cairo, element.c_str(), &viewport, &error)
                         : svglib::rsvg_handle_render_document(handle, cairo, &viewport, &error);
  if (!drawn) Fail(error);
}

// The first cell of the sheet drawn at `scale`.
Sheet RenderFirstCell(RsvgHandle* handle, double width, double height, double scale) {
  Sheet sheet;
  const int sheetWidth = static_cast<int>(std::lround(width * scale));
  const int sheetHeight = static_cast<int>(std::lround(height * scale));
  // Whole pixels only: a sheet 2179 wide with 13 columns gives a cell of 167, the remainder being
  // dropped. PlacesOf keeps the fractional cell size for placing the other cards.
  sheet.Width = sheetWidth / SheetColumns;
  sheet.Height = sheetHeight / SheetRows;
  sheet.Stride = svglib::cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, sheet.Width);
  // Zero is fully transparent, which CardBox relies on to tell background from card. The surface
  // draws into this buffer without owning it, so the sheet is declared before the surface and
  // outlives it.
  sheet.Bytes.assign(static_cast<std::size_t>(sheet.Stride) * sheet.Height, 0);
  svglib::SurfacePtr surface(svglib::cairo_image_surface_create_for_data(sheet.Bytes.data(), CAIRO_FORMAT_ARGB32,
                                                         sheet.Width, sheet.Height, sheet.Stride));
  svglib::CairoPtr cairo(svglib::cairo_create(surface.get()));
  // The viewport is the full sheet though the surface holds one cell; cairo clips away everything
  // beyond it.
  DrawCardOf(handle, cairo.get(), 0, {0, 0, static_cast<double>(sheetWidth), static_cast<double>(sheetHeight)});
  svglib::cairo_surface_flush(surface.get());
  return sheet;
}

// The card inside the first cell, cellWidth x cellHeight in the sheet's corner: every
// pixel more than faintly covered.
Rect CardBox(const Sheet& sheet, int cellWidth, int cellHeight) {
  // Starts inside out so that the first covered pixel sets all four sides. Right and bottom are
  // exclusive: pixels 3 to 10 covered give left 3, right 11, width 8.
  Rect box{cellWidth, cellHeight, -1, -1};
  for (int y = 0; y < cellHeight; ++y) {
    for (int x = 0; x < cellWidth; ++x) {
      // The top byte is alpha, so values up to 15 of 255 count as background, which keeps a faint
      // antialiased fringe from widening the box.
      if ((sheet.At(x, y) >> 24) < 16) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
             std::max(box.bottom, y + 1)};
    }
  }
  // Any accepted pixel makes right at least 1, so a negative value means that none was found.
  if (box.right < 0) throw MediaFailure(-1, "the card art has an empty first cell");
  return box;
}

// Where the cards lie on the sheet drawn at the scale that makes them cardHeight high.
struct SheetPlaces {
  double Width = 0;  // the art's own size
  double Height = 0;
  double Scale = 0;
  Rect Box;  // the card inside the first cell, at the scale
  double CellWidth = 0;
  double CellHeight = 0;
  int SheetWidth = 0;
  int SheetHeight = 0;
  struct Place {
    int x;
    int y;
  };
  // The top-left corner of card id's picture on the sheet.
  Place Corner(int id) const {
    // Relies on every card sitting in its cell just as the first card sits in the first one, since
    // Box was measured there alone.
    const bool back = id == DeckArtBack;
    const int column = back ? 2 : id / 4;
    const int row = back ? 4 : id % 4;
    // Rounded after multiplying, so that the fraction of a cell does not add up across columns:
    // with cells 100.5 wide, column 3 starts at 302, not at three times a rounded width.
    return {static_cast<int>(std::lround(column * CellWidth)) + Box.left,
            static_cast<int>(std::lround(row * CellHeight)) + Box.top};
  }
};

svglib::HandlePtr ReadArt(const std::vector<unsigned char>& svg) {
  GError* error = nullptr;
  svglib::HandlePtr handle(svglib::rsvg_handle_new_from_data(svg.data(), svg.size(), &error));
  if (!handle) Fail(error);
  return handle;
}

// Measures in two passes: at the art's own size to learn the scale, then at that scale to learn
// where the card's edges really fall in pixels.
SheetPlaces PlacesOf(RsvgHandle* handle, int cardHeight) {
  SheetPlaces places;
  gdouble width = 0;
  gdouble height = 0;
  // The size can be unavailable, for instance when the art gives it only in percentages; zero or
  // less would leave no sheet to divide into cells.
  if (!svglib::rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) || width <= 0 || height <= 0) {
    Fail(nullptr);
  }
  places.Width = width;
  places.Height = height;
  // The card's own height in the art, found on a drawing of the first cell alone, gives
  // the scale at which the card comes out cardHeight pixels high.
  const Sheet firstCell = RenderFirstCell(handle, width, height, 1.0);
  const Rect measured = CardBox(firstCell, firstCell.Width, firstCell.Height);
  // A card 240 pixels high in the art and a cardHeight of 960 give a scale of 4. The divisor is at
  // least 1, because CardBox throws on an empty cell.
  places.Scale = cardHeight / static_cast<double>(measured.bottom - measured.top);
  const Sheet scaledCell = RenderFirstCell(handle, width, height, places.Scale);
  // Measured again rather than multiplied up, as rasterizing rounds the edges anew. The box may
  // come out a pixel off cardHeight, so picture heights are taken from cardHeight and only the
  // left, top and right sides are used.
  places.Box = CardBox(scaledCell, scaledCell.Width, scaledCell.Height);
  // The same rounding as in RenderFirstCell, so the cards are drawn at exactly the size the box
  // was measured on.
  places.SheetWidth = static_cast<int>(std::lround(width * places.Scale));
  places.SheetHeight = static_cast<int>(std::lround(height * places.Scale));
  places.CellWidth = places.SheetWidth / static_cast<double>(SheetColumns);
  places.CellHeight = places.SheetHeight / static_cast<double>(SheetRows);
  return places;
}

// Card id's picture drawn alone, straight into its pixels: the sheet moved so that the
// card's corner is the picture's; nothing beyond the sheet's edge.
void RenderCard(RsvgHandle* handle, const SheetPlaces& places, int id, ArgbImage& card) {
  const SheetPlaces::Place corner = places.Corner(id);
  // The same picture is reused for card after card; without clearing, the previous card would show
  // through transparent parts.
  card.Pixels.assign(static_cast<std::size_t>(card.Width) * card.Height, 0);
  const int stride = svglib::cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, card.Width);
  // Pixels holds its rows with no gap between them, so cairo's row length must be exactly four
  // bytes per pixel. A width cairo cannot handle yields -1 and ends here too.
  if (stride != card.Width * 4) throw MediaFailure(-1, "the card art cannot be drawn at this width");
  {
    svglib::SurfacePtr surface(svglib::cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(card.Pixels.data()), CAIRO_FORMAT_ARGB32, card.Width, card.Height, stride));
    svglib::CairoPtr cairo(svglib::cairo_create(surface.get()));
    // With the corner at (302, 12), that sheet pixel lands on (0, 0) of the picture.
    svglib::cairo_translate(cairo.get(), -corner.x, -corner.y);
    const RsvgRectangle viewport{0, 0, static_cast<double>(places.SheetWidth),
                                 static_cast<double>(places.SheetHeight)};
    DrawCardOf(handle, cairo.get(), id, viewport);
    svglib::cairo_surface_flush(surface.get());
  }
  for (int y = 0; y < card.Height; ++y) {
    // Picture pixel (x, y) stands for sheet pixel (corner.x + x, corner.y + y). Rounding or the
    // box's size can carry a card at the edge past the sheet, and what was painted there is
    // cleared.
    const bool rowOutside = corner.y + y < 0 || corner.y + y >= places.SheetHeight;
    for (int x = 0; x < card.Width; ++x) {
      if (rowOutside || corner.x + x < 0 || corner.x + x >= places.SheetWidth)
        card.Pixels[static_cast<std::size_t>(y) * card.Width + x] = 0;
    }
  }
}

}  // namespace

// Reading and measuring come before the first look at the stop, so bad art throws even if a stop
// was already requested. A card once begun is finished.
bool RenderDeckArtEach(const std::vector<unsigned char>& svg, int cardHeight, std::stop_token stop,
                       const std::function<bool(const ArgbImage&)>& take) {
  const svglib::HandlePtr handle = ReadArt(svg);
  const SheetPlaces places = PlacesOf(handle.get(), cardHeight);
  // One buffer serves every card: a `take` that wants to keep a picture must copy it, as
  // RenderDeckArt does.
  ArgbImage card;
  card.Width = places.Box.right - places.Box.left;
  card.Height = cardHeight;
  for (int id = 0; id < DeckArtCards; ++id) {
    if (stop.stop_requested()) return false;
    RenderCard(handle.get(), places, id, card);
    if (!take(card)) return false;
  }
  return true;
}

std::vector<ArgbImage> RenderDeckArt(const std::vector<unsigned char>& svg, int cardHeight, std::stop_token stop) {
  std::vector<ArgbImage> cards;
  cards.reserve(DeckArtCards);
  const bool whole = RenderDeckArtEach(svg, cardHeight, stop, [&cards](const ArgbImage& card) {
    cards.push_back(card);
    return true;
  });
  // A partial deck is dropped, so an empty result is the one sign of a stop and callers never see
  // fewer than DeckArtCards pictures otherwise.
  return whole ? cards : std::vector<ArgbImage>{};
}

std::uint64_t ContentHash(const std::vector<unsigned char>& bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  // The product wraps at 64 bits by design. The result goes into entry names and headers, so any
  // change here makes existing entries go unfound.
  for (unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3ull;
  return hash;
}

namespace {

// The second layout's magic: entries of the first, whose sum was FNV-1a byte by byte, are
// not found and are made again.
constexpr char Magic[8] = {'V', 'Z', 'C', 'A', 'R', 'D', 'S', '2'};

// The sum that closes an entry, taken four 64-bit words at a time in four lanes so that a
// picture of the 4K deck is summed in a few milliseconds rather than a hundred. Each word
// is multiplied into its lane and the lane turned, so a changed, moved or swapped word
// changes the sum; the bytes that end the entry short of a block are summed padded with
// zeros, and the length last, so that added zeros change it too.
class EntrySum {
 public:
  // How the data is split between calls does not affect the sum: 24 bytes and then 16 fill the
  // block with the first 8, mix it, and hold the remaining 8.
  void Add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    total_ += size;
    if (held_ > 0) {
      const std::size_t taken = std::min(size, Block - held_);
      std::memcpy(block_ + held_, bytes, taken);
      held_ += taken;
      bytes += taken;
      size -= taken;
      // Still short of a block: going on would overwrite the held bytes and their count.
      if (held_ < Block) return;
      Mix(lanes_, block_);
      held_ = 0;
    }
    // Whole blocks are mixed straight from the caller's memory; less than one block is left to
    // hold.
    for (; size >= Block; bytes += Block, size -= Block) Mix(lanes_, bytes);
    std::memcpy(block_, bytes, size);
    held_ = size;
  }

  std::uint64_t Sum() const {
    // Works on a copy, so the running state stays as it was and more data could still be added.
    std::uint64_t lanes[4] = {lanes_[0], lanes_[1], lanes_[2], lanes_[3]};
    if (held_ > 0) {
      unsigned char last[Block] = {};
      std::memcpy(last, block_, held_);
      Mix(lanes, last);
    }
    // Each lane is turned by a different amount, so lanes that trade contents do not cancel out in
    // the addition.
    std::uint64_t sum = std::rotl(lanes[0], 1) + std::rotl(lanes[1], 7) + std::rotl(lanes[2], 12) +
                        std::rotl(lanes[3], 18);
    for (const std::uint64_t lane : lanes) sum = (sum ^ Round(0, lane)) * Prime1 + Prime4;
    // Data ending in "ab" and the same data with a zero byte after it pad to the same block; only
    // the length separates them.
    sum ^= total_;
    // Multiplying carries bits upward only; the shifts bring the high bits back down, so every
    // part of the result depends on the whole.
    sum = (sum ^ (sum >> 33)) * Prime2;
    sum = (sum ^ (sum >> 29)) * Prime3;
    return sum ^ (sum >> 32);
  }

 private:
  static constexpr std::size_t Block = 32;
  // These values, the rotations and the starting lanes are part of the file format: change one and
  // stored entries fail their sum.
  static constexpr std::uint64_t Prime1 = 0x9E3779B185EBCA87ull;
  static constexpr std::uint64_t Prime2 = 0xC2B2AE3D27D4EB4Full;
  static constexpr std::uint64_t Prime3 = 0x165667B19E3779F9ull;
  static constexpr std::uint64_t Prime4 = 0x85EBCA77C2B2AE63ull;

  // Both multipliers are odd, so each step can be undone modulo 2^64: for the same lane, two
  // different words always give different results.
  static std::uint64_t Round(std::uint64_t lane, std::uint64_t word) {
    return std::rotl(lane + word * Prime2, 31) * Prime1;
  }
  static void Mix(std::uint64_t (&lanes)[4], const unsigned char* block) {
    for (int i = 0; i < 4; ++i) {
      std::uint64_t word;
      // Copied because the block may start at any address in the caller's data. Words are taken in
      // native byte order, as the entry's fields are.
      std::memcpy(&word, block + 8 * i, sizeof word);
      lanes[i] = Round(lanes[i], word);
    }
  }

  // Unequal starting values make the same word count differently in each lane; the subtraction
  // wraps as unsigned.
  std::uint64_t lanes_[4] = {Prime1 + Prime2, Prime2, 0, 0 - Prime1};
  unsigned char block_[Block] = {};
  // Stays below Block between calls; only that many bytes of block_ are meaningful.
  std::size_t held_ = 0;
  std::uint64_t total_ = 0;
};

}  // namespace

// Only absolute paths are accepted, so a relative setting falls through to the next choice. The
// empty result turns the cache off: loading, listing and Begin all return at once on an empty
// folder.
std::filesystem::path CardCache::DefaultFolder() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  if (cache != nullptr && *cache == '/') return std::filesystem::path(cache) / "vuzla";
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home == '/') return std::filesystem::path(home) / ".cache" / "vuzla";
  return {};
}

std::filesystem::path CardCache::EntryPath(std::string_view deck, int cardHeight, std::uint64_t content) const {
  char hex[17];
  // Padded to 16 digits, which ContentsOf relies on. Deck "plain" at height 240 with content 0x2a
  // becomes "plain-240-000000000000002a.cards".
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(content));
  return folder_ / (std::string(deck) + "-" + std::to_string(cardHeight) + "-" + hex + ".cards");
}

// Goes by file names alone and opens no entry, so a content listed here may still fail to load.
std::vector<std::uint64_t> CardCache::ContentsOf(std::string_view name, int key) const {
  std::vector<std::pair<std::filesystem::file_time_type, std::uint64_t>> found;
  if (folder_.empty()) return {};
  const std::string prefix = std::string(name) + "-" + std::to_string(key) + "-";
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder_, error), end; !error && entry != end; entry.increment(error)) {
    const std::string fileName = entry->path().filename().string();
    if (!fileName.starts_with(prefix) || !fileName.ends_with(".cards")) continue;
    // Six is the length of ".cards". The prefix ends in a dash, which the suffix does not contain,
    // so the two cannot overlap and the length cannot go below zero.
    const std::string hex = fileName.substr(prefix.size(), fileName.size() - prefix.size() - 6);
    // Exactly 16 hex digits always fit the conversion below. The length also keeps names apart:
    // for "plain" and 240, the file of a deck "plain-240" at height 5 leaves 18 characters and is
    // passed over.
    if (hex.size() != 16 || !std::ranges::all_of(hex, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
      continue;
    // A file whose time cannot be read gets the earliest time there is and sorts last.
    std::error_code ignored;
    found.emplace_back(entry->last_write_time(ignored), std::stoull(hex, nullptr, 16));
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<std::uint64_t> contents;
  for (const auto& [written, content] : found) contents.push_back(content);
  return contents;
}

// The file: the magic, the content hash, the card height, the number of cards, then per
// card its width, height and pixels, and last the EntrySum of everything before it.
std::optional<std::vector<ArgbImage>> CardCache::Load(std::string_view deck, int cardHeight,
                                                      std::uint64_t content) const {
  // The size test runs before the sum is known to match, so it also bounds the memory a damaged
  // width can ask for: at height 240, up to 960 pixels.
  return LoadEntry(deck, cardHeight, content, DeckArtCards, [cardHeight](int width, int height) {
    return width > 0 && width <= 4 * cardHeight && height == cardHeight;
  });
}

std::optional<std::vector<ArgbImage>> CardCache::LoadPictures(std::string_view name, int key, std::uint64_t content,
                                                              std::size_t count) const {
  // The key says nothing about the pictures' height here, so only the side limit applies; at that
  // limit one picture takes 1 GiB.
  return LoadEntry(name, key, content, count, [](int width, int height) {
    return width > 0 && height > 0 && width <= MaxPictureSide && height <= MaxPictureSide;
  });
}

std::optional<std::vector<ArgbImage>> CardCache::LoadEntry(std::string_view name, int key, std::uint64_t content,
                                                           std::size_t count,
                                                           const std::function<bool(int, int)>& fits) const {
  if (folder_.empty()) return std::nullopt;
  std::ifstream file(EntryPath(name, key, content), std::ios::binary);
  if (!file) return std::nullopt;
  EntrySum sum;
  // Every field but the closing sum is read through this, so the sum covers exactly the bytes that
  // Writer::Open::Write summed.
  const auto read = [&](void* into, std::size_t size) {
    if (!file.read(static_cast<char*>(into), static_cast<std::streamsize>(size))) return false;
    sum.Add(into, size);
    return true;
  };
  char magic[8];
  std::uint64_t storedContent = 0;
  std::int32_t header[2] = {0, 0};
  if (!read(magic, sizeof magic) || std::memcmp(magic, Magic, sizeof magic) != 0) return std::nullopt;
  if (!read(&storedContent, sizeof storedContent) || storedContent != content) return std::nullopt;
  // The sign is tested before the cast, which would turn a negative count into a huge one.
  if (!read(header, sizeof header) || header[0] != key || header[1] < 0 ||
      static_cast<std::size_t>(header[1]) != count) {
    return std::nullopt;
  }
  std::vector<ArgbImage> cards(count);
  for (ArgbImage& card : cards) {
    std::int32_t size[2] = {0, 0};
    // Must precede the resize: nothing has yet shown these numbers to be undamaged.
    if (!read(size, sizeof size) || !fits(size[0], size[1])) return std::nullopt;
    card.Width = size[0];
    card.Height = size[1];
    card.Pixels.resize(static_cast<std::size_t>(card.Width) * card.Height);
    if (!read(card.Pixels.data(), card.Pixels.size() * sizeof(std::uint32_t))) return std::nullopt;
  }
  std::uint64_t stored = 0;
  // Taken before the stored value is read, and that value is read past the helper, since the sum
  // does not include itself.
  const std::uint64_t expected = sum.Sum();
  if (!file.read(reinterpret_cast<char*>(&stored), sizeof stored) || stored != expected) return std::nullopt;
  // Bytes after the sum mean that the file is not what was written.
  if (file.peek() != std::char_traits<char>::eof()) return std::nullopt;
  return cards;
}

// The state of an entry being written. The cache is only pointed to, so it must stay in place
// until the Writer has finished.
struct CardCache::Writer::Open {
  const CardCache* cache = nullptr;
  std::string name;
  std::filesystem::path path;
  std::filesystem::path partial;
  std::ofstream file;
  EntrySum sum;
  std::size_t count = 0;
  std::size_t added = 0;

  // Failures are not reported here: the stream remembers them, and Add and Finish look at it.
  void Write(const void* from, std::size_t size) {
    file.write(static_cast<const char*>(from), static_cast<std::streamsize>(size));
    sum.Add(from, size);
  }
};

CardCache::Writer::Writer(std::unique_ptr<Open> open) : open_(std::move(open)) {}
// The source is left with a null open_, so its destructor does not delete the file that the new
// writer goes on with.
CardCache::Writer::Writer(Writer&& other) noexcept = default;
CardCache::Writer::~Writer() { GiveUp(); }

// A null open_ means finished, given up or moved from, which makes repeated calls harmless. Runs
// from the destructor too, hence errors are swallowed.
void CardCache::Writer::GiveUp() noexcept {
  if (!open_) return;
  open_->file.close();
  std::error_code error;
  std::filesystem::remove(open_->partial, error);
  open_.reset();
}

bool CardCache::Writer::Add(const ArgbImage& picture) {
  // One picture more than announced spoils the whole entry, because the count already stands in
  // the header.
  if (!open_ || open_->added == open_->count) {
    GiveUp();
    return false;
  }
  const std::int32_t size[2] = {picture.Width, picture.Height};
  open_->Write(size, sizeof size);
  // The loader works out the length from width and height, so Pixels must hold exactly that many
  // words.
  open_->Write(picture.Pixels.data(), picture.Pixels.size() * sizeof(std::uint32_t));
  ++open_->added;
  // The stream buffers, so a full disk may show up only in a later Add or in Finish.
  if (!open_->file) {
    GiveUp();
    return false;
  }
  return true;
}

bool CardCache::Writer::Finish() {
  if (!open_ || open_->added != open_->count) {
    GiveUp();
    return false;
  }
  // Written past Write, so that the sum is not fed into itself.
  const std::uint64_t closing = open_->sum.Sum();
  open_->file.write(reinterpret_cast<const char*>(&closing), sizeof closing);
  // Closing pushes out the buffered bytes, so the stream must be checked after it and before the
  // rename.
  open_->file.close();
  if (!open_->file) {
    GiveUp();
    return false;
  }
  std::error_code error;
  // Replaces an entry already under that name in one step; readers find either the old one or the
  // new one.
  std::filesystem::rename(open_->partial, open_->path, error);
  if (error) {
    GiveUp();
    return false;
  }
  // Emptied before pruning, so the destructor has nothing to remove, while the name and path live
  // on for Prune.
  const std::unique_ptr<Open> done = std::move(open_);
  done->cache->Prune(done->name, done->path);
  return true;
}

namespace {

// "NAME.partPID" of a process that no longer runs: left by a writer that was killed.
bool LeftByEndedProcess(const std::string& fileName) {
  const std::size_t at = fileName.rfind(".part");
  if (at == std::string::npos || !std::string_view(fileName).substr(0, at).ends_with(".cards")) return false;
  const std::string digits = fileName.substr(at + 5);
  // Nine digits at most fit both the conversion and a 32-bit process id.
  if (digits.empty() || digits.size() > 9 || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  const pid_t pid = static_cast<pid_t>(std::stol(digits));
  // Signal 0 sends nothing and only asks whether the process exists. Only ESRCH counts as gone: a
  // process of another user gives EPERM, and its file stays.
  return pid > 0 && pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
}

}  // namespace

std::optional<CardCache::Writer> CardCache::Begin(std::string_view name, int key, std::uint64_t content,
                                                   std::size_t count) const {
  if (folder_.empty()) return std::nullopt;
  std::error_code error;
  // A failure is not looked at here; it shows when the partial file cannot be opened.
  std::filesystem::create_directories(folder_, error);
  auto open = std::make_unique<Writer::Open>();
  open->cache = this;
  open->name = std::string(name);
  open->path = EntryPath(name, key, content);
  // Written beside it and renamed, so that a reader never sees half an entry. Halves left
  // by writers that were killed go first.
  for (std::filesystem::directory_iterator entry(folder_, error), end; !error && entry != end; entry.increment(error)) {
    std::error_code ignored;
    if (LeftByEndedProcess(entry->path().filename().string())) std::filesystem::remove(entry->path(), ignored);
  }
  // The process id keeps two running programs from writing into one file, and tells
  // LeftByEndedProcess whose it was.
  open->partial = open->path.string() + ".part" + std::to_string(::getpid());
  open->count = count;
  open->file.open(open->partial, std::ios::binary | std::ios::trunc);
  if (!open->file) return std::nullopt;
  // From here the writer owns the partial file, and any early exit removes it.
  Writer writer(std::move(open));
  writer.open_->Write(Magic, sizeof Magic);
  writer.open_->Write(&content, sizeof content);
  // Key, then count, as LoadEntry expects them.
  const std::int32_t header[2] = {key, static_cast<std::int32_t>(count)};
  writer.open_->Write(header, sizeof header);
  return writer;
}

bool CardCache::Store(std::string_view deck, int cardHeight, std::uint64_t content,
                      const std::vector<ArgbImage>& cards) const {
  std::optional<Writer> writer = Begin(deck, cardHeight, content, cards.size());
  if (!writer) return false;
  for (const ArgbImage& card : cards) {
    // Returning early destroys the writer, which removes the unfinished file.
    if (!writer->Add(card)) return false;
  }
  return writer->Finish();
}

// A window resized by hand passes through many sizes: of each deck only the entries of
// the last few sizes are kept.
void CardCache::Prune(std::string_view deck, const std::filesystem::path& kept) const {
  std::error_code error;
  std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> entries;
  const std::string prefix = std::string(deck) + "-";
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
    const std::string name = entry.path().filename().string();
    // The entry just written is left out of the list, so it survives whatever its time stamp says.
    if (!name.starts_with(prefix) || !name.ends_with(".cards") || entry.path() == kept) continue;
    entries.emplace_back(entry.last_write_time(error), entry.path());
  }
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  // The kept entry takes one of the KeptSizes places: with 3, removal starts at index 2, after the
  // two newest others.
  for (std::size_t i = KeptSizes - 1; i < entries.size(); ++i) std::filesystem::remove(entries[i].second, error);
}

std::vector<ArgbImage> DeckCards(const CardCache& cache, std::string_view deck,
                                 const std::vector<unsigned char>& svg, int cardHeight, std::stop_token stop) {
  const std::uint64_t content = ContentHash(svg);
  // A hit is returned even if a stop has been requested, as nothing needs drawing.
  if (auto cached = cache.Load(deck, cardHeight, content)) return std::move(*cached);
  std::vector<ArgbImage> cards = RenderDeckArt(svg, cardHeight, stop);
  // The result of storing is ignored: a failed write only means drawing again next time. The empty
  // deck of a stopped run is not stored.
  if (!cards.empty()) cache.Store(deck, cardHeight, content, cards);
  return cards;
}

}  // namespace vuzla
