// The table's aids: their texts, the labels the captures of a played deal start and where
// they stand, the fading, the seat to play, the score page's aids, and that switched off
// they draw nothing.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/BackBufferPainter.h"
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

constexpr std::uint32_t PaperColour = 0xFFF3DC;  // the notes' cream, without alpha

bool Inside(const AidMark& text, const AidMark& box) {
  return text.Left >= box.Left && text.Left < box.Right && text.Top >= box.Top - 2 && text.Top < box.Bottom;
}

// The note of the capture label now shown, and its text; null when none shows.
std::pair<const AidMark*, const AidMark*> LabelNote(const std::vector<AidMark>& marks, const std::string& label) {
  for (const AidMark& text : marks) {
    if (text.Text != label) continue;
    for (const AidMark& box : marks)
      if (box.Text.empty() && (box.Colour & 0xFFFFFF) == PaperColour && Inside(text, box)) return {&box, &text};
  }
  return {nullptr, nullptr};
}

// In every frame of a deal no note is drawn without its text, and a note's text is as
// solid as the note; at the moments of a label's life the text shows in the picture.
TEST(TableAids, ALabelFadesTogetherWithItsText) {
  TestTable table(2026, DefaultDialogSettings());
  const TableAids& aids = table.frame.Aids();
  const int end = LabelShownFrames + LabelFadeFrames;
  const struct {
    int Age;
    int Weight;
  } moments[] = {{0, 255}, {LabelShownFrames - 1, 255}, {LabelShownFrames, 255},
                 {LabelShownFrames + LabelFadeFrames / 2, 127}, {end - 1, 255 / LabelFadeFrames}};
  int seen = 0;
  int labels = 0;
  while (table.game.table().GameState != GameState::EndOfMatch && table.frames < 40000) {
    ASSERT_EQ(table.StepAsPlayer(), FrameResult::Composed);
    const std::vector<AidMark>& marks = table.frame.Picture().Aids;
    for (const AidMark& box : marks) {
      if (!box.Text.empty() || (box.Colour & 0xFFFFFF) != PaperColour) continue;
      const Box button = MenuButtonBox();  // the menu's button: three bars, no text
      if (box.Left == button.Left && box.Top == button.Top) continue;
      const auto text = std::find_if(marks.begin(), marks.end(), [&](const AidMark& t) { return !t.Text.empty() && Inside(t, box); });
      ASSERT_NE(text, marks.end()) << "an empty note at " << box.Left << ", " << box.Top << ", frame " << table.frames;
      EXPECT_EQ(text->Weight, int(box.Colour >> 24)) << text->Text;
    }
    if (aids.LabelAge() == 0) ++labels;
    if (labels != 1) continue;  // the moments of the first label's life
    for (const auto& moment : moments) {
      if (aids.LabelAge() != moment.Age) continue;
      SCOPED_TRACE("age " + std::to_string(moment.Age));
      ++seen;
      const auto [box, text] = LabelNote(marks, aids.LabelText());
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(text->Weight, moment.Weight);
      EXPECT_EQ(int(box->Colour >> 24), moment.Weight);
      // The text changes the picture inside its note.
      FramePicture without = table.frame.Picture();
      std::erase_if(without.Aids, [&](const AidMark& mark) { return &mark - without.Aids.data() == text - marks.data(); });
      Surface a(800, 600), b(800, 600);
      for (auto [surface, picture] : {std::pair{&a, &table.frame.Picture()}, std::pair{&b, static_cast<const FramePicture*>(&without)}}) {
        surface->SetClipRect({0, 0, 800, 600});
        BackBufferPainter painter(table.media, *surface);
        painter.Background();
        PaintFrame(*picture, painter);
      }
      int differing = 0;
      for (int y = box->Top; y < box->Bottom; ++y)
        for (int x = box->Left; x < box->Right; ++x) differing += a.At(x, y) != b.At(x, y);
      EXPECT_GT(differing, 20) << "the text does not show";
    }
  }
  EXPECT_EQ(seen, static_cast<int>(std::size(moments)));
}

