#pragma once
// Cards drawn fresh from a deck's vector art at their height on screen, and kept between
// runs in a cache folder so that a later start at that size only reads them back.
//
// The art is one sheet of 13 columns (ace to king) by five rows (clubs, diamonds, hearts,
// spades, then the jokers and the back); card id c lies in column c / 4 and row c % 4,
// the back in the last row's third column.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "media/ScaledCanvas.h"

namespace vuzla {

inline constexpr int DeckArtCards = 53;  // 52 faces, then the back
inline constexpr int DeckArtBack = 52;

// The 53 cards of a sheet (SVG, or SVG compressed with gzip), each cardHeight pixels
// high, premultiplied, transparent outside the card. Each card is drawn alone, straight
// into its own picture from the element the art names for it ("#club_1" to
// "#spade_king", "#back"), or else from the whole sheet cut to the card; no picture of the
// whole sheet is held. Art that cannot be read throws MediaFailure; once a stop is
// requested the cards not yet begun are left, and nothing is returned.
std::vector<ArgbImage> RenderDeckArt(const std::vector<unsigned char>& svg, int cardHeight,
                                     std::stop_token stop = {});
// The same cards handed to `take` one at a time, in order, each drawn into the one
// picture `take` is given (so that no more than one is held); false once a stop is
// requested or `take` returns false, the cards after it not drawn.
bool RenderDeckArtEach(const std::vector<unsigned char>& svg, int cardHeight, std::stop_token stop,
                       const std::function<bool(const ArgbImage&)>& take);

// FNV-1a over the bytes: the cache tells apart the art of different archives by it.
std::uint64_t ContentHash(const std::vector<unsigned char>& bytes);

// Rendered decks on disk, one file per deck, card height and content of the art. An entry
// that is missing, damaged (cut short, or not what was written) or made for other art is
// not found; a folder that cannot be made or written is skipped without a word.
class CardCache {
 public:
  explicit CardCache(std::filesystem::path folder) : folder_(std::move(folder)) {}
  // $XDG_CACHE_HOME/vuzla, or ~/.cache/vuzla; empty where neither is set.
  static std::filesystem::path DefaultFolder();

  std::filesystem::path EntryPath(std::string_view deck, int cardHeight, std::uint64_t content) const;
  // The contents of the entries kept under a name (a deck's, or another) and a key (the
  // card height), the entry written last first.
  std::vector<std::uint64_t> ContentsOf(std::string_view name, int key) const;
  std::optional<std::vector<ArgbImage>> Load(std::string_view deck, int cardHeight, std::uint64_t content) const;
  // False when the entry could not be written. Of each deck, the entries of the
  // KeptSizes sizes written last stay; older ones are removed.
  bool Store(std::string_view deck, int cardHeight, std::uint64_t content,
             const std::vector<ArgbImage>& cards) const;

  // An entry written one picture at a time, so that its writer holds none of them: the
  // bytes go to a file beside the entry, renamed into place only when the last of the
  // `count` pictures is added and everything reached the disk. An entry left unfinished
  // (given up, a failure, the process ended) is never found; its file goes with the
  // writer, or, left by a process that was killed, with the next start's writer.
  class Writer {
   public:
    Writer(Writer&& other) noexcept;
    Writer& operator=(Writer&&) = delete;
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    ~Writer();
    // False when it could not be written (the entry is then given up).
    bool Add(const ArgbImage& picture);
    // Once every picture is added: the entry in its place, and of a deck the older
    // sizes pruned. False when it could not be completed.
    bool Finish();

   private:
    friend class CardCache;
    struct Open;
    explicit Writer(std::unique_ptr<Open> open);
    void GiveUp() noexcept;
    std::unique_ptr<Open> open_;
  };
  // Nothing when the folder cannot be made or the file cannot be written.
  std::optional<Writer> Begin(std::string_view name, int key, std::uint64_t content, std::size_t count) const;
  static constexpr std::size_t KeptSizes = 3;

  // Any other set of pictures made for a size: stored with Store under a name of their
  // own (not a deck's), found only as `count` pictures of at most MaxPictureSide pixels a side.
  std::optional<std::vector<ArgbImage>> LoadPictures(std::string_view name, int key, std::uint64_t content,
                                                     std::size_t count) const;
  static constexpr int MaxPictureSide = 16384;

 private:
  std::optional<std::vector<ArgbImage>> LoadEntry(std::string_view name, int key, std::uint64_t content,
                                                  std::size_t count, const std::function<bool(int, int)>& fits) const;
  void Prune(std::string_view deck, const std::filesystem::path& kept) const;
  std::filesystem::path folder_;
};

// From the cache when it holds them, else rendered and stored; nothing, and nothing
// stored, once a stop is requested while they are rendered.
std::vector<ArgbImage> DeckCards(const CardCache& cache, std::string_view deck,
                                 const std::vector<unsigned char>& svg, int cardHeight, std::stop_token stop = {});

}  // namespace vuzla
