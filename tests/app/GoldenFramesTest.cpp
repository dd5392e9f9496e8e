// Whole frames of a seeded game, played through the real frame with scripted input,
// compared with fingerprints kept beside this test. Each frame is also saved as a PNG
// picture in the build folder, for a person to look at.
//
// After a deliberate change of the pictures or the drawing, look at the saved frames
// and run the test with VUZLA_UPDATE_GOLDEN=1 to write the new fingerprints.

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "media/Surface.h"
#include "tests/app/AppTestSupport.h"

namespace vuzla::test {
namespace {

using Fingerprints = std::map<std::string, std::uint64_t>;

Fingerprints ReadFingerprints() {
  Fingerprints result;
  std::ifstream file(VUZLA_GOLDEN_FILE);
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name;
    std::string hex;
    if (fields >> name >> hex) result[name] = std::stoull(hex, nullptr, 16);
  }
  return result;
}

void WriteFingerprints(const Fingerprints& fingerprints) {
  std::ofstream file(VUZLA_GOLDEN_FILE);
  file << "# Fingerprints of the golden frames (GoldenFramesTest.cpp): name, FNV-1a of the pixels.\n";
  for (const auto& [name, value] : fingerprints) {
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016" PRIx64, value);
    file << name << ' ' << hex << '\n';
  }
}

bool Updating() {
  const char* update = std::getenv("VUZLA_UPDATE_GOLDEN");
  return update != nullptr && std::string(update) == "1";
}

bool AnyMoving(const auto& sprites, int count) {
  for (int i = 0; i < count; ++i) {
    if (sprites[i].Moving) return true;
  }
  return false;
}

bool FanShown(const TableModel& table) {
  for (int i = 0; i < ShownVuzlaSlots; ++i) {
    if (table.WeVuzlaSlots[i].Shown || table.TheyVuzlaSlots[i].Shown) return true;
  }
  return false;
}

bool Capturing(GameState state) {
  return state == GameState::WeAreGettingCards || state == GameState::TheyAreGettingCards;
}

// A moment of play worth a picture: the first frame after which `reached` holds.
struct Moment {
  std::string Name;
  std::function<bool(const Game&)> Reached;
};

std::vector<Moment> Moments() {
  return {
      {"opening-cards",
       [](const Game& g) {
         const TableModel& t = g.table();
         return t.GameState == GameState::NormalPlay && t.TableCount == 4 &&
                !AnyMoving(t.TableSprites, t.TableCount);
       }},
      {"capture-in-flight",
       // The eighth frame of the pile's flight, the cards halfway between table and pile.
       [flight = 0](const Game& g) mutable {
         const TableModel& t = g.table();
         const bool flying = Capturing(t.GameState) && t.TableCount >= 2 &&
                             AnyMoving(t.TableSprites, t.TableCount);
         flight = flying ? flight + 1 : 0;
         return flight == 8;
       }},
      {"bonus-card-in-fan",
       [](const Game& g) {
         return FanShown(g.table()) && g.table().GameState == GameState::NormalPlay;
       }},
      {"score-page", [](const Game& g) { return g.table().GameState == GameState::EndOfMatch; }},
  };
}

std::filesystem::path FrameFile(const std::string& name) {
  const std::filesystem::path folder = std::filesystem::path(VUZLA_TEST_OUTPUT_DIR) / "frames";
  std::filesystem::create_directories(folder);
  return folder / (name + ".png");
}

TEST(GoldenFrames, SeededGameLooksAsRecorded) {
  constexpr std::uint64_t Seed = 2026;
  constexpr long FrameCap = 40000;
  TestTable table(Seed);
  std::vector<Moment> moments = Moments();
  Fingerprints taken;
  while (taken.size() < moments.size() && table.frames < FrameCap) {
    ASSERT_EQ(table.StepAsPlayer(), FrameResult::Composed);
    for (Moment& moment : moments) {
      if (taken.contains(moment.Name) || !moment.Reached(table.game)) continue;
      taken[moment.Name] = Fingerprint(table.backBuffer);
      SaveSurfacePng(table.backBuffer, FrameFile(moment.Name).string());
    }
  }
  for (const Moment& moment : moments) {
    EXPECT_TRUE(taken.contains(moment.Name)) << moment.Name << " never came in " << FrameCap << " frames";
  }

  if (Updating()) {
    WriteFingerprints(taken);
    GTEST_SKIP() << "fingerprints written to " << VUZLA_GOLDEN_FILE;
  }
  const Fingerprints recorded = ReadFingerprints();
  for (const auto& [name, value] : taken) {
    ASSERT_TRUE(recorded.contains(name)) << name << " has no recorded fingerprint";
    EXPECT_EQ(value, recorded.at(name))
        << name << " differs from the recorded frame; see " << FrameFile(name);
  }
}

}  // namespace
}  // namespace vuzla::test
