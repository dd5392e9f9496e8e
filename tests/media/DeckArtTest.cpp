// Cards drawn from a deck's vector art, and the cache that keeps them between runs.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "media/DeckArt.h"
#include "tests/media/MediaTestSupport.h"

namespace vuzla {
namespace {

namespace fs = std::filesystem;

// A sheet of 13 x 5 cells of 20 x 30 units, each holding a rounded card of 16 x 24 with
// a dark mark in its top-left corner whose shade tells the cells apart. With `named`,
// each card of the four suits and the back is a group named as the art's elements are
// ("club_1" to "spade_king", "back"), listed in another order than the sheet's.
std::vector<unsigned char> SheetSvg(bool named = false) {
  const char* suits[] = {"club", "diamond", "heart", "spade"};
  const char* ranks[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "jack", "queen", "king"};
  std::string svg =
      "<svg xmlns='http://www.w3.org/2000/svg' width='260' height='150' viewBox='0 0 260 150'>";
  for (int row = 4; row >= 0; --row) {
    for (int column = 0; column < 13; ++column) {
      const int x = column * 20 + 2;
      const int y = row * 30 + 3;
      const bool card = row < 4 || column == 2;
      const std::string name = row < 4 ? std::string(suits[row]) + "_" + ranks[column] : "back";
      if (named && card) svg += "<g id='" + name + "'>";
      svg += "<rect x='" + std::to_string(x) + "' y='" + std::to_string(y) +
             "' width='16' height='24' rx='3' fill='#ffffff'/>";
      svg += "<rect x='" + std::to_string(x + 3) + "' y='" + std::to_string(y + 3) +
             "' width='4' height='4' fill='rgb(" + std::to_string(column * 19) + "," +
             std::to_string(row * 60) + ",0)'/>";
      if (named && card) svg += "</g>";
    }
  }
  svg += "</svg>";
  return {svg.begin(), svg.end()};
}

bool SameCards(const std::vector<ArgbImage>& a, const std::vector<ArgbImage>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].Width != b[i].Width || a[i].Height != b[i].Height || a[i].Pixels != b[i].Pixels) return false;
  }
  return true;
}

TEST(DeckArt, CardsComeOutAtTheAskedHeightTransparentOutsideTheirCorners) {
  for (const auto& [named, height] : {std::pair{false, 48}, {false, 96}, {true, 48}, {true, 96}}) {
    SCOPED_TRACE(named ? "each card an element of its own" : "cut from the whole sheet");
    const std::vector<ArgbImage> cards = RenderDeckArt(SheetSvg(named), height);
    ASSERT_EQ(cards.size(), static_cast<std::size_t>(DeckArtCards));
    const ArgbImage& ace = cards[0];
    EXPECT_EQ(ace.Height, height);
    EXPECT_NEAR(ace.Width, height * 16 / 24, 1);
    EXPECT_EQ(ace.At(ace.Width / 2, ace.Height / 2), 0xFFFFFFFFu) << "the middle is opaque white";
    EXPECT_LT(ace.At(0, 0) >> 24, 64u) << "the rounded corner lets the table through";
    EXPECT_LT(ace.At(ace.Width - 1, ace.Height - 1) >> 24, 64u);
    // Card id c lies in column c / 4, row c % 4; the back in the last row's third column.
    const auto markOf = [height](const ArgbImage& card) {
      return card.At(card.Width * 5 / 16, height * 5 / 24);
    };
    EXPECT_EQ(markOf(cards[0]), 0xFF000000u);
    EXPECT_EQ((markOf(cards[4 * 12 + 3]) >> 8) & 0xFF, 180u) << "king of the fourth row";
    EXPECT_EQ((markOf(cards[4 * 12 + 3]) >> 16) & 0xFF, 228u);
    EXPECT_EQ((markOf(cards[DeckArtBack]) >> 8) & 0xFF, 240u) << "the back";
    EXPECT_EQ((markOf(cards[DeckArtBack]) >> 16) & 0xFF, 38u);
  }
  EXPECT_THROW(RenderDeckArt({'n', 'o', 't'}, 48), MediaFailure);
}

// Each card drawn from its own element is the card cut from the whole sheet: every id
// finds its own element.
TEST(DeckArt, ACardsOwnElementGivesTheCardOfTheSheet) {
  for (int height : {48, 61}) {
    const std::vector<ArgbImage> named = RenderDeckArt(SheetSvg(true), height);
    const std::vector<ArgbImage> whole = RenderDeckArt(SheetSvg(false), height);
    ASSERT_EQ(named.size(), whole.size());
    for (std::size_t id = 0; id < named.size(); ++id) {
      EXPECT_EQ(named[id].Width, whole[id].Width) << id;
      EXPECT_TRUE(named[id].Pixels == whole[id].Pixels) << "card " << id << " at " << height;
    }
  }
}

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Trades the first two different words of pixels `apart` bytes apart: 8 puts them in
// neighbouring lanes of the sum, 32 in the same lane.
void SwapWords(const fs::path& entry, std::size_t apart) {
  std::string bytes = ReadFile(entry);
  for (std::size_t at = 32; at + apart + 16 <= bytes.size(); at += 8) {
    if (bytes.compare(at, 8, bytes, at + apart, 8) == 0) continue;
    for (std::size_t i = 0; i < 8; ++i) std::swap(bytes[at + i], bytes[at + apart + i]);
    break;
  }
  test::WriteFile(entry, bytes);
}

