// A match left between deals and taken up again: the next deal is dealt and played the
// same way as in the match that went on, with the same totals, target, history and
// first seat, also after the point has been through the kept file.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>

#include "app/Keeping.h"
#include "app/Resume.h"
#include "setup/SavedMatch.h"
#include "tests/ScratchFolder.h"
#include "tools/sim/Simulator.h"

namespace vuzla {
namespace {

// A seeded generator in reach, a clock that moves 1000/60 ms a frame, silence.
struct OpenServices final : Services {
  explicit OpenServices(std::uint64_t seed) : Generator(seed) {}
  double RandomUnit() override { return Generator.Unit(); }
  std::uint32_t TickCount() override { return Now; }
  void PlayWave(SoundSlot) override {}
  void ShowMessage(const std::string&) override {}
  Random Generator;
  std::uint32_t Now = 0;
};

struct Table {
  explicit Table(const Settings& settings, std::uint64_t seed) : Services(seed), Play(settings, Services) {}

  // One frame: a click on the score page or on the top card of the human's hand.
  void Frame() {
    const TableModel& t = Play.table();
    int x = 0, y = 0;
    bool press = t.GameState == GameState::EndOfMatch;
    if (t.AwaitingHuman && !t.HumanChose) {
      for (int i = HandSlots - 1; i >= 0; --i) {
        const CardSprite& card = t.SeatHand[0][i];
        if (!card.Visible || card.Moving) continue;
        x = card.HomeX + card.Width / 2;
        y = card.HomeY + card.Height / 2;
        press = true;
        break;
      }
    }
    Play.HandleClick(x, y, press, false);
    Play.MatchStep();
    Play.LaunchClickedCard();
    clockMs += 1000.0 / 60.0;
    Services.Now = static_cast<std::uint32_t>(std::floor(clockMs));
    if (Keeping) Keeping->AfterFrame(Play, Services.Generator);  // as the game does
  }
  // Plays on until the deal now in progress is over (its score page shows).
  void PlayToTheScorePage() {
    for (long frame = 0; frame < sim::DealFrameLimit; ++frame) {
      Frame();
      if (Play.table().GameState == GameState::EndOfMatch) return;
    }
    ADD_FAILURE() << "the deal did not end";
  }

