// The process that makes the sharp pictures on a first start: what it stores is what the
// game would make itself, and a maker ended while at work leaves nothing behind.

#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/Loading.h"
#include "app/PictureMaker.h"
#include "app/SharpPainter.h"
#include "tests/ScratchFolder.h"
#include "tests/app/AppTestSupport.h"

namespace vuzla {
namespace {

namespace fs = std::filesystem;

// The maker's private folders and cache pointed at scratch folders of the test, as long
// as it lives.
class MakerFolders {
 public:
  MakerFolders() {
    for (const char* name : {"XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "TMPDIR"}) {
      const char* value = std::getenv(name);
      kept_.push_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
    }
    setenv("XDG_CACHE_HOME", cache.Path.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", run.Path.c_str(), 1);
    setenv("TMPDIR", run.Path.c_str(), 1);
  }
  ~MakerFolders() {
    const char* names[] = {"XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "TMPDIR"};
    for (std::size_t i = 0; i < kept_.size(); ++i) {
      if (kept_[i]) setenv(names[i], kept_[i]->c_str(), 1); else unsetenv(names[i]);
    }
  }
  MakerFolders(const MakerFolders&) = delete;
  MakerFolders& operator=(const MakerFolders&) = delete;

  fs::path Cards() const { return cache.Path / "vuzla"; }
  std::vector<std::string> CacheFiles() const {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(Cards(), error)) names.push_back(entry.path().filename().string());
    return names;
  }
  bool NothingUnpacked() const { return fs::is_empty(run.Path); }

  testing::ScratchFolder cache{"vuzla-maker-cache"};
  testing::ScratchFolder run{"vuzla-maker-run"};

 private:
  std::vector<std::optional<std::string>> kept_;
};

struct Window {
  Window(int width, int height) : pixels(static_cast<std::size_t>(width) * height, 0) {
    canvas.Attach(pixels.data(), width * 4, width, height);
  }
  std::vector<std::uint32_t> pixels;
  ScaledCanvas canvas;
};

class PictureMakerTest : public ::testing::Test {
 protected:
  // A painter as the game makes it, its score card in `language` ("" for English).
  std::unique_ptr<SharpPainter> PainterWith(const fs::path& cache, const std::string& language = "") const {
    return std::make_unique<SharpPainter>(table.media, DeckArtSource{"Royal", ReadDeckArt(test::TestResourceRoot(), "Royal")},
                                          CardCache(cache), SheetFaceFiles{},
                                          ReadTableArt(test::TestResourceRoot(), language));
  }
  // A frame with cards, the score page's rules and the pointer on the baize.
  std::vector<std::uint32_t> Painted(SharpPainter& painter, int width, int height) const {
    FramePicture picture;
    picture.Table.CardCount = 3;
    picture.Table.Cards[0] = {0, 120, 200};
    picture.Table.Cards[1] = {51, 300, 420};
    picture.Table.Cards[2] = {CardBack, 400, 250};
    picture.ClockX = 700;
    picture.ClockY = 570;
    Window window(width, height);
    painter.Prepare(width, height);
    while (!painter.Ready()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    painter.Paint(picture, {300, 300}, window.canvas);
    return window.pixels;
  }
  static bool WaitForEnd(PictureMaker& maker) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (maker.Running()) {
      if (std::chrono::steady_clock::now() > until) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }

  test::TestTable table{3};
};

TEST_F(PictureMakerTest, ItStoresThePicturesTheGameWouldMake) {
  for (const auto& [width, height] : {std::pair{1024, 768}, {1920, 1080}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    const MakerFolders folders;
    EXPECT_FALSE(PainterWith(folders.Cards())->Cached(width, height));
    std::optional<PictureMaker> maker = PictureMaker::Start(VUZLA_GAME, "Royal", width, height, "");
    ASSERT_TRUE(maker);
    ASSERT_TRUE(WaitForEnd(*maker));
    EXPECT_TRUE(maker->Stored());
    EXPECT_TRUE(folders.NothingUnpacked()) << "its unpacked tree is removed";
    EXPECT_TRUE(PainterWith(folders.Cards())->Cached(width, height));
    EXPECT_FALSE(PainterWith(folders.Cards())->Cached(width + 400, height + 300)) << "only for that size";
    const testing::ScratchFolder fresh{"vuzla-maker-fresh"};
    EXPECT_TRUE(Painted(*PainterWith(folders.Cards()), width, height) == Painted(*PainterWith(fresh.Path), width, height));
  }
}

// A game in another language shows that language's score card: the maker draws that
// card when told, so the game finds its pictures made rather than drawing them itself.
TEST_F(PictureMakerTest, ItDrawsTheScoreCardOfTheGamesLanguage) {
  for (const char* language : {"el", "sr_Latn"}) {
    SCOPED_TRACE(language);
    table.media.Texts.PicturesLanguage = language;  // the game's small pictures in it too
    LoadImages(table.media, test::TestResourceRoot(), table.settings, table.game);
    const MakerFolders folders;
    std::optional<PictureMaker> english = PictureMaker::Start(VUZLA_GAME, "Royal", 1024, 768, "");
    ASSERT_TRUE(english);
    ASSERT_TRUE(WaitForEnd(*english));
    EXPECT_FALSE(PainterWith(folders.Cards(), language)->Cached(1024, 768)) << "the English card is not the game's";
    std::optional<PictureMaker> maker = PictureMaker::Start(VUZLA_GAME, "Royal", 1024, 768, language);
    ASSERT_TRUE(maker);
    ASSERT_TRUE(WaitForEnd(*maker));
    EXPECT_TRUE(maker->Stored());
    EXPECT_TRUE(PainterWith(folders.Cards(), language)->Cached(1024, 768));
  }
}

// The game ends (or the window goes) while the maker is at work: it is ended and waited
// for, its unpacked tree is removed, no entry is left half written, and the cache it
// leaves gives the next start the pictures the game makes itself.
TEST_F(PictureMakerTest, AMakerEndedWhileAtWorkLeavesNothingBehind) {
  for (const int afterMs : {0, 30, 150}) {
    SCOPED_TRACE("ended after " + std::to_string(afterMs) + " ms");
    const MakerFolders folders;
    {
      std::optional<PictureMaker> maker = PictureMaker::Start(VUZLA_GAME, "Royal", 1920, 1080, "");
      ASSERT_TRUE(maker);
      std::this_thread::sleep_for(std::chrono::milliseconds(afterMs));
    }
    EXPECT_TRUE(folders.NothingUnpacked());
    for (const std::string& name : folders.CacheFiles()) EXPECT_EQ(name.find(".part"), std::string::npos) << name;
    const testing::ScratchFolder fresh{"vuzla-maker-fresh"};
    EXPECT_TRUE(Painted(*PainterWith(folders.Cards()), 1920, 1080) == Painted(*PainterWith(fresh.Path), 1920, 1080));
  }
}

// The maker writes each picture as soon as it is made; killed while it writes the cards or
// the table's pictures (no chance to clean up), it leaves the entries it finished and a
// part that is never taken for an entry: the next start paints the frame of a start from
// nothing, and its writing sweeps the part away.
TEST_F(PictureMakerTest, AMakerKilledHalfwayLeavesACacheTheNextStartUses) {
  struct Case {
    const char* what;
    const char* writing;  // the part being written when it is killed
  };
  const Case cases[] = {{"while it writes the cards", "Royal-"}, {"while it writes the table's pictures", "table-"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const MakerFolders folders;
    std::optional<PictureMaker> maker = PictureMaker::Start(VUZLA_GAME, "Royal", 1920, 1080, "");
    ASSERT_TRUE(maker);
    std::string part;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (part.empty() && maker->Running() && std::chrono::steady_clock::now() < until) {
      for (const std::string& name : folders.CacheFiles())
        if (name.starts_with(c.writing) && name.find(".part") != std::string::npos) part = name;
    }
    ASSERT_FALSE(part.empty()) << "the part was seen while written";
    ASSERT_EQ(::kill(std::stoi(part.substr(part.rfind(".part") + 5)), SIGKILL), 0);
    ASSERT_TRUE(WaitForEnd(*maker));
    EXPECT_FALSE(maker->Stored());
    const std::vector<std::string> left = folders.CacheFiles();
    EXPECT_NE(std::find(left.begin(), left.end(), part), left.end()) << "a killed writer cleans nothing up";

    const testing::ScratchFolder fresh{"vuzla-maker-fresh"};
    EXPECT_TRUE(Painted(*PainterWith(folders.Cards()), 1920, 1080) == Painted(*PainterWith(fresh.Path), 1920, 1080));
    for (const std::string& name : folders.CacheFiles()) EXPECT_EQ(name.find(".part"), std::string::npos) << name;
    EXPECT_TRUE(PainterWith(folders.Cards())->Cached(1920, 1080));
  }
}

TEST_F(PictureMakerTest, AMakerThatCannotStartOrFailsStoresNothing) {
  const MakerFolders folders;
  struct Case {
    const char* what;
    std::string program;
    std::string deck;
  };
  const Case cases[] = {{"no such program", (folders.run.Path / "missing").string(), "Royal"},
                        {"a deck the game does not have", VUZLA_GAME, "Royal2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::optional<PictureMaker> maker = PictureMaker::Start(c.program, c.deck, 1024, 768, "");
    if (maker) {
      ASSERT_TRUE(WaitForEnd(*maker));
      EXPECT_FALSE(maker->Stored());
    }
    EXPECT_TRUE(folders.CacheFiles().empty());
    EXPECT_TRUE(folders.NothingUnpacked());
  }
}

}  // namespace
}  // namespace vuzla
