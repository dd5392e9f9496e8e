#include <gtest/gtest.h>

#include "tests/match/MatchFixture.h"

namespace vuzla {
namespace {

using namespace vuzla::testing;

// A game in "END OF MATCH", where an arrival changes nothing, so that moves can be
// watched on their own.
class MotionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.game.StartMatch();
    f.game.table().GameState = GameState::EndOfMatch;
  }
  CardSprite& StockCard() { return f.game.table().DeckSprites[0]; }
  void Place(CardSprite& card, float x, float y) {
    card.X = x;
    card.Y = y;
  }
  // Steps until the card stops; the number of steps it took.
  int StepsToArrive(CardSprite& card) {
    int steps = 0;
    while (card.Moving && steps < 100) {
      f.game.StepCard(card);
      ++steps;
    }
    return steps;
  }
  MatchFixture f;
};

TEST_F(MotionTest, StraightMoveFromTheStockToTheHumansHand) {
  CardSprite& card = StockCard();
  Place(card, 649.0f, 234.0f);
  f.game.SendCard(card, 66, 422);
  EXPECT_EQ(card.DirX, -1);
  EXPECT_EQ(card.DirY, 1);
  EXPECT_NEAR(card.SpeedX, 58.3f, 0.001f);
  EXPECT_NEAR(card.SpeedY, 18.8f, 0.001f);
  for (int i = 0; i < 9; ++i) f.game.StepCard(card);
  EXPECT_TRUE(card.Moving);
  EXPECT_NEAR(card.X, 124.3f, 0.01f);
  EXPECT_NEAR(card.Y, 403.2f, 0.01f);
  f.game.StepCard(card);
  EXPECT_FALSE(card.Moving);
  EXPECT_NEAR(card.X, 66.0f, 0.01f);
}

TEST_F(MotionTest, ArrivalWithinTheTolerance) {
  struct Case {
    float distance;
    bool slow;
    int steps;
    float shortBy;  // how far before the target the card stays
  };
  const Case cases[] = {{100.0f, false, 10, 0.0f}, {100.0f, true, 19, 5.0f}, {5.0f, false, 1, 4.5f},
                        {80.0f, false, 9, 8.0f},  // exactly the tolerance left: arrived
                        {8.0f, true, 1, 7.6f},     {0.0f, false, 1, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.distance << (c.slow ? " slow" : ""));
    Settings s = DefaultDialogSettings();
    s.SlowAnimation = c.slow;
    MatchFixture g(s);
    g.game.StartMatch();
    g.game.table().GameState = GameState::EndOfMatch;
    CardSprite& card = g.game.table().DeckSprites[0];
    card.X = 300.0f;
    card.Y = 300.0f;
    g.game.SendCard(card, 300 + static_cast<int>(c.distance), 300);
    int steps = 0;
    while (card.Moving && steps < 100) {
      g.game.StepCard(card);
      ++steps;
    }
    EXPECT_EQ(steps, c.steps);
    EXPECT_NEAR(300.0f + c.distance - card.X, c.shortBy, 0.001f);
  }
}

TEST_F(MotionTest, PlayCardWhileAnotherCardMovesDoesNothing) {
  CardSprite& moving = StockCard();
  f.game.SendCard(moving, 10, 10);
  const std::size_t sounds = f.services.sounds.size();
  const int draws = f.services.draws;
  CardSprite& other = f.game.table().DeckSprites[1];
  f.game.PlayCard(other);
  EXPECT_FALSE(other.Moving);
  EXPECT_EQ(f.services.sounds.size(), sounds);
  EXPECT_EQ(f.services.draws, draws);
}

TEST_F(MotionTest, PlayedCardsLandInTheLandingArea) {
  struct Case {
    double flip, r1, r2;
    SoundSlot sound;
    int x, y;
  };
  const Case cases[] = {{0.0, 0.0, 0.0, SoundSlot::CardFlip, 156, 203},
                        {0.5, 0.999, 0.999, SoundSlot::CardFlip2, 175, 218},
                        {0.9, 0.5, 0.25, SoundSlot::CardFlip3, 166, 207}};
  for (const Case& c : cases) {
    CardSprite& card = StockCard();
    f.services.queued = {c.flip, c.r1, c.r2};
    f.game.PlayCard(card);
    EXPECT_EQ(f.services.sounds.back(), c.sound);
    EXPECT_EQ(card.TargetX, static_cast<float>(c.x));
    EXPECT_EQ(card.TargetY, static_cast<float>(c.y));
    StepsToArrive(card);
  }
}

