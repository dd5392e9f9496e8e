// The frame: the order of its steps as far as a player can tell them apart, the pause,
// Escape, and the clicks that reach the match.

#include <gtest/gtest.h>

#include <vector>

#include "app/Loading.h"
#include "tests/app/AppTestSupport.h"

namespace vuzla::test {
namespace {

// Plays until the flow waits for the human's card.
void PlayUntilHumanTurn(TestTable& table) {
  for (int i = 0; i < 20000 && !(table.game.table().AwaitingHuman && !table.game.table().HumanChose); ++i) {
    ASSERT_EQ(table.StepAsPlayer(), FrameResult::Composed);
  }
  ASSERT_TRUE(table.game.table().AwaitingHuman) << "the human's turn never came";
}

void PlayUntilEndOfDeal(TestTable& table) {
  for (int i = 0; i < 40000 && table.game.table().GameState != GameState::EndOfMatch; ++i) {
    // Never presses on the score page: the loop ends when it shows.
    ASSERT_EQ(table.StepAsPlayer(), FrameResult::Composed);
  }
  ASSERT_EQ(table.game.table().GameState, GameState::EndOfMatch);
}

// Key sequences, one list of presses and releases per frame, and the pause they leave.
struct KeySequenceCase {
  const char* Name;
  std::vector<std::vector<InputEvent>> Frames;
  int Toggles;
};
void PrintTo(const KeySequenceCase& c, std::ostream* os) { *os << c.Name; }

constexpr InputEvent PPress{InputEvent::Kind::KeyPress, PauseKey, {}};
constexpr InputEvent PRelease{InputEvent::Kind::KeyRelease, PauseKey, {}};

class PauseKeySequence : public ::testing::TestWithParam<KeySequenceCase> {};

TEST_P(PauseKeySequence, EveryPressTogglesThePauseOnce) {
  TestTable table(1);
  for (const auto& events : GetParam().Frames) {
    table.host.events = events;
    table.Step();
  }
  for (int i = 0; i < 5; ++i) table.Step();
  EXPECT_EQ(table.host.pauseToggles, GetParam().Toggles);
  EXPECT_EQ(table.host.paused, GetParam().Toggles % 2 == 1);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, PauseKeySequence,
    ::testing::Values(
        KeySequenceCase{"TapWithinOneFrame", {{PPress, PRelease}}, 1},
        KeySequenceCase{"TwoTapsWithinOneFrame", {{PPress, PRelease, PPress, PRelease}}, 2},
        KeySequenceCase{"ReleasedTheNextFrame", {{PPress}, {PRelease}}, 1},
        KeySequenceCase{"HeldOverManyFrames", {{PPress}, {}, {}, {}, {}, {}, {}, {}, {}, {PRelease}}, 1},
        KeySequenceCase{"AReleaseAloneIsNoPress", {{PRelease}, {}, {PRelease}}, 0},
        KeySequenceCase{"TapsInThreeFrames", {{PPress, PRelease}, {}, {PPress}, {PRelease, PPress}, {PRelease}}, 3}),
    [](const auto& param) { return std::string(param.param.Name); });

TEST(Frame, F11AndMReachTheHostOncePerPress) {
  TestTable table(1);
  table.host.TapKey(FullScreenKey);
  table.host.TapKey(MuteKey);
  table.host.PressKey(FullScreenKey);
  EXPECT_EQ(table.Step(), FrameResult::Composed);
  for (int i = 0; i < 10; ++i) table.Step();  // F11 held
  table.host.ReleaseKey(FullScreenKey);
  table.Step();
  EXPECT_EQ(table.host.fullScreenToggles, 2);
  EXPECT_TRUE(table.host.muted);
  EXPECT_FALSE(table.host.paused);
}

TEST(Frame, WhilePausedNothingMovesAndNothingIsDrawn) {
  TestTable table(1);
  for (int i = 0; i < 20; ++i) table.Step();  // cards are on their way
  table.host.paused = true;
  const std::uint64_t before = Fingerprint(table.backBuffer);
  const TableModel model = table.game.table();
  for (int i = 0; i < 10; ++i) EXPECT_EQ(table.Step(), FrameResult::Paused);
  EXPECT_EQ(Fingerprint(table.backBuffer), before);
  for (int k = 0; k < StockEntries; ++k) {
    EXPECT_EQ(table.game.table().DeckSprites[k].X, model.DeckSprites[k].X) << "stock position " << k;
    EXPECT_EQ(table.game.table().DeckSprites[k].Y, model.DeckSprites[k].Y) << "stock position " << k;
  }
}

struct EscapeCase {
  const char* Name;
  bool Paused;
  bool AtEndOfDeal;
};
void PrintTo(const EscapeCase& c, std::ostream* os) {
  *os << (c.Paused ? "paused" : "running") << (c.AtEndOfDeal ? ", on the score page" : ", in a deal");
}

class EscapeFrom : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeFrom, EndsTheGameBeforeAnythingElseHappens) {
  TestTable table(3);
  if (GetParam().AtEndOfDeal) PlayUntilEndOfDeal(table);
  table.host.paused = GetParam().Paused;
  const GameState state = table.game.table().GameState;
  // Before Escape in the same frame: a tap of P and a click that would start the next deal.
  table.host.TapKey(PauseKey);
  table.host.Click({400, 300});
  table.host.TapKey(EscapeKey);
  EXPECT_EQ(table.Step(), FrameResult::Quit);
  EXPECT_EQ(table.host.paused, GetParam().Paused) << "P is not looked at";
  EXPECT_EQ(table.game.table().GameState, state) << "the click is not looked at";
}

INSTANTIATE_TEST_SUITE_P(States, EscapeFrom,
                         ::testing::Values(EscapeCase{"Playing", false, false},
                                           EscapeCase{"Paused", true, false},
                                           EscapeCase{"OnScorePage", false, true},
                                           EscapeCase{"PausedOnScorePage", true, true}),
                         [](const auto& param) { return std::string(param.param.Name); });

TEST(Frame, AClickOnAHandCardWhilePausedDoesNothingThenOrLater) {
  TestTable table(4);
  PlayUntilHumanTurn(table);
  table.host.paused = true;
  table.host.PressButton(PressPointOfSlot(table.game, 0));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(table.Step(), FrameResult::Paused);
  EXPECT_FALSE(table.game.table().HumanChose);
  EXPECT_FALSE(table.game.table().SeatHand[0][0].Moving);

  table.host.paused = false;
  EXPECT_EQ(table.Step(), FrameResult::Composed);
  EXPECT_FALSE(table.game.table().HumanChose) << "a press is taken when it happens, not kept";
  table.host.ReleaseButton();
  table.host.TapKey(PauseKey);
  table.host.Click(PressPointOfSlot(table.game, 0));  // after P in the same frame: paused
  table.host.TapKey(PauseKey);
  EXPECT_EQ(table.Step(), FrameResult::Composed);
  EXPECT_FALSE(table.game.table().HumanChose);
}

// Clicks on the hand, one list of them per frame, and the slot that is played.
struct ClickCase {
  const char* Name;
  std::vector<std::vector<int>> Frames;  // per frame, the slots clicked; -1 the bare table
  bool Hold;                             // the last press is never released
  int Played;                            // -1: none
};
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.Name; }