  OpenServices Services;
  Game Play;
  MatchKeeping* Keeping = nullptr;  // looks at every frame when set
  double clockMs = 0;
};

// The score page's rows of the last deal, We then They.
std::vector<int> ScoreRows(const Game& game) {
  std::vector<int> rows;
  for (const ScoreRow row : {CardsRow, HonoursRow, AcesRow, SpecialsRow, BonusRow}) {
    rows.push_back(game.match().ScoreOf(row, Team::We));
    rows.push_back(game.match().ScoreOf(row, Team::They));
  }
  return rows;
}

// What must come out the same: the cards as dealt, the first seat, the scores.
void ExpectSameDeal(const Game& resumed, const Game& original) {
  EXPECT_TRUE(std::ranges::equal(resumed.match().Stock(), original.match().Stock()));
  EXPECT_EQ(resumed.table().CurrentSeat, original.table().CurrentSeat);
  const Match& a = resumed.match();
  const Match& b = original.match();
  EXPECT_EQ(a.Total(Team::We), b.Total(Team::We));
  EXPECT_EQ(a.Total(Team::They), b.Total(Team::They));
  EXPECT_EQ(a.MatchTarget(), b.MatchTarget());
  ASSERT_EQ(a.HistoryCount(), b.HistoryCount());
  for (int line = 0; line < a.HistoryCount(); ++line) {
    EXPECT_EQ(a.History(line, Team::We), b.History(line, Team::We)) << line;
    EXPECT_EQ(a.History(line, Team::They), b.History(line, Team::They)) << line;
  }
}

struct Setup {
  const char* Variant;
  int Players;
  int DealsBefore;  // deals closed before the match is left
};

// How a failing case names its set-up.
void PrintTo(const Setup& setup, std::ostream* out) {
  *out << setup.Variant << ", " << setup.Players << " players, left after " << setup.DealsBefore
       << (setup.DealsBefore == 1 ? " deal" : " deals");
}

class ResumeTest : public ::testing::TestWithParam<Setup> {};

// The file's figures for a point `deals` deals into the match, as the game keeps it.
SavedMatch KeptAt(const ResumePoint& point, const Settings& settings, int deals) {
  SavedMatch saved;
  saved.Played = OptionsFor(settings);
  saved.Generator = point.Generator;
  saved.MatchValue = EncodeResumePoint(point);
  saved.WeTotal = point.WeTotal;
  saved.TheyTotal = point.TheyTotal;
  saved.Target = point.FirstDealDone ? point.MatchTarget : Match(MatchRulesOf(settings)).MatchTarget();
  saved.Deals.Deals = deals;
  saved.Deals.PointsFor = point.WeTotal;
  saved.Deals.PointsAgainst = point.TheyTotal;
  saved.Deals.BestDeal = deals > 0 ? point.WeHistory[0] : 0;
  return saved;
}

TEST_P(ResumeTest, TheNextDealIsDealtAndPlayedTheSameWay) {
  sim::SimOptions options;
  options.Variant = GetParam().Variant;
  options.Players = GetParam().Players;
  const Settings settings = sim::SettingsFor(options);

  Table original(settings, 77);
  ResumePoint point = TakeResumePoint(original.Play, original.Services.Generator);  // as it starts
  original.Play.StartMatch();
  for (int deal = 0; deal < GetParam().DealsBefore; ++deal) {
    original.PlayToTheScorePage();
    ASSERT_FALSE(original.Play.match().MatchOver()) << "the match must still be open";
    point = TakeResumePoint(original.Play, original.Services.Generator);
  }
  // Through the kept file and back, as the next start reads it.
  testing::ScratchFolder home{"vuzla-resume"};
  setenv("XDG_STATE_HOME", home.Path.c_str(), 1);
  KeptFiles files{[](const std::string& line) { ADD_FAILURE() << line; }};
  SavedMatch saved = KeptAt(point, settings, GetParam().DealsBefore);
  ASSERT_TRUE(SaveMatch(files, saved));
  const std::optional<SavedMatch> loaded = LoadSavedMatch(files);
  ASSERT_TRUE(loaded.has_value());
  const std::optional<ResumePoint> back = DecodeResumePoint(loaded->MatchValue, settings);
  ASSERT_TRUE(back.has_value());

  Table resumed(settings, 12345);  // another seed: the kept state must decide
  if (GetParam().DealsBefore == 0) {
    // Left during the first deal: the match starts again from its start.
    Table fresh(settings, 77);
    fresh.Play.StartMatch();
    ResumeAt(resumed.Play, resumed.Services.Generator, *back);
    ExpectSameDeal(resumed.Play, fresh.Play);
    resumed.PlayToTheScorePage();
    fresh.PlayToTheScorePage();
    ExpectSameDeal(resumed.Play, fresh.Play);
    EXPECT_EQ(ScoreRows(resumed.Play), ScoreRows(fresh.Play));
    return;
  }
  original.Frame();  // the click that starts the next deal
  ResumeAt(resumed.Play, resumed.Services.Generator, *back);
  resumed.Play.MatchStep();
  resumed.Play.LaunchClickedCard();
  ExpectSameDeal(resumed.Play, original.Play);
  // Played to its end, the deal scores the same.
  resumed.PlayToTheScorePage();
  original.PlayToTheScorePage();
  ExpectSameDeal(resumed.Play, original.Play);
  EXPECT_EQ(ScoreRows(resumed.Play), ScoreRows(original.Play));
  EXPECT_EQ(resumed.Play.match().Result(), original.Play.match().Result());
}

// Where the first of the three flags lies in a point's bytes: after the mark, the
// version and fifteen numbers.
constexpr std::size_t FirstFlag = 4 + 1 + 15 * 4;

TEST_P(ResumeTest, DamagedPointsAreRefused) {
  sim::SimOptions options;
  options.Variant = GetParam().Variant;
  options.Players = GetParam().Players;
  const Settings settings = sim::SettingsFor(options);
  ResumePoint good;
  good.LastSeat = GetParam().Players - 1;
  ASSERT_TRUE(DecodeResumePoint(EncodeResumePoint(good), settings).has_value());
  const std::pair<const char*, void (*)(ResumePoint&)> damages[] = {
      {"seat past the table", [](ResumePoint& p) { p.LastSeat = 4; }},
      {"negative total", [](ResumePoint& p) { p.TheyTotal = -3; }},
      {"history too long", [](ResumePoint& p) { p.HistoryCount = 6; }},
      {"history line out of range", [](ResumePoint& p) { p.WeHistory[2] = 1 << 30; }},
  };
  for (const auto& [name, damage] : damages) {
    SCOPED_TRACE(name);
    ResumePoint bad = good;
    damage(bad);
    EXPECT_FALSE(DecodeResumePoint(EncodeResumePoint(bad), settings).has_value());
  }
  std::string bytes = EncodeResumePoint(good);
  EXPECT_FALSE(DecodeResumePoint(bytes + "x", settings).has_value()) << "another layout";
  bytes[FirstFlag] = 7;
  EXPECT_FALSE(DecodeResumePoint(bytes, settings).has_value()) << "a flag that is no flag";
}

// A point written before the point had an encoding of its own: the struct's bytes, with
// a stray byte in the padding after the flags.
std::string OldPoint() {
  const std::string hex =
      "7b000000" "57000000" "96000000" "03000000"                  // totals, target, lines
      "28000000" "32000000" "21000000" "00000000" "00000000"       // We's history
      "1e000000" "14000000" "25000000" "00000000" "00000000"       // They's history
      "00" "00" "01" "a5"                                          // flags, padding
      "03000000"                                                   // last seat
      "efcdab8967452301" "0200000000000000" "0300000000000000" "1032547698badcfe";
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return bytes;
}

ResumePoint PointOfOldPoint() {
  ResumePoint p;
  p.WeTotal = 123;
  p.TheyTotal = 87;
  p.MatchTarget = 150;
  p.HistoryCount = 3;
  p.WeHistory = {40, 50, 33, 0, 0};
  p.TheyHistory = {30, 20, 37, 0, 0};
  p.FirstDealDone = true;
  p.LastSeat = 3;
  p.Generator = {0x0123456789abcdefULL, 2, 3, 0xfedcba9876543210ULL};
  return p;
}

bool SamePoint(const ResumePoint& a, const ResumePoint& b) {
  return a.WeTotal == b.WeTotal && a.TheyTotal == b.TheyTotal && a.MatchTarget == b.MatchTarget &&
         a.HistoryCount == b.HistoryCount && a.WeHistory == b.WeHistory && a.TheyHistory == b.TheyHistory &&
         a.MatchOver == b.MatchOver && a.HistoryReset == b.HistoryReset && a.FirstDealDone == b.FirstDealDone &&
         a.LastSeat == b.LastSeat && a.Generator == b.Generator;
}

TEST(ResumePointBytesTest, AreWrittenFieldByFieldAfterAMarkAndAVersion) {
  // Every field at its place, numbers least significant byte first, whatever the
  // compiler makes of the struct.
  const std::string expected =
      "565a5250" "01"                                              // VZRP, version 1
      "7b000000" "57000000" "96000000" "03000000"                  // totals, target, lines
      "28000000" "32000000" "21000000" "00000000" "00000000"       // We's history
      "1e000000" "14000000" "25000000" "00000000" "00000000"       // They's history
      "00" "00" "01"                                               // flags
      "03000000"                                                   // last seat
      "efcdab8967452301" "0200000000000000" "0300000000000000" "1032547698badcfe";
  std::string hex;
  for (const char c : EncodeResumePoint(PointOfOldPoint())) {
    char two[3];
    std::snprintf(two, sizeof two, "%02x", static_cast<unsigned char>(c));
    hex += two;
  }
  EXPECT_EQ(hex, expected);
}

TEST(ResumePointBytesTest, APointKeptAsTheStructsBytesIsStillRead) {
  const Settings settings = sim::SettingsFor(sim::SimOptions{});
  const std::optional<ResumePoint> point = DecodeResumePoint(OldPoint(), settings);
  ASSERT_TRUE(point.has_value());
  EXPECT_TRUE(SamePoint(*point, PointOfOldPoint()));

  // Through a kept file as the earlier version wrote it, and kept again in the new form.
  testing::ScratchFolder home{"vuzla-old-point"};
  setenv("XDG_STATE_HOME", home.Path.c_str(), 1);
  KeptFiles files{[](const std::string& line) { ADD_FAILURE() << line; }};
  SavedMatch saved = KeptAt(PointOfOldPoint(), settings, 3);
  saved.MatchValue = OldPoint();
  ASSERT_TRUE(SaveMatch(files, saved));
  const std::optional<SavedMatch> loaded = LoadSavedMatch(files);
  ASSERT_TRUE(loaded.has_value());
  const std::optional<ResumePoint> back = DecodeResumePoint(loaded->MatchValue, settings);
  ASSERT_TRUE(back.has_value());
  EXPECT_TRUE(SamePoint(*back, PointOfOldPoint()));
  const std::optional<ResumePoint> again = DecodeResumePoint(EncodeResumePoint(*back), settings);
  ASSERT_TRUE(again.has_value());
  EXPECT_TRUE(SamePoint(*again, PointOfOldPoint()));

  struct Case {
    const char* what;
    std::string bytes;
  };
  std::string badFlag = OldPoint();
  badFlag[56] = 2;
  std::string pastTheTable = OldPoint();
  pastTheTable[60] = 4;
  std::string laterVersion = EncodeResumePoint(PointOfOldPoint());
  laterVersion[4] = 2;
  const Case refused[] = {
      {"a byte short", OldPoint().substr(1)},
      {"a flag that is no flag", badFlag},
      {"a seat past the table", pastTheTable},
      {"a later version of the encoding", laterVersion},
      {"the mark alone", "VZRP"},
      {"nothing", ""},
  };
  for (const Case& c : refused) EXPECT_FALSE(DecodeResumePoint(c.bytes, settings).has_value()) << c.what;
}

// Ending the game: in the middle of a match it is kept with its totals and target and
// offered again; once a match is decided nothing is left to continue, until the player
// goes on to the next match, which is kept in its turn.
TEST(LeaveTest, AMatchInTheMiddleIsKeptAndADecidedOneIsNot) {
  testing::ScratchFolder home{"vuzla-leave"};
  setenv("HOME", home.Path.c_str(), 1);
  setenv("XDG_STATE_HOME", (home / "state").c_str(), 1);
  setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
  KeptFiles files{[](const std::string& line) { ADD_FAILURE() << line; }};
  const Settings settings = sim::SettingsFor(sim::SimOptions{});

  Table game(settings, 5);
  std::optional<MatchKeeping> keeping;
  keeping.emplace(files, game.Play, game.Services.Generator);
  game.Keeping = &*keeping;
  game.Play.StartMatch();
  keeping->Leave();  // left in the first deal: offered from its start
  std::optional<SavedMatch> saved = LoadSavedMatch(files);
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->WeTotal, 0);
  EXPECT_EQ(saved->TheyTotal, 0);
  EXPECT_EQ(saved->Target, 150);

