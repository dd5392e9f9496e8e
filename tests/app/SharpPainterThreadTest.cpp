// The sharp painter's pictures are made on a thread of their own: what it makes is what
// the same drawing on this thread gives, a window resized while they are made gets the
// pictures of its last size, and a painter that goes while they are made ends cleanly.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/Loading.h"
#include "app/SharpPainter.h"
#include "media/DeckArt.h"
#include "tests/ScratchFolder.h"
#include "tests/app/AppTestSupport.h"

namespace vuzla {
namespace {

namespace fs = std::filesystem;

struct Window {
  Window(int width, int height) : pixels(static_cast<std::size_t>(width) * height, 0x00ABCDEFu) {
    canvas.Attach(pixels.data(), width * 4, width, height);
  }
  std::vector<std::uint32_t> pixels;
  ScaledCanvas canvas;
};

// A table with cards in play: the stock, the hands dealt, a card on the pile.
FramePicture CardsInPlay() {
  FramePicture picture;
  picture.Table.CardCount = 4;
  picture.Table.Cards[0] = {0, 120, 200};
  picture.Table.Cards[1] = {51, 300, 420};
  picture.Table.Cards[2] = {37, 520, 90};
  picture.Table.Cards[3] = {CardBack, 400, 250};
  picture.ClockX = 700;
  picture.ClockY = 570;
  return picture;
}

class SharpPainterThreadTest : public ::testing::Test {
 protected:
  SharpPainterThreadTest() : art(ReadDeckArt(test::TestResourceRoot(), "Royal")) {
    EXPECT_FALSE(art.empty()) << "the archive ships the deck's vector art";
  }

  std::unique_ptr<SharpPainter> PainterWith(const fs::path& cache) const {
    return std::make_unique<SharpPainter>(table.media, DeckArtSource{"Royal", art}, CardCache(cache),
                                          SheetFaceFiles{}, tableArt);
  }

  static void WaitUntilReady(SharpPainter& painter) {
    while (!painter.Ready()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }

  // The frame of CardsInPlay at width x height, from a painter prepared for that size.
  static std::vector<std::uint32_t> Painted(SharpPainter& painter, int width, int height) {
    Window window(width, height);
    painter.Prepare(width, height);
    WaitUntilReady(painter);
    painter.Paint(CardsInPlay(), {-100, -100}, window.canvas);
    return window.pixels;
  }

  static bool PartsLeft(const fs::path& cache) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(cache, error))
      if (entry.path().string().find(".part") != std::string::npos) return true;
    return false;
  }

  test::TestTable table{3};
  std::vector<unsigned char> art;
  TableArt tableArt = ReadTableArt(test::TestResourceRoot());
};

// The cards the thread made and stored are the cards drawn here, and a start that reads
// them back paints the very frame of the start that made them.
TEST_F(SharpPainterThreadTest, PicturesMadeOnItsThreadAreThoseMadeHere) {
  const testing::ScratchFolder cache{"vuzla-sharp-thread"};
  for (const auto& [width, height] : {std::pair{1920, 1080}, {1024, 768}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    const std::vector<std::uint32_t> made = Painted(*PainterWith(cache.Path), width, height);

    const Rect place = PictureRectInWindow(width, height);
    const int cardHeight = static_cast<int>(std::lround(DeckCardHeight * (place.right - place.left) / 800.0));
    const std::optional<std::vector<ArgbImage>> stored = CardCache(cache.Path).Load("Royal", cardHeight, ContentHash(art));
    ASSERT_TRUE(stored) << "the cards are kept for the next start";
    const std::vector<ArgbImage> here = RenderDeckArt(art, cardHeight);
    ASSERT_EQ(stored->size(), here.size());
    for (std::size_t id = 0; id < here.size(); ++id) {
      EXPECT_EQ((*stored)[id].Width, here[id].Width) << id;
      EXPECT_TRUE((*stored)[id].Pixels == here[id].Pixels) << "card " << id;
    }
    EXPECT_TRUE(Painted(*PainterWith(cache.Path), width, height) == made) << "read back from the cache";
  }
}

// A window whose size changes while its pictures are made: those of the first size are
// given up, and the frame is that of a painter that only ever knew the last size.
TEST_F(SharpPainterThreadTest, AWindowResizedWhileThePicturesAreMadeGetsItsLastSize) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> sizes;  // prepared one after another, at once
  };
  const Case cases[] = {
      {"smaller", {{1920, 1080}, {1024, 768}}},
      {"another shape at the same scale", {{1920, 1080}, {2200, 1080}}},
      {"there and back", {{1024, 768}, {1920, 1080}, {1024, 768}}},
  };
  // At once, or once the first size's cards are likely made.
  for (const int pauseMs : {0, 250}) {
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(pauseMs) + " ms apart");
    const testing::ScratchFolder resized{"vuzla-sharp-resized"};
    const testing::ScratchFolder direct{"vuzla-sharp-direct"};
    const auto [width, height] = c.sizes.back();
    std::unique_ptr<SharpPainter> painter = PainterWith(resized.Path);
    for (const auto& [w, h] : c.sizes) {
      painter->Prepare(w, h);
      std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    }
    const std::vector<std::uint32_t> painted = Painted(*painter, width, height);
    EXPECT_TRUE(painted == Painted(*PainterWith(direct.Path), width, height));
    EXPECT_FALSE(PartsLeft(resized.Path)) << "no entry is left half written";
  }
  }
}