// An entry as the cache wrote them first: the same fields, closed by FNV-1a taken byte by
// byte over them.
void WriteFirstLayout(const fs::path& entry, const char (&magic)[9], std::uint64_t content,
                      const std::vector<ArgbImage>& cards) {
  std::string bytes(magic, 8);
  const auto put = [&bytes](const void* from, std::size_t size) {
    bytes.append(static_cast<const char*>(from), size);
  };
  put(&content, sizeof content);
  const std::int32_t header[2] = {cards.empty() ? 0 : cards[0].Height, static_cast<std::int32_t>(cards.size())};
  put(header, sizeof header);
  for (const ArgbImage& card : cards) {
    const std::int32_t size[2] = {card.Width, card.Height};
    put(size, sizeof size);
    put(card.Pixels.data(), card.Pixels.size() * sizeof(std::uint32_t));
  }
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3ull;
  put(&hash, sizeof hash);
  test::WriteFile(entry, bytes);
}

class CardCacheTest : public ::testing::Test {
 protected:
  test::TempFolder folder;
  fs::path root = folder.File("cache");
  CardCache cache{root};
  std::vector<unsigned char> svg = SheetSvg();
  std::uint64_t content = ContentHash(svg);
};

TEST_F(CardCacheTest, AMissIsRenderedAndStoredAndThenFound) {
  EXPECT_FALSE(cache.Load("Royal", 48, content));
  const std::vector<ArgbImage> drawn = DeckCards(cache, "Royal", svg, 48);
  ASSERT_TRUE(fs::exists(cache.EntryPath("Royal", 48, content)));
  const auto found = cache.Load("Royal", 48, content);
  ASSERT_TRUE(found);
  EXPECT_TRUE(SameCards(*found, drawn));
  EXPECT_TRUE(SameCards(DeckCards(cache, "Royal", svg, 48), drawn));
  // Another deck, height or art is another entry.
  EXPECT_FALSE(cache.Load("Roya2", 48, content));
  EXPECT_FALSE(cache.Load("Royal", 49, content));
  EXPECT_FALSE(cache.Load("Royal", 48, content + 1));
}

TEST_F(CardCacheTest, CardsGivenUpAreNeitherReturnedNorStored) {
  std::stop_source stop;
  stop.request_stop();
  EXPECT_TRUE(RenderDeckArt(svg, 48, stop.get_token()).empty());
  EXPECT_TRUE(DeckCards(cache, "Royal", svg, 48, stop.get_token()).empty());
  EXPECT_FALSE(cache.Load("Royal", 48, content));
  EXPECT_FALSE(fs::exists(root) && !fs::is_empty(root)) << "nothing written, not even in part";
  // Cards found in the cache are whole already: given, stop or not.
  const std::vector<ArgbImage> drawn = DeckCards(cache, "Royal", svg, 48);
  EXPECT_TRUE(SameCards(DeckCards(cache, "Royal", svg, 48, stop.get_token()), drawn));
}

TEST_F(CardCacheTest, OtherPicturesAreKeptUnderANameOfTheirOwn) {
  // Pictures of different sizes, one of them a line two pixels high.
  const std::vector<ArgbImage> pictures{{3, 2, std::vector<std::uint32_t>(6, 0xFF102030u)},
                                        {540, 2, std::vector<std::uint32_t>(1080, 0x80000000u)},
                                        {1, 7, std::vector<std::uint32_t>(7, 0u)}};
  EXPECT_FALSE(cache.LoadPictures("table", 1080, content, pictures.size()));
  ASSERT_TRUE(cache.Store("table", 1080, content, pictures));
  const auto found = cache.LoadPictures("table", 1080, content, pictures.size());
  ASSERT_TRUE(found);
  EXPECT_TRUE(SameCards(*found, pictures));
  EXPECT_FALSE(cache.LoadPictures("table", 1080, content, pictures.size() + 1)) << "another count";
  EXPECT_FALSE(cache.LoadPictures("table", 1081, content, pictures.size()));
  EXPECT_FALSE(cache.Load("table", 1080, content)) << "not a deck's 53 cards of one height";
  // A deck's entries and the pictures' do not prune each other.
  ASSERT_TRUE(cache.Store("Royal", 48, content, RenderDeckArt(svg, 48)));
  EXPECT_TRUE(cache.LoadPictures("table", 1080, content, pictures.size()));
}