  for (int deal = 0; deal < 2; ++deal) game.PlayToTheScorePage();
  ASSERT_FALSE(game.Play.match().MatchOver());
  game.Frame();  // the next deal begins: left in it, it is offered from its start
  keeping->Leave();
  saved = LoadSavedMatch(files);
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->WeTotal, game.Play.match().Total(Team::We));
  EXPECT_EQ(saved->TheyTotal, game.Play.match().Total(Team::They));
  EXPECT_EQ(saved->Target, 150);
  EXPECT_EQ(saved->Deals.Deals, 2);
  EXPECT_EQ(saved->Played, OptionsFor(settings));

  // Continued in a new run, the match goes on to its end and is counted whole.
  Table next(settings, 999);
  // The keeping made for next below listens to its game: it goes before next does.
  struct ForgottenFirst {
    std::optional<MatchKeeping>& Keeping;
    ~ForgottenFirst() { Keeping.reset(); }
  } forgottenFirst{keeping};
  const std::optional<ResumePoint> point = DecodeResumePoint(saved->MatchValue, settings);
  ASSERT_TRUE(point.has_value());
  keeping.emplace(files, next.Play, next.Services.Generator, saved);
  next.Keeping = &*keeping;
  ResumeAt(next.Play, next.Services.Generator, *point);
  int deals = 2;
  while (!next.Play.match().MatchOver() && deals < 40) {
    next.PlayToTheScorePage();
    ++deals;
  }
  ASSERT_TRUE(next.Play.match().MatchOver());
  EXPECT_FALSE(std::filesystem::exists(KeptFiles::PathOf(Kept::Match).toStdString()))
      << "a finished match removes the file";
  keeping->Leave();
  EXPECT_FALSE(LoadSavedMatch(files).has_value());
  const Statistics statistics = Statistics::Load(files);
  ASSERT_EQ(statistics.Tallies().size(), 1u);
  EXPECT_EQ(statistics.Tallies().begin()->second.Deals.Deals, deals);
  EXPECT_EQ(statistics.Tallies().begin()->second.Played, 1);

