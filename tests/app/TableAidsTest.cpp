// The table's aids: their texts, the labels the captures of a played deal start, the seat
// to play, and that switched off they draw nothing.

#include <gtest/gtest.h>

#include "app/TableAids.h"
#include "tests/app/AppTestSupport.h"

namespace vuzla::test {
namespace {

TEST(TableAidsTexts, SayWhatHappenedInTheWordsOfTheRuleSet) {
  Settings vuzla = DefaultDialogSettings();
  Settings pishti = vuzla;
  pishti.PishtiRules = true;
  Settings zing = vuzla;
  zing.ZingRules = true;
  const TableTexts english;
  const std::pair<std::string, std::string> cases[] = {
      {CapturedCardsText(english, 7), "7 cards"},
      {CapturedCardsText(english, 1), "1 card"},
      {BonusText(english, vuzla, false), "Vuzla!"},
      {BonusText(english, vuzla, true), "Jack Vuzla!"},
      {BonusText(english, pishti, false), "Pishti!"},
      {BonusText(english, pishti, true), "Jack Pishti!"},
      {BonusText(english, zing, false), "Zing!"},
      {BonusText(english, zing, true), "Jack Zing!"},
      {ScoreStripText(english, 34, 51, 150), "We 34 \u00b7 They 51 \u00b7 to 150"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

// Plays a deal with the aids on and follows every capture the engine makes.
TEST(TableAids, EveryCaptureStartsOneLabelAtItsSeatAndItFades) {
  TestTable table(2026, DefaultDialogSettings());
  const TableAids& aids = table.frame.Aids();
  int captures = 0, labels = 0, bonuses = 0;
  bool wasCapturing = false;
  int lastAge = -1;
  const auto bonusCount = [&] {
    return table.game.match().BonusCount(Team::We) + table.game.match().BonusCount(Team::They);
  };
  const int bonusesBefore = bonusCount();
  while (table.game.table().GameState != GameState::EndOfMatch && table.frames < 40000) {
    ASSERT_EQ(table.StepAsPlayer(), FrameResult::Composed);
    const TableModel& t = table.game.table();
    const GameState state = t.GameState;
    const bool capturing = state == GameState::WeAreGettingCards || state == GameState::TheyAreGettingCards ||
                           state == GameState::WeAreGettingVuzla || state == GameState::TheyAreGettingVuzla;
    if (capturing && !wasCapturing) {
      ++captures;
      EXPECT_EQ(aids.LabelAge(), 0) << "frame " << table.frames;
      EXPECT_EQ(aids.LabelSeat(), t.CurrentSeat);
      const bool bonus = state == GameState::WeAreGettingVuzla || state == GameState::TheyAreGettingVuzla;
      bonuses += bonus;
      const PlayOutcome& play = table.game.shownPlay();
      EXPECT_EQ(aids.LabelText(), bonus ? BonusText(table.media.Texts, table.settings, play.JackBonus) : CapturedCardsText(table.media.Texts, t.TableCount));
    }
    wasCapturing = capturing;
    if (aids.LabelAge() == 0) ++labels;
    if (lastAge >= 0 && aids.LabelAge() != 0) {
      EXPECT_TRUE(aids.LabelAge() == lastAge + 1 ||
                  (lastAge == LabelShownFrames + LabelFadeFrames - 1 && aids.LabelAge() == -1));
    }
    lastAge = aids.LabelAge();
  }
  EXPECT_GT(captures, 3);
  EXPECT_EQ(labels, captures);
  EXPECT_EQ(bonuses, bonusCount() - bonusesBefore);
}

TEST(TableAids, TheSeatToPlayIsMarkedOnlyWhileNoCardFlies) {
  TestTable table(4, DefaultDialogSettings());
  bool seen[4] = {};
  while (table.game.table().GameState != GameState::EndOfMatch && table.frames < 40000) {
    ASSERT_EQ(table.StepAsPlayer(), FrameResult::Composed);
    const int seat = SeatToPlay(table.game);
    if (seat < 0) continue;
    seen[seat] = true;
    EXPECT_FALSE(table.game.AnyCardMoving()) << "frame " << table.frames;
    EXPECT_GT(table.game.match().HandCount(seat), 0);
    EXPECT_GT(HandBox(table.game, seat).Width(), 0);
  }
  for (int seat = 0; seat < 4; ++seat) EXPECT_TRUE(seen[seat]) << "seat " << seat;
}

TEST(TableAids, SwitchedOffTheyMarkNothingAndWatchNothing) {
  TestTable plain(2026);
  TestTable shown(2026, DefaultDialogSettings());
  TableAids off(false);
  std::vector<AidMark> marks{AidMark{}};
  bool anyShown = false;
  for (int i = 0; i < 900; ++i) {
    plain.StepAsPlayer();
    shown.StepAsPlayer();
    EXPECT_FALSE(off.Watch(plain.game, plain.media.Texts));
    off.Compose(plain.game, plain.media, marks);
    ASSERT_TRUE(marks.empty()) << "frame " << i;
    ASSERT_TRUE(plain.frame.Picture().Aids.empty()) << "frame " << i;
    anyShown = anyShown || !shown.frame.Picture().Aids.empty();
  }
  EXPECT_TRUE(anyShown) << "on, they do show";
}

}  // namespace
}  // namespace vuzla::test
