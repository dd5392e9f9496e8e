// The names at a table of friends, in every language: each seat's by its hand, inside
// the picture, clear of every hand's cards and of each other, and "Waiting for NAME"
// while a person's card is awaited.
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CoachMarks.h"
#include "app/SeatNames.h"
#include "media/WindowScale.h"
#include "setup/Language.h"
#include "setup/TableTexts.h"
#include "tests/app/AppTestSupport.h"

namespace vuzla::test {
namespace {

bool Meet(const AidMark& a, const AidMark& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

bool Overlaps(const AidMark& mark, const CardSprite& card, const Layout& l) {
  return mark.Left < card.X + l.CardWidth && card.X < mark.Right && mark.Top < card.Y + l.CardHeight &&
         card.Y < mark.Bottom;
}

TEST(SeatNames, EverySeatsNameStaysInThePictureClearOfTheHandsInEveryLanguage) {
  static int argc = 1;
  static char name[] = "vuzla";
  static char* argv[] = {name, nullptr};
  if (QCoreApplication::instance() == nullptr) new QCoreApplication(argc, argv);
  const std::string longest(net::MaxNameChars, 'W');
  const std::vector<net::SeatInfo> seats{
      {true, true, "Ana"}, {true, true, longest}, {false, false, ""}, {true, false, longest}};
  for (const char* language : {"en", "el", "tr", "sq", "sr", "sr@latin"}) {
    SCOPED_TRACE(language);
    ASSERT_EQ(InstallLanguage(language), language);
    TestTable table(7);
    table.media.Texts = TranslatedTableTexts();
    bool waitingShown = false;
    bool awayShown = false;
    for (int frame = 0; frame < 5000 && !awayShown; ++frame) {
      table.StepAsPlayer();
      std::vector<AidMark> marks;
      ComposeSeatNames(table.game, seats, table.media, marks);
      const TableModel& t = table.game.table();
      std::vector<const AidMark*> notes;  // the cream of each note
      for (const AidMark& mark : marks) {
        if (!mark.Text.empty()) continue;
        ASSERT_GE(mark.Left, 0);
        ASSERT_GE(mark.Top, 0);
        ASSERT_LE(mark.Right, BackBufferWidth);
        ASSERT_LE(mark.Bottom, BackBufferHeight);
        if (mark.Colour == coachmarks::Paper) notes.push_back(&mark);
      }
      for (std::size_t a = 0; a < notes.size(); ++a)
        for (std::size_t b = a + 1; b < notes.size(); ++b) ASSERT_FALSE(Meet(*notes[a], *notes[b])) << "two names meet: " << notes[a]->Left << "," << notes[a]->Top << "," << notes[a]->Right << "," << notes[a]->Bottom << " and " << notes[b]->Left << "," << notes[b]->Top << "," << notes[b]->Right << "," << notes[b]->Bottom;
      if (t.GameState == GameState::NormalPlay && !table.game.AnyCardMoving()) {
        for (const AidMark* note : notes)
          for (const Hand& hand : t.SeatHand)
            for (const CardSprite& card : hand)
              if (card.Visible) ASSERT_FALSE(Overlaps(*note, card, table.game.layout())) << "a name over a hand's cards: " << note->Left << "," << note->Top << "," << note->Right << "," << note->Bottom << " card at " << card.X << "," << card.Y;
      }
      const int turn = table.game.SeatToPlay();
      // Long names are cut on the table.
      const std::string& awaitedName = seats[static_cast<std::size_t>(std::max(turn, 0))].Name;
      const std::string waiting =
          WithWord(table.media.Texts.WaitingFor, awaitedName.size() > 10 ? awaitedName.substr(0, 10) + "." : awaitedName);
      bool says = false;
      for (const AidMark& mark : marks) says = says || mark.Text == waiting;
      const bool personAwaited = turn >= 0 && turn != 0 && seats[static_cast<std::size_t>(turn)].Person;
      ASSERT_EQ(says, personAwaited) << "turn " << turn;
      waitingShown = waitingShown || says;
      bool computerNamed = false;
      bool awayTold = false;
      int faint = 0;
      for (const AidMark& mark : marks) {
        computerNamed = computerNamed || mark.Text == table.media.Texts.ComputerSeat;
        awayTold = awayTold || mark.Text == table.media.Texts.Away;
        faint += mark.Text.empty() && mark.Colour >> 24 != 0xFF && (mark.Colour & 0xFFFFFF) == (coachmarks::Paper & 0xFFFFFF);
      }
      if (t.GameState != GameState::EndOfMatch) {
        ASSERT_TRUE(computerNamed);
        ASSERT_EQ(faint, 1) << "the seat gone from the table has its faint note";
      }
      ASSERT_EQ(awayTold, personAwaited && !seats[static_cast<std::size_t>(turn)].Connected);
      awayShown = awayShown || awayTold;
    }
    EXPECT_TRUE(awayShown) << "the person gone was never awaited";
    EXPECT_TRUE(waitingShown) << "no person's card was ever awaited";
  }
  InstallLanguage("en");
}

}  // namespace
}  // namespace vuzla::test