class HandClicks : public ::testing::TestWithParam<ClickCase> {};

TEST_P(HandClicks, EveryClickCountsInOrder) {
  TestTable table(4);
  PlayUntilHumanTurn(table);
  const Point bare{10, 580};
  for (const auto& clicks : GetParam().Frames) {
    for (std::size_t i = 0; i < clicks.size(); ++i) {
      const Point at = clicks[i] < 0 ? bare : PressPointOfSlot(table.game, clicks[i]);
      table.host.PressButton(at);
      if (!GetParam().Hold || i + 1 < clicks.size()) table.host.ReleaseButton();
    }
    ASSERT_EQ(table.Step(), FrameResult::Composed);
  }
  for (int slot = 0; slot < HandSlots; ++slot) {
    EXPECT_EQ(table.game.table().SeatHand[0][slot].Moving, slot == GetParam().Played) << "slot " << slot;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, HandClicks,
    ::testing::Values(ClickCase{"ClickWithinOneFrame", {{2}}, false, 2},
                      ClickCase{"PressHeld", {{4}}, true, 4},
                      ClickCase{"BareTableThenCardInOneFrame", {{-1, 3}}, false, 3},
                      ClickCase{"TwoCardsInOneFrameFirstCounts", {{1, 5}}, false, 1},
                      ClickCase{"BareTableOnly", {{-1, -1}, {-1}}, false, -1},
                      ClickCase{"CardInALaterFrame", {{-1}, {}, {0}}, false, 0}),
    [](const auto& param) { return std::string(param.param.Name); });

TEST(Frame, APressHeldIntoTheNextTurnPlaysNothingMore) {
  TestTable table(4);
  PlayUntilHumanTurn(table);
  table.host.PressButton(PressPointOfSlot(table.game, 0));
  ASSERT_EQ(table.Step(), FrameResult::Composed);
  ASSERT_TRUE(table.game.table().HumanChose);
  // The button stays down while the others play and the human's next turn comes.
  int frames = 0;
  while (frames < 20000 && !(table.game.table().AwaitingHuman && !table.game.table().HumanChose &&
                             table.game.table().GameState != GameState::EndOfMatch)) {
    table.host.pointer = PressPointOfSlot(table.game, 1);
    ASSERT_EQ(table.Step(), FrameResult::Composed);
    ++frames;
  }
  ASSERT_LT(frames, 20000);
  for (int i = 0; i < 30; ++i) ASSERT_EQ(table.Step(), FrameResult::Composed);
  EXPECT_FALSE(table.game.table().HumanChose) << "a held press is one click";
}

TEST(Frame, TheChosenCardStartsAfterTheDrawingSoItsFirstStepShowsNextFrame) {
  TestTable table(4);
  PlayUntilHumanTurn(table);
  const CardSprite& card = table.game.table().SeatHand[0][0];
  const float restingX = card.X;
  table.host.Click(PressPointOfSlot(table.game, 0));
  ASSERT_EQ(table.Step(), FrameResult::Composed);
  EXPECT_TRUE(card.Moving);
  EXPECT_EQ(card.X, restingX) << "not stepped in the frame of the click";

  ASSERT_EQ(table.Step(), FrameResult::Composed);
  EXPECT_NE(card.X, restingX);
}

TEST(Frame, APressOnAFinishedDealStartsTheNextOneEvenWhilePaused) {
  TestTable table(5);
  PlayUntilEndOfDeal(table);
  table.host.paused = true;
  table.host.Click({400, 300});
  EXPECT_EQ(table.Step(), FrameResult::Paused);
  EXPECT_EQ(table.game.table().GameState, GameState::ManaCard);

  // The new deal waits for the end of the pause.
  const float x = table.game.table().DeckSprites[51].X;
  for (int i = 0; i < 10; ++i) table.Step();
  EXPECT_EQ(table.game.table().DeckSprites[51].X, x);
  table.host.paused = false;
  for (int i = 0; i < 10; ++i) EXPECT_EQ(table.Step(), FrameResult::Composed);
}

// Keys that choose and play a card of the human's hand, one list of them per frame, and
// the slot that is played. With no card chosen Right chooses the first card and Left the
// last, then they go round the hand; Enter with no card chosen plays nothing. The aids are off here: the keys work without the mark.
struct HandKeysCase {
  const char* Name;
  std::vector<std::vector<int>> Frames;  // per frame, the keys tapped
  int Played;                            // -1: none
  int ChosenAfter = -2;                  // -2: the card nearest the one played
};
void PrintTo(const HandKeysCase& c, std::ostream* os) { *os << c.Name; }

constexpr int Key(int n) { return OneKey + n - 1; }  // the key of figure n

class HandKeys : public ::testing::TestWithParam<HandKeysCase> {};

TEST_P(HandKeys, PlayTheChosenCardAsAClickOnItWould) {
  TestTable keys(4);
  TestTable clicks(4);
  PlayUntilHumanTurn(keys);
  PlayUntilHumanTurn(clicks);
  ASSERT_EQ(keys.game.match().HandCount(0), HandSlots);
  for (const auto& frame : GetParam().Frames) {
    for (const int code : frame) keys.host.TapKey(code);
    ASSERT_EQ(keys.Step(), FrameResult::Composed);
    if (keys.game.table().HumanChose) break;
  }
  if (GetParam().Played >= 0) clicks.host.Click(PressPointOfSlot(clicks.game, GetParam().Played));
  ASSERT_EQ(clicks.Step(), FrameResult::Composed);
  keys.host.pointer = clicks.host.pointer;
  for (int slot = 0; slot < HandSlots; ++slot) {
    EXPECT_EQ(keys.game.table().SeatHand[0][slot].Moving, slot == GetParam().Played) << "slot " << slot;
  }
  // The same play, the same draws and the same flight: the two tables stay alike.
  for (int i = 0; i < 120; ++i) {
    keys.Step();
    clicks.Step();
  }
  EXPECT_EQ(Fingerprint(keys.backBuffer), Fingerprint(clicks.backBuffer));
  EXPECT_EQ(keys.game.match().Total(Team::We), clicks.game.match().Total(Team::We));
  if (GetParam().Played >= 0) {
    // The card right of the one played; left of it when the last was played.
    const int nearest = GetParam().Played < HandSlots - 1 ? GetParam().Played + 1 : GetParam().Played - 1;
    EXPECT_EQ(keys.frame.ChosenSlot(), GetParam().ChosenAfter == -2 ? nearest : GetParam().ChosenAfter)
        << "the choice moves to the nearest card";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, HandKeys,
    ::testing::Values(HandKeysCase{"RightRightEnter", {{RightKey, RightKey, EnterKey}}, 1},
                      HandKeysCase{"FourThenSpace", {{Key(4)}, {SpaceKey}}, 3},
                      HandKeysCase{"SixThenKeypadEnter", {{Key(6), KeypadEnterKey}}, 5},
                      HandKeysCase{"SevenBeyondTheHandDoesNothing", {{Key(7), EnterKey}}, -1},
                      HandKeysCase{"SevenKeepsTheChoice", {{Key(2), Key(7)}, {EnterKey}}, 1},
                      HandKeysCase{"EnterWithNoChoicePlaysNothing", {{EnterKey}, {SpaceKey}}, -1},
                      HandKeysCase{"ChoosingAlonePlaysNothing", {{RightKey, Key(3), LeftKey}}, -1},
                      HandKeysCase{"LeftFirstChoosesTheLast", {{LeftKey}, {EnterKey}}, 5},
                      HandKeysCase{"RightFirstChoosesTheFirst", {{RightKey}, {EnterKey}}, 0},
                      HandKeysCase{"RightGoesRoundToTheFirst", {{Key(6), RightKey, EnterKey}}, 0},
                      HandKeysCase{"LeftGoesRoundToTheLast", {{Key(1), LeftKey, LeftKey, SpaceKey}}, 4},
                      HandKeysCase{"FirstEnterOfTheFrameCounts", {{Key(2), EnterKey, Key(5), EnterKey}}, 1, 4}),
    [](const auto& param) { return std::string(param.param.Name); });

TEST(Frame, LeftAndRightSkipTheCardsAlreadyPlayed) {
  TestTable table(4);
  PlayUntilHumanTurn(table);
  table.host.TapKey(Key(2));
  table.host.TapKey(EnterKey);
  ASSERT_EQ(table.Step(), FrameResult::Composed);
  ASSERT_TRUE(table.game.table().SeatHand[0][1].Moving);
  PlayUntilHumanTurn(table);
  ASSERT_FALSE(table.game.table().SeatHand[0][1].Visible);
  // Slot 1 is gone: Right from the first card lands on the third, and 2 means it too.
  table.host.TapKey(Key(1));
  table.host.TapKey(RightKey);
  ASSERT_EQ(table.Step(), FrameResult::Composed);
  EXPECT_EQ(table.frame.ChosenSlot(), 2);
  table.host.TapKey(Key(4));
  table.host.TapKey(Key(2));
  ASSERT_EQ(table.Step(), FrameResult::Composed);
  EXPECT_EQ(table.frame.ChosenSlot(), 2);
}

// Turns of the human, each with what is pressed in it (keys, or a click on a slot), and
// the slot each plays: the keyboard's choice outlives a play on the nearest card left.
struct ChoiceTurn {
  std::vector<int> Keys;  // tapped in one frame, after the click if any
  int Click = -1;         // the slot clicked, -1 none
  int Played = -1;        // the slot played in the turn
};
struct ChoiceAfterPlayCase {
  const char* Name;
  std::vector<ChoiceTurn> Turns;
};
void PrintTo(const ChoiceAfterPlayCase& c, std::ostream* os) { *os << c.Name; }

class ChoiceAfterAPlay : public ::testing::TestWithParam<ChoiceAfterPlayCase> {};

TEST_P(ChoiceAfterAPlay, StaysOnTheNearestCardSoEnterPlaysAgain) {
  TestTable table(4);
  for (const ChoiceTurn& turn : GetParam().Turns) {
    PlayUntilHumanTurn(table);
    ASSERT_NE(table.game.table().GameState, GameState::EndOfMatch);
    if (turn.Click >= 0) table.host.Click(PressPointOfSlot(table.game, turn.Click));
    for (const int code : turn.Keys) table.host.TapKey(code);
    ASSERT_EQ(table.Step(), FrameResult::Composed);
    for (int slot = 0; slot < HandSlots; ++slot) {
      ASSERT_EQ(table.game.table().SeatHand[0][slot].Moving, slot == turn.Played) << "slot " << slot;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, ChoiceAfterAPlay,
    ::testing::Values(
        ChoiceAfterPlayCase{"EnterAgainPlaysTheNextCard", {{{Key(3), EnterKey}, -1, 2}, {{EnterKey}, -1, 3}, {{EnterKey}, -1, 4}}},
        ChoiceAfterPlayCase{"AfterTheLastCardTheOneLeftOfIt", {{{LeftKey, EnterKey}, -1, 5}, {{EnterKey}, -1, 4}}},
        ChoiceAfterPlayCase{"OverAGapToTheNearestCard", {{{Key(2), EnterKey}, -1, 1}, {{Key(1), EnterKey}, -1, 0}, {{EnterKey}, -1, 2}}},
        ChoiceAfterPlayCase{"RightFirstSkipsAPlayedFirstCard", {{{}, 0, 0}, {{RightKey, EnterKey}, -1, 1}}},
        ChoiceAfterPlayCase{"LeftFirstSkipsAPlayedLastCard", {{{}, 5, 5}, {{LeftKey, EnterKey}, -1, 4}}},
        ChoiceAfterPlayCase{"ClickingTheChosenCardMovesTheChoice", {{{Key(4)}, -1, -1}, {{}, 3, 3}, {{EnterKey}, -1, 4}}},
        ChoiceAfterPlayCase{"ClickingAnotherCardKeepsTheChoice", {{{Key(4)}, -1, -1}, {{}, 0, 0}, {{EnterKey}, -1, 3}}},
        ChoiceAfterPlayCase{"AClickAloneLeavesNoChoice", {{{}, 2, 2}, {{EnterKey}, -1, -1}}}),
    [](const auto& param) { return std::string(param.param.Name); });

class GoOnKey : public ::testing::TestWithParam<int> {};

TEST_P(GoOnKey, OnTheScorePageStartsTheNextDealLikeAClick) {
  TestTable table(5);
  PlayUntilEndOfDeal(table);
  table.host.TapKey(GetParam());
  ASSERT_EQ(table.Step(), FrameResult::Composed);
  EXPECT_EQ(table.game.table().GameState, GameState::ManaCard);
}

INSTANTIATE_TEST_SUITE_P(Keys, GoOnKey, ::testing::Values(EnterKey, KeypadEnterKey, SpaceKey));

TEST(Frame, ThePointerLiesOnTopOfEverything) {
  TestTable table(6);
  table.host.pointer = {410, 290};
  ASSERT_EQ(table.Step(), FrameResult::Composed);
  const Surface& cursor = table.media.CursorSurface;
  int opaque = 0;
  for (int y = 0; y < PointerSize; ++y) {
    for (int x = 0; x < PointerSize; ++x) {
      if (cursor.At(x, y) == MagentaKey) continue;
      ++opaque;
      ASSERT_EQ(table.backBuffer.At(410 - PointerHotSpot + x, 290 - PointerHotSpot + y), cursor.At(x, y))
          << "pointer pixel " << x << "," << y;
    }
  }
  EXPECT_GT(opaque, 0);
}

}  // namespace
}  // namespace vuzla::test