// A painter that goes while its pictures are made (the player quits on the first frame):
// its thread stops and ends before the painter's members go, writes no half entry, and
// the next start finds the cache whole or missing, never damaged.
TEST_F(SharpPainterThreadTest, APainterGoneWhileThePicturesAreMadeEndsCleanly) {
  for (const int waitMs : {0, 5, 40}) {
    SCOPED_TRACE("gone after " + std::to_string(waitMs) + " ms");
    const testing::ScratchFolder cache{"vuzla-sharp-quit"};
    {
      std::unique_ptr<SharpPainter> painter = PainterWith(cache.Path);
      painter->Prepare(1920, 1080);
      std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
    }
    EXPECT_FALSE(PartsLeft(cache.Path));
    const testing::ScratchFolder fresh{"vuzla-sharp-fresh"};
    EXPECT_TRUE(Painted(*PainterWith(cache.Path), 1920, 1080) == Painted(*PainterWith(fresh.Path), 1920, 1080));
  }
}

// Pictures read from the cache before the loaded pictures are known serve only the size
// they were read for and only where they were made from the same art and pictures: a
// painter whose own cache is empty paints the frame of one that made its pictures, and
// draws nothing itself where the read-ahead fits.
TEST_F(SharpPainterThreadTest, PicturesReadAheadServeOnlyWhereTheyFit) {
  const testing::ScratchFolder filled{"vuzla-sharp-filled"};
  const std::vector<std::uint32_t> made = Painted(*PainterWith(filled.Path), 1920, 1080);
  Painted(*PainterWith(filled.Path), 1024, 768);
  // Entries under the same names and keys, made from other art.
  const testing::ScratchFolder other{"vuzla-sharp-other"};
  const int cardHeight = static_cast<int>(std::lround(DeckCardHeight * 1.8));
  const std::vector<ArgbImage> blank(SharpPainter::TablePictureCount, ArgbImage{4, 4, std::vector<std::uint32_t>(16, 0xFF000000u)});
  ASSERT_TRUE(CardCache(other.Path).Store("Royal", cardHeight, ContentHash(art) + 1,
                                          std::vector<ArgbImage>(DeckArtCards, ArgbImage{100, cardHeight,
                                              std::vector<std::uint32_t>(100 * static_cast<std::size_t>(cardHeight), 0xFF000000u)})));
  ASSERT_TRUE(CardCache(other.Path).Store("table", 1080, 12345, blank));
  struct Case {
    const char* what;
    fs::path readFrom;
    std::pair<int, int> readFor;
    bool serves;
  };
  const Case cases[] = {{"read for this size", filled.Path, {1920, 1080}, true},
                        {"read for another size", filled.Path, {1024, 768}, false},
                        {"made from other art", other.Path, {1920, 1080}, false},
                        {"nothing to read", other.Path / "none", {1920, 1080}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const testing::ScratchFolder empty{"vuzla-sharp-ahead"};
    std::unique_ptr<SharpPainter> painter = PainterWith(empty.Path);
    painter->TakeReadAhead(std::async(std::launch::async, [&c] {
      return ReadCacheAhead(CardCache(c.readFrom), "Royal", DeckCardHeight, c.readFor.first, c.readFor.second);
    }));
    EXPECT_TRUE(Painted(*painter, 1920, 1080) == made);
    EXPECT_EQ(fs::is_empty(empty.Path), c.serves) << "drawn and stored where nothing served";
  }
}

}  // namespace
}  // namespace vuzla