  // The match after it, in the same run, is kept like the first: from its first deal,
  // dealt the same way, with nothing of the decided one.
  const auto cardsDealt = [&settings](const Game& played) {
    std::vector<std::vector<int>> cards{{played.match().Table().begin(), played.match().Table().end()}};
    for (int seat = 0; seat < settings.PlayerCount; ++seat)
      cards.emplace_back(played.match().HandOf(seat).begin(), played.match().HandOf(seat).end());
    return cards;
  };
  next.Frame();  // the click on the score page deals the next match's first deal
  ASSERT_FALSE(next.Play.match().MatchOver());
  const std::vector<std::vector<int>> firstDeal = cardsDealt(next.Play);
  for (int frame = 0; frame < 600; ++frame) next.Frame();
  ASSERT_NE(cardsDealt(next.Play), firstDeal) << "cards were played";
  keeping->Leave();
  saved = LoadSavedMatch(files);
  ASSERT_TRUE(saved.has_value()) << "the next match is lost";
  EXPECT_EQ(saved->WeTotal, 0);
  EXPECT_EQ(saved->TheyTotal, 0);
  EXPECT_EQ(saved->Target, 150);
  EXPECT_EQ(saved->Deals.Deals, 0);
  const std::optional<ResumePoint> nextPoint = DecodeResumePoint(saved->MatchValue, settings);
  ASSERT_TRUE(nextPoint.has_value());
  Table again(settings, 31);
  ResumeAt(again.Play, again.Services.Generator, *nextPoint);
  EXPECT_EQ(cardsDealt(again.Play), firstDeal);
  EXPECT_EQ(again.Play.match().Total(Team::We), 0);
  EXPECT_EQ(again.Play.match().Total(Team::They), 0);
  EXPECT_EQ(again.Play.match().MatchTarget(), 150);
  EXPECT_EQ(again.Play.match().HistoryCount(), 0);
}

