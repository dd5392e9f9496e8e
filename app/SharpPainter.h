#pragma once
// The painter at the window's own pixel size: the same drawing list as the back buffer's,
// every place of the 800 x 600 layout scaled by the canvas's s. Cards are drawn from the
// deck's vector art at 153 x s pixels high (kept in the card cache). The score page, its
// rules and the pointer are drawn from their vector art at their size times s, where the
// 800 x 600 painter puts them, transparent where the bitmaps hold the key colour; the
// baize is its light's vector art with the felt laid over it at the window's pixels
// (media/Baize.h), reaching the window's edges beyond the table's place on a screen that
// is not 4:3; all of them kept in the card cache too, so a later start at that size
// reads them back. A picture whose art the archive lacks, or holds damaged, is its bitmap
// scaled smoothly, its key colour transparent. Texts are drawn from the font files the
// sheets are made from (media/FaceGlyphs.h), at the sheet's pixel size times s,
// anti-aliased, each character in its cell scaled, 17 x s pixels right of the last, as
// the sheet places it; the clock's digits with their rim. A font whose file is missing or
// does not open draws its sheet's cells scaled smoothly instead, and so does the box of a
// missing character.

#include <array>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

#include "app/GameMedia.h"
#include "app/Loading.h"
#include "app/TablePainter.h"
#include "media/DeckArt.h"
#include "media/FaceGlyphs.h"
#include "media/Input.h"
#include "media/ScaledCanvas.h"

namespace vuzla {

// The deck's vector art, read from the resource tree while it exists.
struct DeckArtSource {
  std::string Deck;  // the deck's folder name, which names its cache entries
  std::vector<unsigned char> Svg;
};

// The card cache's pictures for a window, read before the loaded pictures that tell
// which of them serve are known, so that the reading overlaps the loading: the newest
// entry of the deck's cards at a card height, and of the table's pictures for the
// window, whatever art and pictures they were made from. The painter takes each only
// where it was made from its own.
struct CacheReadAhead {
  struct Entry {
    std::uint64_t Content = 0;
    std::vector<ArgbImage> Pictures;  // their spans made
  };
  int Width = 0;
  int Height = 0;
  int CardHeight = 0;
  std::optional<Entry> Cards;
  std::optional<Entry> Table;
};
// For a window of width x height pixels whose table's cards are cardHeight pixels high in
// the 800 x 600 layout.
CacheReadAhead ReadCacheAhead(const CardCache& cache, std::string_view deck, int cardHeight, int width, int height);

class SharpPainter : public TablePainter {
 public:
  // faces: the font files of the sheets; without them (or with one that does not open)
  // that font's texts are its sheet's cells scaled. tableArt: the table pictures' vector
  // art; a picture without usable art is its bitmap scaled.
  SharpPainter(const GameMedia& media, DeckArtSource art, CardCache cache, SheetFaceFiles faces = {},
               TableArt tableArt = {})
      : media_(media),
        art_(std::move(art)),
        cache_(std::move(cache)),
        faces_(std::move(faces)),
        tableArt_(std::move(tableArt)) {}

  // Pictures still being made are given up, their thread ends.
  ~SharpPainter() { stop_.request_stop(); }
  SharpPainter(const SharpPainter&) = delete;
  SharpPainter& operator=(const SharpPainter&) = delete;

  // The table's pictures: the score page, its four rules, the pointer and the baize.
  static constexpr std::size_t TablePictureCount = 7;

  // Pictures read ahead from the cache, for the first Prepare of the size they were read
  // for to take where they fit.
  void TakeReadAhead(std::future<CacheReadAhead> ahead) { ahead_ = std::move(ahead); }

  // Starts making the pictures for a window of width x height pixels, on a thread of its
  // own: the cards (from the cache, or drawn from the art), the baize of the whole
  // window, the score page, its rules and the pointer. Nothing happens when they are made
  // or being made for that size already; pictures being made for another size are given
  // up (the cards kept when they are done and of the same scale).
  void Prepare(int width, int height);
  // Whether the card cache holds the cards and the table's pictures for a window of
  // width x height pixels (whole or not: a damaged entry is made again).
  bool Cached(int width, int height) const;
  // Whether the pictures for the last prepared size are made.
  bool Ready();
  // For the process that makes them on a first start: the cards and the table's pictures
  // for a window of width x height pixels made into the card cache where it lacks them,
  // each written as soon as it is made and none of them held. False when they could not
  // be stored.
  bool MakeIntoCache(int width, int height) const;
  // The frame on the canvas: the baize to the window's edges, the list, the pointer, all
  // within the canvas's clip. Only when Ready() for the canvas's size.
  void Paint(const FramePicture& picture, Point pointer, ScaledCanvas& canvas);

  void Background() override;
  void Card(int cardId, int x, int y) override;
  void Picture(ScorePagePicture picture, int x, int y, bool keyed) override;
  void Text(int font, int x, int y, std::string_view text) override;
  void FadedText(int font, int x, int y, std::string_view text, int weight) override;
  void Shade(int left, int top, int right, int bottom, std::uint32_t argb) override;
  void Pointer(int x, int y) override;

 private:
  // The part of a picture that shows, and where it lies in the whole picture at the
  // scale, in window pixels.
  struct Placed {
    ArgbImage Image;
    int Left = 0;
    int Top = 0;
  };
  struct Pictures {
    double Scale = 0;
    std::vector<ArgbImage> Cards;                  // faces, then the back
    std::map<const Surface*, Placed> Scaled;       // each loaded picture, at the scale
    bool Complete = false;                         // false when given up before the end
  };
  using PictureList =
      std::array<std::pair<const Surface*, const std::vector<unsigned char>*>, TablePictureCount>;
  // The loaded pictures the table's are made from, each with its art.
  PictureList TablePictures() const;
  void DrawPicture(const Surface& picture, int x, int y);
  // A cell of the glyph table at the canvas's size: drawn from the sheet's face, or the
  // sheet's own cell scaled.
  const ArgbImage& Glyph(int font, int cell);
  ArgbImage SheetCell(int font, int cell) const;
  FaceGlyphs* FaceOf(int font);

  const GameMedia& media_;
  DeckArtSource art_;
  CardCache cache_;
  ScaledCanvas* canvas_ = nullptr;
  double scale_ = 0;
  int width_ = 0;  // the window's size prepared last
  int height_ = 0;
  Pictures pictures_;
  std::map<std::pair<int, int>, ArgbImage> glyphs_;  // by font and cell
  SheetFaceFiles faces_;
  TableArt tableArt_;
  std::array<std::unique_ptr<FaceGlyphs>, FontSheetStyles.size()> drawnFaces_;  // at facesScale_
  double facesScale_ = 0;
  std::future<CacheReadAhead> ahead_;
  // The content of the table's pictures for the window Cached() was last asked about:
  // summing the loaded pictures takes milliseconds, and the first Prepare is for that size.
  struct TableContent {
    int Width = 0;
    int Height = 0;
    std::uint64_t Content = 0;
  };
  mutable std::optional<TableContent> tableContent_;
  // Last of all: the thread making the pictures reads the members above, and the
  // future's end waits for that thread before any of them goes; the stop asked for
  // first makes that wait short.
  std::stop_source stop_;
  std::future<Pictures> pending_;
};

}  // namespace vuzla
