// The menu at the table: how it opens and closes, what each entry does, that the match
// waits under it, and that closed it leaves the table as it was.

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "rules/Utf8.h"
#include "tests/app/AppTestSupport.h"

namespace vuzla::test {
namespace {

Point Centre(const Box& box) { return {(box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2}; }

MenuValues ValuesOf(const TestTable& table) {
  return {!table.host.muted, table.host.volume, SpeedOf(table.game.settings()), table.host.fullScreen};
}

// Where the entry's row is drawn now.
Point RowOf(const TestTable& table, MenuEntry entry) {
  const MenuPlaces places = table.frame.Menu().Places(table.media, ValuesOf(table));
  return Centre(places.Rows.at(static_cast<std::size_t>(entry)));
}

void PlayUntilHumanTurn(TestTable& table) {
  for (int i = 0; i < 20000 && !(table.game.table().AwaitingHuman && !table.game.table().HumanChose); ++i) {
    ASSERT_EQ(table.StepAsPlayer(), FrameResult::Composed);
  }
  ASSERT_TRUE(table.game.table().AwaitingHuman);
}

// Ways to open the menu and to close it again, with the aids on (the button shows) and off.
struct OpenCloseCase {
  const char* Name;
  bool Aids;
  std::vector<int> OpenKeys;   // or, when empty, a click on the button
  int CloseKey;                // or, when 0, a click
  Point CloseAt;               // where the closing click goes
};
void PrintTo(const OpenCloseCase& c, std::ostream* os) { *os << c.Name; }

class MenuOpenAndClose : public ::testing::TestWithParam<OpenCloseCase> {};

TEST_P(MenuOpenAndClose, TheMatchWaitsUnderItAndEscapeOnlyClosesIt) {
  const OpenCloseCase& c = GetParam();
  TestTable table(3, c.Aids ? DefaultDialogSettings() : PlainTable());
  for (int i = 0; i < 30; ++i) table.Step();  // cards on their way
  if (c.OpenKeys.empty()) {
    table.host.Click(Centre(MenuButtonBox()));
  } else {
    for (const int code : c.OpenKeys) table.host.TapKey(code);
  }
  ASSERT_EQ(table.Step(), FrameResult::Composed);
  ASSERT_TRUE(table.frame.Menu().Open());
  const TableModel before = table.game.table();
  for (int i = 0; i < 30; ++i) ASSERT_EQ(table.Step(), FrameResult::Composed);
  for (int k = 0; k < StockEntries; ++k) {
    ASSERT_EQ(table.game.table().DeckSprites[k].X, before.DeckSprites[k].X) << "nothing moves";
  }
  EXPECT_EQ(table.game.table().ClickedSlot, -1);
  if (c.CloseKey == 0) {
    table.host.Click(c.CloseAt);
  } else {
    table.host.TapKey(c.CloseKey);
  }
  EXPECT_EQ(table.Step(), FrameResult::Composed) << "the game goes on";
  EXPECT_FALSE(table.frame.Menu().Open());
  // Closed, Escape ends the game as ever.
  table.host.TapKey(EscapeKey);
  EXPECT_EQ(table.Step(), FrameResult::Quit);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, MenuOpenAndClose,
    ::testing::Values(OpenCloseCase{"F10ThenEscape", false, {MenuKey}, EscapeKey, {}},
                      OpenCloseCase{"F10ThenF10", false, {MenuKey}, MenuKey, {}},
                      OpenCloseCase{"ButtonThenButton", true, {}, 0, Centre(MenuButtonBox())},
                      OpenCloseCase{"ButtonThenOutside", true, {}, 0, {20, 580}},
                      OpenCloseCase{"F10WithTheAidsThenEscape", true, {MenuKey}, EscapeKey, {}}),
    [](const auto& param) { return std::string(param.param.Name); });

TEST(TableMenu, WithoutTheAidsTheCornerIsTheTableAndNoButtonOpensIt) {
  TestTable table(3);
  PlayUntilHumanTurn(table);
  table.host.Click(Centre(MenuButtonBox()));
  ASSERT_EQ(table.Step(), FrameResult::Composed);
  EXPECT_FALSE(table.frame.Menu().Open());
}

// The table with the menu opened and closed again looks as one that never had it, with
// the aids off (no button) and on.
TEST(TableMenu, ClosedItLeavesThePictureAsItWas) {
  for (const bool aids : {false, true}) {
    SCOPED_TRACE(aids ? "aids on" : "aids off");
    const Settings settings = aids ? DefaultDialogSettings() : PlainTable();
    TestTable used(7, settings);
    TestTable untouched(7, settings);
    PlayUntilHumanTurn(used);
    PlayUntilHumanTurn(untouched);
    used.host.TapKey(MenuKey);
    ASSERT_EQ(used.Step(), FrameResult::Composed);
    const std::uint64_t withMenu = Fingerprint(used.backBuffer);
    used.host.TapKey(DownKey);
    used.host.TapKey(EscapeKey);
    ASSERT_EQ(used.Step(), FrameResult::Composed);
    ASSERT_EQ(untouched.Step(), FrameResult::Composed);
    EXPECT_EQ(Fingerprint(used.backBuffer), Fingerprint(untouched.backBuffer));
    EXPECT_NE(withMenu, Fingerprint(untouched.backBuffer)) << "the menu was drawn";
  }
}

// Opened and closed during the pause, the table is shown without the menu again.
TEST(TableMenu, ClosedDuringThePauseTheMenuIsGone) {
  TestTable table(3);
  for (int i = 0; i < 30; ++i) table.Step();
  table.host.paused = true;
  EXPECT_EQ(table.Step(), FrameResult::Paused);
  const std::uint64_t paused = Fingerprint(table.backBuffer);
  table.host.TapKey(MenuKey);
  EXPECT_EQ(table.Step(), FrameResult::Composed);
  EXPECT_NE(Fingerprint(table.backBuffer), paused);
  table.host.TapKey(EscapeKey);
  EXPECT_EQ(table.Step(), FrameResult::Composed);
  EXPECT_EQ(Fingerprint(table.backBuffer), paused);
  EXPECT_EQ(table.Step(), FrameResult::Paused);
}

// Each entry, chosen with the keys (Down from the first entry, then Enter or Left and
// Right) and with a click on its row: what the frame returns and what it changed.
struct EntryCase {
  const char* Name;
  MenuEntry Entry;
  std::vector<int> Keys;  // after moving to the entry; empty: a click on its row
  FrameResult Result;
  bool StaysOpen;
  int Volume;              // the host's volume afterwards (it starts at 100)
  AnimationSpeed Speed;    // the game's speed afterwards (it starts at Normal)
  bool Muted;
  int FullScreenToggles;
};
void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.Name; }

class MenuEntries : public ::testing::TestWithParam<EntryCase> {};

TEST_P(MenuEntries, DoWhatTheySay) {
  const EntryCase& c = GetParam();
  TestTable table(3, DefaultDialogSettings());
  table.host.TapKey(MenuKey);
  ASSERT_EQ(table.Step(), FrameResult::Composed);
  FrameResult result = FrameResult::Composed;
  if (c.Keys.empty()) {
    table.host.Click(RowOf(table, c.Entry));
    result = table.Step();
  } else {
    for (int i = 0; i < static_cast<int>(c.Entry); ++i) table.host.TapKey(DownKey);
    ASSERT_EQ(table.Step(), FrameResult::Composed);
    ASSERT_EQ(table.frame.Menu().Highlighted(), static_cast<int>(c.Entry));
    for (const int code : c.Keys) table.host.TapKey(code);
    result = table.Step();
  }
  EXPECT_EQ(result, c.Result);
  EXPECT_EQ(table.frame.Menu().Open(), c.StaysOpen);
  EXPECT_EQ(table.host.volume, c.Volume);
  EXPECT_EQ(SpeedOf(table.game.settings()), c.Speed);
  EXPECT_EQ(table.host.muted, c.Muted);
  EXPECT_EQ(table.host.fullScreenToggles, c.FullScreenToggles);
  if (c.Result == FrameResult::ToDialog) {
    EXPECT_EQ(table.frame.DialogAsked(), c.Entry);
  }
}

constexpr auto Normal = AnimationSpeed::Normal;
constexpr auto Composed = FrameResult::Composed;

INSTANTIATE_TEST_SUITE_P(
    Entries, MenuEntries,
    ::testing::Values(
        EntryCase{"NewMatchByKey", MenuEntry::NewMatch, {EnterKey}, FrameResult::NewMatch, false, 100, Normal, false, 0},
        EntryCase{"NewMatchByClick", MenuEntry::NewMatch, {}, FrameResult::NewMatch, false, 100, Normal, false, 0},
        EntryCase{"OptionsByKey", MenuEntry::Options, {EnterKey}, FrameResult::ToDialog, false, 100, Normal, false, 0},
        EntryCase{"RulesByClick", MenuEntry::Rules, {}, FrameResult::ToDialog, false, 100, Normal, false, 0},
        EntryCase{"StatisticsBySpace", MenuEntry::Statistics, {SpaceKey}, FrameResult::ToDialog, false, 100, Normal, false, 0},
        EntryCase{"SoundOffByKey", MenuEntry::Sound, {EnterKey}, Composed, true, 100, Normal, true, 0},
        EntryCase{"SoundOffByClick", MenuEntry::Sound, {}, Composed, true, 100, Normal, true, 0},
        EntryCase{"VolumeSofter", MenuEntry::Volume, {LeftKey, LeftKey}, Composed, true, 80, Normal, false, 0},
        EntryCase{"VolumeLouderStopsAtTheTop", MenuEntry::Volume, {RightKey}, Composed, true, 100, Normal, false, 0},
        EntryCase{"VolumeEnterGoesRound", MenuEntry::Volume, {EnterKey}, Composed, true, 10, Normal, false, 0},
        EntryCase{"SpeedFaster", MenuEntry::Speed, {RightKey}, Composed, true, 100, AnimationSpeed::Fast, false, 0},
        EntryCase{"SpeedSlower", MenuEntry::Speed, {LeftKey, LeftKey}, Composed, true, 100, AnimationSpeed::Slow, false, 0},
        EntryCase{"SpeedByClick", MenuEntry::Speed, {}, Composed, true, 100, AnimationSpeed::Fast, false, 0},
        EntryCase{"LeftAndRightChangeNoOtherEntry", MenuEntry::Sound, {LeftKey, RightKey}, Composed, true, 100, Normal, false, 0},
        EntryCase{"FullScreenByKey", MenuEntry::FullScreen, {EnterKey}, Composed, true, 100, Normal, false, 1},
        EntryCase{"QuitByKey", MenuEntry::Quit, {EnterKey}, FrameResult::Quit, false, 100, Normal, false, 0},
        EntryCase{"QuitByClick", MenuEntry::Quit, {}, FrameResult::Quit, false, 100, Normal, false, 0}),
    [](const auto& param) { return std::string(param.param.Name); });

TEST(TableMenu, UpAndDownGoRoundTheEntries) {
  TestTable table(3);
  table.host.TapKey(MenuKey);
  table.host.TapKey(UpKey);
  table.Step();
  EXPECT_EQ(table.frame.Menu().Highlighted(), static_cast<int>(MenuEntry::Quit));
  table.host.TapKey(DownKey);
  table.host.TapKey(DownKey);
  table.Step();
  EXPECT_EQ(table.frame.Menu().Highlighted(), static_cast<int>(MenuEntry::Options));
  // The pointer moved over a row highlights it.
  table.host.pointer = RowOf(table, MenuEntry::Speed);
  table.Step();
  EXPECT_EQ(table.frame.Menu().Highlighted(), static_cast<int>(MenuEntry::Speed));
}

// The speed chosen in the menu is the one the next flights take.
TEST(TableMenu, TheSpeedChosenIsTheCardsSpeed) {
  const struct {
    AnimationSpeed Speed;
    int MoveSteps;
  } cases[] = {{AnimationSpeed::Slow, 20}, {AnimationSpeed::Normal, 10}, {AnimationSpeed::Fast, 5}};
  for (const auto& c : cases) {
    TestTable table(3);
    table.host.TapKey(MenuKey);
    table.Step();
    for (int i = 0; i < static_cast<int>(MenuEntry::Speed); ++i) table.host.TapKey(DownKey);
    const int presses = static_cast<int>(c.Speed) - static_cast<int>(AnimationSpeed::Normal);
    for (int i = 0; i < std::abs(presses); ++i) table.host.TapKey(presses > 0 ? RightKey : LeftKey);
    table.host.TapKey(EscapeKey);
    ASSERT_EQ(table.Step(), FrameResult::Composed);
    EXPECT_FALSE(table.frame.Menu().Open());
    EXPECT_EQ(table.game.layout().MoveSteps, c.MoveSteps);
  }
}

// A new match asks first while leaving would keep the match in play: the question shows
// the totals; keeping on goes back to the entries, confirming asks for the new match.
TEST(TableMenu, ANewMatchAsksFirstWhenTheMatchWouldBeKept) {
  struct Case {
    const char* Name;
    std::vector<int> Answer;  // after the question
    FrameResult Result;
    bool Asking;
  };
  const Case cases[] = {{"Confirmed", {EnterKey}, FrameResult::NewMatch, false},
                        {"KeepPlaying", {DownKey, EnterKey}, FrameResult::Composed, false},
                        {"EscapeGoesBack", {EscapeKey}, FrameResult::Composed, false},
                        {"DownGoesRound", {DownKey, DownKey, EnterKey}, FrameResult::NewMatch, false},
                        {"LeftAndRightDoNothing", {LeftKey, RightKey}, FrameResult::Composed, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TestTable table(3);
    table.host.keepsMatch = true;
    table.host.TapKey(MenuKey);
    table.host.TapKey(EnterKey);
    ASSERT_EQ(table.Step(), FrameResult::Composed);
    ASSERT_TRUE(table.frame.Menu().Asking());
    for (const int code : c.Answer) table.host.TapKey(code);
    EXPECT_EQ(table.Step(), c.Result);
    EXPECT_EQ(table.frame.Menu().Asking(), c.Asking);
    if (c.Result == FrameResult::Composed) {
      EXPECT_TRUE(table.frame.Menu().Open()) << "back to the entries";
      if (!c.Asking) {
        EXPECT_EQ(table.frame.Menu().Highlighted(), static_cast<int>(MenuEntry::NewMatch));
      }
    }
  }
}

TEST(TableMenu, TheQuestionNamesTheTotalsThatWouldBeLost) {
  TestTable table(3);
  MatchStanding standing = table.game.match().Standing();
  standing.WeTotal = 12;
  standing.TheyTotal = 34;
  table.game.match().Resume(standing);
  table.host.keepsMatch = true;
  table.host.TapKey(MenuKey);
  table.host.TapKey(EnterKey);
  table.Step();
  const MenuPlaces places = table.frame.Menu().Places(table.media, ValuesOf(table));
  ASSERT_EQ(places.HeadingTexts.size(), 2u);
  EXPECT_EQ(places.HeadingTexts[1], "The match We 12 \u2013 They 34 will be lost.");
  // A click on the first answer starts the new match.
  table.host.Click(Centre(places.Rows.at(0)));
  EXPECT_EQ(table.Step(), FrameResult::NewMatch);
}

TEST(TableMenu, ValuesGoRoundAndStopAsOffered) {
  const struct {
    int From, Step, To;
  } volumes[] = {{100, 0, 10}, {100, 1, 100}, {10, -1, 10}, {10, 0, 20}, {50, 1, 60},
                 {50, -1, 40}, {0, 0, 20}, {0, -1, 10}, {47, -1, 40}, {47, 0, 60}};
  for (const auto& v : volumes) EXPECT_EQ(NextVolume(v.From, v.Step), v.To) << v.From << " " << v.Step;
  using S = AnimationSpeed;
  const struct {
    S From;
    int Step;
    S To;
  } speeds[] = {{S::Slow, 0, S::Normal}, {S::Fast, 0, S::Slow}, {S::Fast, 1, S::Fast},
                {S::Slow, -1, S::Slow},  {S::Fast, -1, S::Normal}, {S::Normal, 1, S::Fast}};
  for (const auto& v : speeds) EXPECT_EQ(NextSpeed(v.From, v.Step), v.To) << int(v.From) << " " << v.Step;
}

// Every row and heading inside the panel, the panel on the table, the rows one under
// the other, with the English texts and the longest figures.
TEST(TableMenu, EveryTextLiesInsideThePanel) {
  TestTable table(3);
  for (const bool asking : {false, true}) {
    SCOPED_TRACE(asking ? "question" : "entries");
    TableMenu menu;
    if (asking) {
      menu.Ask(999, 999);
    } else {
      menu.Show();
    }
    std::vector<AidMark> marks;
    menu.Compose(table.media, {false, 100, AnimationSpeed::Normal, true}, marks);
    const MenuPlaces places = menu.Places(table.media, {false, 100, AnimationSpeed::Normal, true});
    const Box& panel = places.Panel;
    EXPECT_GE(panel.Left, 0);
    EXPECT_GE(panel.Top, 0);
    EXPECT_LE(panel.Right, 800);
    EXPECT_LE(panel.Bottom, 600);
    const int advance = table.media.ScoreFonts[AidFont]->CellWidth - 2;
    for (const AidMark& mark : marks) {
      if (mark.Text.empty()) continue;
      SCOPED_TRACE(mark.Text);
      EXPECT_GE(mark.Left, panel.Left + 4);
      EXPECT_LE(mark.Left + CharacterCount(mark.Text) * advance, panel.Right - 4);
      EXPECT_GE(mark.Top, panel.Top);
      EXPECT_LE(mark.Top + table.media.ScoreFonts[AidFont]->CellHeight, panel.Bottom);
    }
    for (std::size_t row = 1; row < places.Rows.size(); ++row) EXPECT_LE(places.Rows[row - 1].Bottom, places.Rows[row].Top);
  }
}

}  // namespace
}  // namespace vuzla::test