TEST_F(CardCacheTest, KeepsTheLastFewSizesOfADeck) {
  const std::vector<ArgbImage> cards = RenderDeckArt(svg, 48);
  ASSERT_TRUE(cache.Store("Roya2", 48, content, cards));  // another deck stays
  for (int height = 40; height < 46; ++height) {
    ASSERT_TRUE(cache.Store("Royal", height, content, cards));
    fs::last_write_time(cache.EntryPath("Royal", height, content),
                        fs::file_time_type::clock::now() + std::chrono::seconds(height));
  }
  for (int height = 40; height < 46; ++height) {
    EXPECT_EQ(fs::exists(cache.EntryPath("Royal", height, content)), height >= 43) << height;
  }
  EXPECT_TRUE(fs::exists(cache.EntryPath("Roya2", 48, content)));
}

TEST_F(CardCacheTest, ADamagedEntryIsNotFoundAndIsMadeAgain) {
  const std::vector<ArgbImage> drawn = DeckCards(cache, "Royal", svg, 48);
  const fs::path entry = cache.EntryPath("Royal", 48, content);
  const auto size = fs::file_size(entry);
  struct Damage {
    const char* what;
    std::function<void()> apply;
  };
  const Damage damages[] = {
      {"cut short", [&] { fs::resize_file(entry, size / 2); }},
      {"one pixel changed",
       [&] {
         std::fstream file(entry, std::ios::in | std::ios::out | std::ios::binary);
         file.seekp(static_cast<std::streamoff>(size / 2));
         file.put('\x5A');
       }},
      {"bytes added", [&] { std::ofstream(entry, std::ios::app | std::ios::binary) << "more"; }},
      {"made for other art",
       [&] {
         std::fstream file(entry, std::ios::in | std::ios::out | std::ios::binary);
         file.seekp(8);
         file.put('\x01');
       }},
      // The sum is taken a word at a time in lanes: a byte short of a whole block, and
      // words that trade places within a lane or across lanes, are caught all the same.
      {"the last byte before the sum changed",
       [&] {
         std::fstream file(entry, std::ios::in | std::ios::out | std::ios::binary);
         file.seekp(static_cast<std::streamoff>(size - 9));
         file.put('\x5A');
       }},
      {"two words of pixels swapped", [&] { SwapWords(entry, 8); }},
      {"two words of a lane swapped", [&] { SwapWords(entry, 32); }},
      {"zeros added before the sum",
       [&] {
         std::string bytes = ReadFile(entry);
         bytes.insert(bytes.size() - 8, std::string(8, '\0'));
         test::WriteFile(entry, bytes);
       }},
      // An entry written before the sum was taken a word at a time: the first layout's
      // magic with its byte-by-byte sum, and the same under the present magic.
      {"the first layout", [&] { WriteFirstLayout(entry, "VZCARDS1", content, drawn); }},
      {"the first layout's sum under the present magic",
       [&] { WriteFirstLayout(entry, "VZCARDS2", content, drawn); }},
  };
  for (const Damage& damage : damages) {
    ASSERT_TRUE(cache.Store("Royal", 48, content, drawn));
    damage.apply();
    EXPECT_FALSE(cache.Load("Royal", 48, content)) << damage.what;
    EXPECT_TRUE(SameCards(DeckCards(cache, "Royal", svg, 48), drawn)) << damage.what;
    EXPECT_TRUE(cache.Load("Royal", 48, content)) << damage.what << ": the entry is made again";
  }
}

// Written one picture at a time, the entry is the one written whole, and it is found only
// once finished.
TEST_F(CardCacheTest, AnEntryWrittenPictureByPictureIsTheWholeOnes) {
  const std::vector<ArgbImage> drawn = RenderDeckArt(svg, 48);
  ASSERT_TRUE(cache.Store("Royal", 48, content, drawn));
  const std::string whole = ReadFile(cache.EntryPath("Royal", 48, content));
  fs::remove(cache.EntryPath("Royal", 48, content));

  std::optional<CardCache::Writer> writer = cache.Begin("Royal", 48, content, drawn.size());
  ASSERT_TRUE(writer);
  for (const ArgbImage& card : drawn) {
    EXPECT_FALSE(cache.Load("Royal", 48, content)) << "not found before it is finished";
    ASSERT_TRUE(writer->Add(card));
  }
  EXPECT_FALSE(cache.Load("Royal", 48, content));
  ASSERT_TRUE(writer->Finish());
  EXPECT_EQ(ReadFile(cache.EntryPath("Royal", 48, content)), whole);
  EXPECT_EQ(cache.ContentsOf("Royal", 48), std::vector<std::uint64_t>{content});
}