// A capture by the human is labelled just above its seat, clear of the glow round its
// cards and of the table pile's count at its widest, in every set-up.
TEST(TableAids, TheHumansCaptureIsLabelledAtItsSeatNotWhereThePileCountGoes) {
  for (const RuleSet rules : RuleSets) {
    for (const int players : {2, 4}) {
      SCOPED_TRACE(std::string(RuleSetNames[std::size_t(rules)]) + " for " + std::to_string(players));
      Settings settings = DefaultDialogSettings();
      settings.Rules = rules;
      settings.PlayerCount = players;
      settings.TwoPlayers = players == 2;
      TestTable table(11, settings);
      const TableAids& aids = table.frame.Aids();
      const Layout& l = table.game.layout();
      const int advance = table.media.ScoreFonts[AidFont]->CellWidth - 2;
      int widestCount = 0;
      for (const std::string& count : table.media.Texts.CardCount)
        widestCount = std::max(widestCount, CharacterCount(count) * advance + 2 + 12);
      const int pileCentre = l.PlayX + l.CardWidth / 2;
      const Box pileCount{pileCentre - widestCount / 2, l.PlayY + l.CardHeight + 8, pileCentre + widestCount / 2 + 1,
                          l.PlayY + l.CardHeight + 8 + table.media.ScoreFonts[AidFont]->CellHeight + 2};
      const CardSprite& first = table.game.table().SeatHand[0][0];
      const int seatTop = first.HomeY;
      int checked = 0;
      while (checked < 30 && table.frames < 30000) {
        ASSERT_EQ(table.StepAsPlayer(), FrameResult::Composed);
        if (aids.LabelAge() < 0 || aids.LabelSeat() != 0) continue;
        const auto [box, text] = LabelNote(table.frame.Picture().Aids, aids.LabelText());
        ASSERT_NE(box, nullptr);
        ++checked;
        EXPECT_LE(box->Bottom, seatTop - TurnFrameMargin) << "on the glow or the cards";
        EXPECT_GE(box->Bottom, seatTop - TurnFrameMargin - 8) << "away from the seat";
        EXPECT_GE(box->Left, first.HomeX);
        EXPECT_LE(box->Left, first.HomeX + 5 * l.Hand0HomeSpacing + l.CardWidth);
        const bool apart = box->Right <= pileCount.Left || box->Left >= pileCount.Right ||
                           box->Bottom <= pileCount.Top || box->Top >= pileCount.Bottom;
        EXPECT_TRUE(apart) << "where the pile count goes: " << box->Left << ", " << box->Top;
      }
      EXPECT_GT(checked, 0) << "the human captured nothing";
    }
  }
}

bool Shows(const std::vector<AidMark>& marks, const std::string& text) {
  return std::any_of(marks.begin(), marks.end(), [&](const AidMark& mark) { return mark.Text == text; });
}

// The score page of a deal that decides nothing, of a match won and of one lost: who took
// the 3 points for the most cards, and at the end of a match the note with the winner,
// the final totals and a click for a new match, which the click then starts.
TEST(TableAids, TheScorePageShowsTheMostCardsAndTheEndOfAMatch) {
  const struct {
    const char* Name;
    int We, They;  // the totals before the deal
    MatchResult Result;
  } cases[] = {{"undecided", 0, 0, MatchResult::None}, {"won", 160, 0, MatchResult::WeWon}, {"lost", 0, 160, MatchResult::WeLost}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TestTable table(5, DefaultDialogSettings());
    MatchStanding standing = table.game.match().Standing();
    standing.WeTotal = c.We;
    standing.TheyTotal = c.They;
    table.game.match().Resume(standing);
    while (table.game.table().GameState != GameState::EndOfMatch && table.frames < 40000)
      ASSERT_EQ(table.StepAsPlayer(), FrameResult::Composed);
    ASSERT_EQ(table.Step(), FrameResult::Composed);
    const Match& match = table.game.match();
    ASSERT_EQ(match.Result(), c.Result);
    const TableTexts& texts = table.media.Texts;
    const std::vector<AidMark>& marks = table.frame.Picture().Aids;
    const int we = match.CapturedCount(Team::We), they = match.CapturedCount(Team::They);
    EXPECT_TRUE(Shows(marks, we > they ? "Most cards +3: We" : we < they ? "Most cards +3: They" : "Cards even: no +3"))
        << we << " to " << they;
    const bool decided = c.Result != MatchResult::None;
    EXPECT_EQ(Shows(marks, texts.ClickToGoOn), !decided);
    EXPECT_EQ(Shows(marks, "Click for a new match"), decided);
    EXPECT_EQ(Shows(marks, "We won the match!"), c.Result == MatchResult::WeWon);
    EXPECT_EQ(Shows(marks, "We lost the match"), c.Result == MatchResult::WeLost);
    EXPECT_EQ(Shows(marks, WithFigures("We %1 \u2013 They %2", {match.Total(Team::We), match.Total(Team::They)})), decided);
    // Under every text of the summary its note.
    for (const AidMark& text : marks) {
      const Layout& l = table.game.layout();
      if (text.Text.empty() || text.Top < l.ScoreTableY + 6 * l.ScoreRowStep || text.Top >= l.ScoreTotalY) continue;
      EXPECT_TRUE(std::any_of(marks.begin(), marks.end(), [&](const AidMark& box) {
        return box.Text.empty() && (box.Colour & 0xFFFFFF) == PaperColour && Inside(text, box);
      })) << text.Text;
    }
    table.host.Click({400, 300});
    ASSERT_EQ(table.Step(), FrameResult::Composed);
    EXPECT_EQ(table.game.match().Total(Team::We) + table.game.match().Total(Team::They) == 0, decided)
        << "a click after the end of a match starts a new one";
  }
}

// Switched off, the score page is the page as it always was: neither its aids nor a note.
TEST(TableAids, SwitchedOffTheScorePageIsThePlainPage) {
  TestTable table(5);
  MatchStanding standing = table.game.match().Standing();
  standing.WeTotal = 160;
  table.game.match().Resume(standing);
  while (table.game.table().GameState != GameState::EndOfMatch && table.frames < 40000)
    ASSERT_EQ(table.StepAsPlayer(), FrameResult::Composed);
  ASSERT_EQ(table.Step(), FrameResult::Composed);
  ASSERT_EQ(table.game.match().Result(), MatchResult::WeWon);
  EXPECT_TRUE(table.frame.Picture().Aids.empty());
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