// Forged matches whose check was made again, each from a real match two deals in:
// whatever the forgery, the match is refused with one message, moved aside, and a new
// match starts (nothing is left to offer).
TEST(ForgedMatchTest, AMatchNoPlayReachesIsRefusedWithOneMessage) {
  const Settings settings = sim::SettingsFor(sim::SimOptions{});
  Table original(settings, 77);
  original.Play.StartMatch();
  for (int deal = 0; deal < 2; ++deal) original.PlayToTheScorePage();
  ASSERT_FALSE(original.Play.match().MatchOver());
  const ResumePoint good = TakeResumePoint(original.Play, original.Services.Generator);
  ASSERT_EQ(good.HistoryCount, 2);

  const std::pair<const char*, std::function<void(ResumePoint&, SavedMatch&)>> forgeries[] = {
      {"one side past the target, the match going on",
       [](ResumePoint& p, SavedMatch& s) {
         p.WeHistory[1] += 151 - p.WeTotal;
         s.WeTotal = s.Deals.PointsFor = p.WeTotal = 151;
       }},
      {"lines that do not add up to the totals", [](ResumePoint& p, SavedMatch&) { p.WeHistory[0] += 1; }},
      {"more lines than deals", [](ResumePoint& p, SavedMatch&) { p.HistoryCount = 3; }},
      {"totals before the first deal", [](ResumePoint& p, SavedMatch&) { p.FirstDealDone = false; }},
      {"a decided match", [](ResumePoint& p, SavedMatch&) { p.MatchOver = true; }},
      {"a cleared score page without a raised target", [](ResumePoint& p, SavedMatch&) { p.HistoryReset = true; }},
      {"a target raised though nobody passed it",
       [](ResumePoint& p, SavedMatch& s) { p.MatchTarget = s.Target = 250; }},
      {"the value's generator not the file's", [](ResumePoint& p, SavedMatch&) { p.Generator[0] ^= 1; }},
      {"an all-zero generator", [](ResumePoint& p, SavedMatch& s) { p.Generator = s.Generator = {}; }},
      {"an offer that is not the match's",
       [](ResumePoint&, SavedMatch& s) {
         s.WeTotal += 10;
         s.Deals.PointsFor += 10;
       }},
  };
  for (const auto& [name, forge] : forgeries) {
    SCOPED_TRACE(name);
    testing::ScratchFolder home{"vuzla-forged"};
    setenv("XDG_STATE_HOME", home.Path.c_str(), 1);
    ResumePoint point = good;
    SavedMatch saved = KeptAt(good, settings, 2);
    forge(point, saved);
    saved.MatchValue = EncodeResumePoint(point);
    {
      KeptFiles files{[](const std::string& line) { ADD_FAILURE() << line; }};
      ASSERT_TRUE(SaveMatch(files, saved));
    }
    std::vector<std::string> notices;
    KeptFiles next{[&](const std::string& line) { notices.push_back(line); }};
    const std::optional<SavedMatch> loaded = LoadSavedMatch(next);
    EXPECT_FALSE(loaded && ContinuePoint(next, *loaded, settings));
    EXPECT_EQ(notices.size(), 1u) << ::testing::PrintToString(notices);
    EXPECT_TRUE(std::filesystem::exists(KeptFiles::PathOf(Kept::Match).toStdString() + ".bad"));
    EXPECT_FALSE(LoadSavedMatch(next).has_value());
  }
  // Unforged, the same match is continued.
  testing::ScratchFolder home{"vuzla-forged"};
  setenv("XDG_STATE_HOME", home.Path.c_str(), 1);
  KeptFiles files{[](const std::string& line) { ADD_FAILURE() << line; }};
  ASSERT_TRUE(SaveMatch(files, KeptAt(good, settings, 2)));
  const std::optional<SavedMatch> loaded = LoadSavedMatch(files);
  ASSERT_TRUE(loaded.has_value());
  EXPECT_TRUE(ContinuePoint(files, *loaded, settings).has_value());
}