// An entry given up, short of pictures or with one too many is never found, and its
// writer leaves no file behind.
TEST_F(CardCacheTest, AnUnfinishedEntryIsNeverFound) {
  const std::vector<ArgbImage> drawn = RenderDeckArt(svg, 48);
  struct Case {
    const char* what;
    std::size_t added;   // pictures added
    bool finished;       // Finish asked for
  };
  const Case cases[] = {{"given up halfway", drawn.size() / 2, false},
                        {"given up before the first picture", 0, false},
                        {"finished a picture short", drawn.size() - 1, true},
                        {"a picture too many", drawn.size() + 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      std::optional<CardCache::Writer> writer = cache.Begin("Royal", 48, content, drawn.size());
      ASSERT_TRUE(writer);
      bool added = true;
      for (std::size_t i = 0; i < c.added; ++i) added = writer->Add(drawn[i % drawn.size()]) && added;
      EXPECT_EQ(added, c.added <= drawn.size());
      if (c.finished) {
        EXPECT_FALSE(writer->Finish());
      }
    }
    EXPECT_FALSE(cache.Load("Royal", 48, content));
    EXPECT_TRUE(fs::is_empty(root)) << "nothing left, not even in part";
  }
}

// A writer killed halfway leaves its part beside the entry: never found as the entry,
// and removed by the next writer, unless the process that writes it still runs.
TEST_F(CardCacheTest, PartsLeftByKilledWritersGoWithTheNextWriter) {
  const std::vector<ArgbImage> drawn = RenderDeckArt(svg, 48);
  const pid_t ended = fork();
  if (ended == 0) _exit(0);
  ASSERT_GT(ended, 0);
  int status = 0;
  ASSERT_EQ(waitpid(ended, &status, 0), ended);
  ASSERT_TRUE(cache.Store("Royal", 48, content, drawn));
  const std::string whole = ReadFile(cache.EntryPath("Royal", 48, content));
  const std::string entry = cache.EntryPath("Royal", 48, content).string();
  const std::string otherEntry = cache.EntryPath("Royal", 40, content).string();
  const std::string leftHere = entry + ".part" + std::to_string(ended);
  const std::string leftBeside = otherEntry + ".part" + std::to_string(ended);
  const std::string running = entry + ".part" + std::to_string(getppid());
  fs::remove(entry);
  for (const std::string& part : {leftHere, leftBeside, running}) test::WriteFile(part, whole.substr(0, whole.size() / 2));
  EXPECT_FALSE(cache.Load("Royal", 48, content));
  EXPECT_TRUE(cache.ContentsOf("Royal", 48).empty()) << "a part is no entry";

  EXPECT_TRUE(SameCards(DeckCards(cache, "Royal", svg, 48), drawn));
  EXPECT_EQ(ReadFile(entry), whole);
  EXPECT_FALSE(fs::exists(leftHere));
  EXPECT_FALSE(fs::exists(leftBeside));
  EXPECT_TRUE(fs::exists(running)) << "its writer may still be at work";
}

TEST_F(CardCacheTest, AFolderThatCannotBeWrittenIsSkipped) {
  test::WriteFile(folder.File("a-file"), "not a folder");
  const CardCache blocked(fs::path(folder.File("a-file")) / "vuzla");
  EXPECT_FALSE(blocked.Store("Royal", 48, content, RenderDeckArt(svg, 48)));
  EXPECT_EQ(DeckCards(blocked, "Royal", svg, 48).size(), static_cast<std::size_t>(DeckArtCards));
  EXPECT_FALSE(blocked.Load("Royal", 48, content));

  if (geteuid() != 0) {  // the superuser writes anywhere
    fs::create_directories(root);
    fs::permissions(root, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(cache.Store("Royal", 48, content, RenderDeckArt(svg, 48)));
    fs::permissions(root, fs::perms::owner_all);
  }
  EXPECT_FALSE(CardCache(fs::path()).Store("Royal", 48, content, RenderDeckArt(svg, 48)));
}

TEST(CardCacheFolder, FollowsTheDesktopsCacheFolder) {
  const std::string savedCache = std::getenv("XDG_CACHE_HOME") ? std::getenv("XDG_CACHE_HOME") : "";
  const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  setenv("XDG_CACHE_HOME", "/somewhere/cache", 1);
  EXPECT_EQ(CardCache::DefaultFolder(), fs::path("/somewhere/cache/vuzla"));
  unsetenv("XDG_CACHE_HOME");
  setenv("HOME", "/home/player", 1);
  EXPECT_EQ(CardCache::DefaultFolder(), fs::path("/home/player/.cache/vuzla"));
  if (savedCache.empty()) unsetenv("XDG_CACHE_HOME"); else setenv("XDG_CACHE_HOME", savedCache.c_str(), 1);
  setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
}  // namespace vuzla
