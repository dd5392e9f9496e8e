// The table's aids: their texts, the labels the captures of a played deal start, the seat
// to play, and that switched off they draw nothing.

#include <gtest/gtest.h>

#include "app/TableAids.h"
#include "rules/Utf8.h"
#include "tests/app/AppTestSupport.h"

namespace vuzla::test {
namespace {

TEST(TableAidsTexts, SayWhatHappenedInTheWordsOfTheRuleSet) {
  const BonusWord vuzla = RuleBookOf(RuleSet::Vuzla).Bonus;
  const BonusWord pishti = RuleBookOf(RuleSet::Pishti).Bonus;
  const BonusWord zing = RuleBookOf(RuleSet::Zing).Bonus;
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
      {ScoreStripText(english, 34, 51, 150, Strength::Normal), "We 34 \u00b7 They 51 \u00b7 to 151 \u00b7 Normal"},
      {ScoreStripText(english, 0, 101, 500, Strength::Expert), "We 0 \u00b7 They 101 \u00b7 to 501 \u00b7 Expert"},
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
      EXPECT_EQ(aids.LabelText(), bonus ? BonusText(table.media.Texts, RuleBookOf(table.settings.Rules).Bonus, play.JackBonus) : CapturedCardsText(table.media.Texts, t.TableCount));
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
    EXPECT_FALSE(off.AfterStep(plain.media.Texts));
    off.Compose(plain.game, plain.media, marks);
    ASSERT_TRUE(marks.empty()) << "frame " << i;
    ASSERT_TRUE(plain.frame.Picture().Aids.empty()) << "frame " << i;
    anyShown = anyShown || !shown.frame.Picture().Aids.empty();
  }
  EXPECT_TRUE(anyShown) << "on, they do show";
}

TEST(TableAids, EveryMarkAndEveryTextStaysInsideThePicture) {
  TestTable table(2026, DefaultDialogSettings());
  const BitmapFont& font = *table.media.ScoreFonts[AidFont];
  // A cell's last row holds no ink, so a text may end one row below the picture.
  const int inkHeight = font.CellHeight - 1;
  int texts = 0;
  for (int i = 0; i < 6000 && table.game.table().GameState != GameState::EndOfMatch; ++i) {
    ASSERT_EQ(table.StepAsPlayer(), FrameResult::Composed);
    for (const AidMark& mark : table.frame.Picture().Aids) {
      if (mark.Text.empty()) {
        EXPECT_TRUE(mark.Left >= 0 && mark.Top >= 0 && mark.Right <= BackBufferWidth && mark.Bottom <= BackBufferHeight)
            << "frame " << table.frames << ": " << mark.Left << ", " << mark.Top << " - " << mark.Right << ", " << mark.Bottom;
        continue;
      }
      ++texts;
      const int right = mark.Left + CharacterCount(mark.Text) * (font.CellWidth - 2);
      EXPECT_TRUE(mark.Left >= 0 && mark.Top >= 0 && right <= BackBufferWidth && mark.Top + inkHeight <= BackBufferHeight)
          << "frame " << table.frames << ": \"" << mark.Text << "\" at " << mark.Left << ", " << mark.Top;
    }
  }
  EXPECT_GT(texts, 0);
}

// Plays until the flow waits for the human's card.
void UntilHumanTurn(TestTable& table) {
  auto turn = [](const Game& game) { return SeatToPlay(game) == 0 && game.table().AwaitingHuman; };
  for (int i = 0; i < 20000 && !turn(table.game); ++i) ASSERT_EQ(table.Step(), FrameResult::Composed);
  ASSERT_TRUE(turn(table.game));
}

TEST(TableAids, TheCardChosenByKeyIsFramedOnlyWhileTheHumanIsToPlay) {
  TestTable table(4, DefaultDialogSettings());
  TestTable unchosen(4, DefaultDialogSettings());
  // The human plays its first card; then, while the others play and the rest of the
  // hand lies still, a card is chosen: nothing is framed.
  UntilHumanTurn(table);
  UntilHumanTurn(unchosen);
  for (TestTable* t : {&table, &unchosen}) t->host.Click(PressPointOfSlot(t->game, 0));
  // No card flies while a computer seat is to play.
  auto othersToPlay = [](const Game& game) { return SeatToPlay(game) > 0; };
  for (int i = 0; i < 20000 && !othersToPlay(table.game); ++i) {
    ASSERT_EQ(table.Step(), FrameResult::Composed);
    ASSERT_EQ(unchosen.Step(), FrameResult::Composed);
  }
  ASSERT_TRUE(othersToPlay(table.game));
  table.host.TapKey(RightKey);  // the first card left, slot 1, then on to slots 2, 3 and 4
  table.host.TapKey(RightKey);
  table.host.TapKey(RightKey);
  table.host.TapKey(RightKey);
  ASSERT_EQ(table.Step(), FrameResult::Composed);
  ASSERT_EQ(unchosen.Step(), FrameResult::Composed);
  ASSERT_EQ(table.frame.ChosenSlot(), 4);
  ASSERT_NE(SeatToPlay(table.game), 0);
  EXPECT_EQ(Fingerprint(table.backBuffer), Fingerprint(unchosen.backBuffer));
  UntilHumanTurn(table);
  UntilHumanTurn(unchosen);
  ASSERT_EQ(table.frame.ChosenSlot(), 4);

  const CardSprite& card = table.game.table().SeatHand[0][4];
  const int x = static_cast<int>(card.X), y = static_cast<int>(card.Y);
  const int w = table.game.layout().CardWidth, h = table.game.layout().CardHeight;
  const Surface& picture = table.backBuffer;
  // The frame's colour all round the part of the card that shows, left of the card
  // lying on it, just outside it, where the unchosen table shows none.
  const int shown = static_cast<int>(table.game.table().SeatHand[0][5].X) - x;
  ASSERT_GT(shown, 6);
  ASSERT_LT(shown, w);
  constexpr std::uint16_t Red565 = ((ChosenCardColour >> 19 & 0x1F) << 11) | ((ChosenCardColour >> 10 & 0x3F) << 5) | (ChosenCardColour >> 3 & 0x1F);
  for (const Point at : {Point{x - 1, y + h / 2}, Point{x + shown, y + h / 2}, Point{x + shown / 2, y - 1},
                         Point{x + shown / 2, y + h}}) {
    EXPECT_EQ(picture.At(at.x, at.y), Red565) << at.x << "," << at.y;
    EXPECT_NE(unchosen.backBuffer.At(at.x, at.y), Red565) << at.x << "," << at.y;
  }
  // Neither the card itself nor the one lying on it is covered.
  for (const int across : {6, shown + 6, w - 2}) {
    EXPECT_EQ(picture.At(x + across, y + h / 2), unchosen.backBuffer.At(x + across, y + h / 2)) << across;
  }
}

TEST(TableAids, SwitchedOffTheChosenCardIsNotFramed) {
  TestTable table(4);
  TestTable unchosen(4);
  UntilHumanTurn(table);
  UntilHumanTurn(unchosen);
  table.host.TapKey(OneKey + 2);
  ASSERT_EQ(table.Step(), FrameResult::Composed);
  ASSERT_EQ(unchosen.Step(), FrameResult::Composed);
  ASSERT_EQ(table.frame.ChosenSlot(), 2);
  EXPECT_EQ(Fingerprint(table.backBuffer), Fingerprint(unchosen.backBuffer));
}

}  // namespace
}  // namespace vuzla::test