TEST_F(MotionTest, PileMoveSendsEveryTableCardFaceDownWithTwoDrawsEach) {
  f.LayTable({CardId(3, 0), CardId(4, 1), CardId(4, 2)});
  f.services.queued = {0.7, 0.0, 0.0, 0.5, 0.5, 0.99, 0.99};  // sign sound, then x, y per card
  f.game.MoveTableToPile(469, 16);
  const TableModel& t = f.game.table();
  EXPECT_EQ(f.services.sounds.back(), SoundSlot::Sign3);
  const std::pair<float, float> targets[] = {{469, 16}, {473, 20}, {476, 23}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(t.TableSprites[i].Moving);
    EXPECT_FALSE(t.TableSprites[i].FaceUp);
    EXPECT_EQ(t.TableSprites[i].TargetX, targets[i].first);
    EXPECT_EQ(t.TableSprites[i].TargetY, targets[i].second);
  }
  EXPECT_TRUE(f.game.AnyCardMoving());
  // They move together; the last one's arrival stands for all of them.
  for (int step = 0; step < 20 && t.TableSprites[2].Moving; ++step) f.game.StepTableCards();
  EXPECT_FALSE(t.TableSprites[2].Moving);
}

TEST_F(MotionTest, VuzlaMoveSendsTheCapturingCardToTheFanAndTheLoneCardToThePile) {
  f.LayTable({CardId(7, 0), CardId(7, 2)});
  // The table was shown the bonus when the played card landed: They's first.
  f.game.table().TheyBonusCount = 1;
  f.services.queued = {0.0, 0.5, 0.25, 0.75};  // sign; fan y; pile x; pile y
  f.game.VuzlaMove(Team::They);
  const TableModel& t = f.game.table();
  const CardSprite& capturing = t.TableSprites[0];
  const CardSprite& captured = t.TableSprites[1];
  EXPECT_EQ(capturing.CardId, CardId(7, 2));
  EXPECT_TRUE(capturing.FaceUp);
  EXPECT_EQ(capturing.TargetX, 469.0f);  // slot 0 of They's fan
  EXPECT_EQ(capturing.TargetY, 66.0f);
  EXPECT_EQ(captured.CardId, CardId(7, 0));
  EXPECT_FALSE(captured.FaceUp);
  EXPECT_EQ(captured.TargetX, 471.0f);
  EXPECT_EQ(captured.TargetY, 22.0f);
  EXPECT_TRUE(capturing.Moving && captured.Moving);
  EXPECT_EQ(f.game.CountWatchedMoving(), 1);  // only entry 0 of the pile is watched
  EXPECT_TRUE(f.game.AnyCardMoving());
}

TEST_F(MotionTest, ABonusWithoutAPlaceInTheFanGoesOntoThePile) {
  // Fifteen Vuzlas fill the shown fan; the sixteenth and later have no place in it.
  f.game.table().WeBonusCount = 16;
  f.game.table().GameState = GameState::WeAreGettingVuzla;
  f.LayTable({CardId(9, 0), CardId(9, 2)});
  f.game.MatchStep();  // launches the move
  const TableModel& t = f.game.table();
  EXPECT_FALSE(t.TableSprites[0].FaceUp);
  EXPECT_EQ(t.TableSprites[0].TargetX, t.TableSprites[1].TargetX);
  EXPECT_EQ(t.TableSprites[0].TargetY, t.TableSprites[1].TargetY);
  for (int frame = 0; frame < 30 && f.InState(GameState::WeAreGettingVuzla); ++frame) {
    f.game.MatchStep();
  }
  EXPECT_FALSE(t.WeVuzlaSlots[15].Shown);
  ASSERT_EQ(t.WePileCount, 2);  // both cards are drawn on the pile
  EXPECT_EQ(t.WePile[1].CardId, CardId(9, 2));
}

}  // namespace
}  // namespace vuzla
