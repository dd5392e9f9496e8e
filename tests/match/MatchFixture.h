#pragma once
// A game on a manual clock, driven frame by frame as the real frame routine
// drives it, with helpers that lay cards by hand for scenario tests.

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "match/Game.h"
#include "tests/rules/MatchBuilder.h"
#include "tests/rules/TestServices.h"
#include "tools/sim/Simulator.h"

namespace vuzla::testing {

// The dialog's settings for a rule set ("vuzla", "pishti", "zing") and 2 or 4 players,
// made as the simulator makes them.
inline Settings SetUpFor(const char* variant, int players) {
  sim::SimOptions options;
  options.Variant = variant;
  options.Players = players;
  return sim::SettingsFor(options);
}

class MatchFixture {
 public:
  explicit MatchFixture(const Settings& s = DefaultDialogSettings(), std::uint64_t seed = 1)
      : settings(s), services(seed), game(settings, services) {}

  // One frame: the button, then (unless paused) the step and the launch; the clock
  // moves on by 1000/60 ms.
  void Frame(int mouseX = 0, int mouseY = 0, bool press = false, bool paused = false) {
    game.HandleClick(mouseX, mouseY, press, paused);
    if (!paused) {
      tickAtStep = services.now;
      game.MatchStep();
      game.LaunchClickedCard();
    }
    clockMs += 1000.0 / 60.0;
    services.now = static_cast<std::uint32_t>(std::floor(clockMs));
  }

  // Frames until done() holds after a frame; false if it does not within limit.
  template <typename Done>
  bool RunUntil(Done done, int limit = 20000) {
    for (int i = 0; i < limit; ++i) {
      Frame();
      if (done()) return true;
    }
    return false;
  }

  bool InState(GameState state) const { return game.table().GameState == state; }
  // The state, which a running wait leaves as it is.
  GameState Underlying() const { return game.table().GameState; }
  bool Waiting() const { return game.table().Waiting; }

  // Puts card id into a hand slot at its rest position and rebuilds the seat's ids.
  void GiveCard(int seat, int slot, int id) {
    TableModel& t = game.table();
    CardSprite& card = t.SeatHand[seat][slot];
    card.CardId = id;
    card.Visible = true;
    card.FaceUp = seat == 0;
    card.X = static_cast<float>(card.HomeX);
    card.Y = static_cast<float>(card.HomeY);
    SyncHand(seat);
  }

  // The match's hand of seat becomes the cards of its visible slots, in slot order.
  void SyncHand(int seat) {
    TableModel& t = game.table();
    std::vector<int> ids;
    for (int i = 0; i < HandSlots; ++i) {
      if (t.SeatHand[seat][i].Visible) ids.push_back(t.SeatHand[seat][i].CardId);
    }
    t.SeatHandCount[seat] = static_cast<int>(ids.size());
    game.match() = MatchBuilder(game.match()).HandOf(seat, ids).Build();
  }

  void StopEveryMove() {
    TableModel& t = game.table();
    for (auto& hand : t.SeatHand) {
      for (CardSprite& card : hand) game.SetMoving(card, false);
    }
    for (CardSprite& card : t.DeckSprites) game.SetMoving(card, false);
    for (CardSprite& card : t.TableSprites) game.SetMoving(card, false);
  }

  void EmptyHands() {
    TableModel& t = game.table();
    for (auto& hand : t.SeatHand) {
      for (CardSprite& card : hand) card.Visible = false;
    }
    t.SeatHandCount = {};
    for (int seat = 0; seat < SeatCount; ++seat) SyncHand(seat);
  }

  // Lays the table pile by hand, oldest first, at the landing area.
  void LayTable(std::initializer_list<int> ids) {
    TableModel& t = game.table();
    t.TableCount = 0;
    for (const int id : ids) {
      CardSprite card;
      card.CardId = id;
      card.X = 160.0f;
      card.Y = 205.0f;
      game.AddToTable(card);
    }
    game.match() = MatchBuilder(game.match()).Table(std::vector<int>(ids)).Build();
  }

  // A play position: the flow waiting in "NORMAL PLAY" with CurrentSeat as the seat
  // that played last, the match with the next seat to play, the round as given and
  // the stock used up in the last round (else 28 cards dealt).
  void SetUpPlay(int lastSeat, int playedThisRound, bool lastRound) {
    game.StartMatch();
    TableModel& t = game.table();
    StopEveryMove();
    EmptyHands();
    t.GameState = GameState::NormalPlay;
    t.OpeningDone = true;
    t.CurrentSeat = lastSeat;
    t.DeckPos = lastRound ? 52 : 28;
    const int players = settings.PlayerCount;
    game.match() = MatchBuilder(game.match())
                       .Table({})
                       .StockPosition(t.DeckPos)
                       .Turn((lastSeat + 1) % players, game.match().FirstSeat())
                       .Round(playedThisRound, lastRound)
                       .Build();
    for (int i = 0; i < CardCount; ++i) t.DeckSprites[i].Visible = false;
  }

  Settings settings;
  TestServices services;
  Game game;
  double clockMs = 0.0;
  std::uint32_t tickAtStep = 0;  // the clock as the last MatchStep saw it
};

}  // namespace vuzla::testing