// The statistics cannot be written when the deciding deal closes (their folder cannot
// be made, as on a full disk): the match is not forgotten but kept as it stood before
// that deal, and counted once the statistics can be written.
TEST(LeaveTest, AWonMatchIsNeverLostWhenTheStatisticsCannotBeWritten) {
  testing::ScratchFolder home{"vuzla-unwritable"};
  setenv("HOME", home.Path.c_str(), 1);
  setenv("XDG_STATE_HOME", (home / "state").c_str(), 1);
  setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
  std::ofstream(home / "data") << "a file where the statistics' folder would go";
  const Settings settings = sim::SettingsFor(sim::SimOptions{});
  const std::filesystem::path kept = KeptFiles::PathOf(Kept::Match).toStdString();

  // Plays the match from `continued` (or from its start) to its end, then leaves.
  const auto playToTheEnd = [&](const std::optional<SavedMatch>& continued, std::vector<std::string>& notices,
                                bool counted) {
    KeptFiles files{[&](const std::string& line) { notices.push_back(line); }};
    Table game(settings, 5);
    MatchKeeping keeping(files, game.Play, game.Services.Generator, continued);
    game.Keeping = &keeping;
    if (continued) {
      const std::optional<ResumePoint> point = ContinuePoint(files, *continued, settings);
      EXPECT_TRUE(point.has_value());
      if (point) ResumeAt(game.Play, game.Services.Generator, *point);
    } else {
      game.Play.StartMatch();
    }
    for (int deal = 0; deal < 40 && !game.Play.match().MatchOver(); ++deal) game.PlayToTheScorePage();
    EXPECT_TRUE(game.Play.match().MatchOver());
    EXPECT_EQ(std::filesystem::exists(kept), continued && !counted) << "forgotten only once counted";
    keeping.Leave();
  };
  const auto notSaid = [](const std::vector<std::string>& notices) {
    return std::none_of(notices.begin(), notices.end(),
                        [](const std::string& line) { return line.find("is not counted") != std::string::npos; });
  };

  std::vector<std::string> notices;
  playToTheEnd(std::nullopt, notices, false);
  EXPECT_FALSE(notSaid(notices)) << "the player is told";
  KeptFiles files{[](const std::string&) {}};
  std::optional<SavedMatch> saved = LoadSavedMatch(files);
  ASSERT_TRUE(saved.has_value()) << "kept as it stood before the deciding deal";
  const int dealsBefore = saved->Deals.Deals;
  EXPECT_GT(dealsBefore, 0);

  notices.clear();
  playToTheEnd(saved, notices, false);  // continued, and still nowhere to count it
  EXPECT_FALSE(notSaid(notices));
  saved = LoadSavedMatch(files);
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->Deals.Deals, dealsBefore);

  std::filesystem::remove(home / "data");
  notices.clear();
  playToTheEnd(saved, notices, true);
  EXPECT_TRUE(notSaid(notices));
  EXPECT_FALSE(std::filesystem::exists(kept)) << "counted, then forgotten";
  const Statistics statistics = Statistics::Load(files);
  ASSERT_EQ(statistics.Tallies().size(), 1u);
  EXPECT_EQ(statistics.Tallies().begin()->second.Played, 1);
  EXPECT_GT(statistics.Tallies().begin()->second.Deals.Deals, dealsBefore);
}

INSTANTIATE_TEST_SUITE_P(
    RuleSets, ResumeTest,
    ::testing::Values(Setup{"vuzla", 4, 2}, Setup{"pishti", 2, 3}, Setup{"zing", 4, 1},
                      Setup{"vuzla", 2, 0}),
    [](const ::testing::TestParamInfo<Setup>& setup) {
      return std::string(setup.param.Variant) + std::to_string(setup.param.Players) + "after" +
             std::to_string(setup.param.DealsBefore);
    });

}  // namespace
}  // namespace vuzla
