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

bool IsBonusLabel(const std::string& text) { return text.find('!') != std::string::npos; }

// The moments of the table's aids: the turn marker at each seat, a capture's label and a
// bonus capture's label (ten frames old), one of the human's, a label half faded, the
// score strip is in all of them; the score page with its lines under the totals.
std::vector<Moment> AidMoments(const TestTable& table) {
  std::vector<Moment> moments;
  for (int seat = 0; seat < 4; ++seat) {
    moments.push_back({"aids-turn-seat-" + std::to_string(seat),
                       [seat](const Game& g) { return SeatToPlay(g) == seat; }});
  }
  const TableAids& aids = table.frame.Aids();
  moments.push_back({"aids-capture-label", [&aids](const Game&) {
                       return aids.LabelAge() == 10 && !IsBonusLabel(aids.LabelText());
                     }});
  moments.push_back({"aids-bonus-label", [&aids](const Game&) {
                       return aids.LabelAge() == 10 && IsBonusLabel(aids.LabelText());
                     }});
  moments.push_back({"aids-own-capture-label", [&aids](const Game&) {
                       return aids.LabelAge() == 10 && aids.LabelSeat() == 0 && !IsBonusLabel(aids.LabelText());
                     }});
  moments.push_back({"aids-label-fading", [&aids](const Game&) {
                       return aids.LabelAge() == LabelShownFrames + LabelFadeFrames / 2;
                     }});
  moments.push_back({"aids-score-page", [](const Game& g) { return g.table().GameState == GameState::EndOfMatch; }});
  return moments;
}

// Plays the seeded game until every moment has come, taking each one's picture.
void TakeMoments(TestTable& table, std::vector<Moment> moments, Fingerprints& taken) {
  constexpr long FrameCap = 40000;
  std::size_t found = 0;
  while (found < moments.size() && table.frames < FrameCap) {
    ASSERT_EQ(table.StepAsPlayer(), FrameResult::Composed);
    for (Moment& moment : moments) {
      if (taken.contains(moment.Name) || !moment.Reached(table.game)) continue;
      taken[moment.Name] = Fingerprint(table.backBuffer);
      SaveSurfacePng(table.backBuffer, FrameFile(moment.Name).string());
      ++found;
    }
  }
  for (const Moment& moment : moments) {
    EXPECT_TRUE(taken.contains(moment.Name)) << moment.Name << " never came in " << FrameCap << " frames";
  }
}

TEST(GoldenFrames, SeededGameLooksAsRecorded) {
  constexpr std::uint64_t Seed = 2026;
  Fingerprints taken;
  {
    // With the aids off the table is drawn as it always was.
    TestTable table(Seed);
    TakeMoments(table, Moments(), taken);
  }
  {
    Settings aids = DefaultDialogSettings();
    ASSERT_TRUE(aids.ShowTableAids) << "on as the dialog opens";
    TestTable table(Seed, aids);
    TakeMoments(table, AidMoments(table), taken);
    // The pause: P tapped during the human's turn dims the table under its text.
    while (SeatToPlay(table.game) != 0) ASSERT_EQ(table.StepAsPlayer(), FrameResult::Composed);
    table.host.TapKey(PauseKey);
    ASSERT_EQ(table.Step(), FrameResult::Composed);
    taken["aids-pause"] = Fingerprint(table.backBuffer);
    SaveSurfacePng(table.backBuffer, FrameFile("aids-pause").string());
    EXPECT_EQ(table.Step(), FrameResult::Paused) << "the pause's picture is composed once";
  }
  {
    // The end of a match: the deal that takes us past the target, its score page with the
    // note of the match's end over it.
    TestTable table(Seed, DefaultDialogSettings());
    MatchStanding standing = table.game.match().Standing();
    standing.WeTotal = 150;
    standing.TheyTotal = 100;
    table.game.match().Resume(standing);
    TakeMoments(table, {{"aids-match-end", [](const Game& g) { return g.table().GameState == GameState::EndOfMatch; }}},
                taken);
    EXPECT_NE(table.game.match().Result(), MatchResult::None);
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
