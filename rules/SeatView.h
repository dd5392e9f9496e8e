#pragma once
// What one seat knows of a deal: its own hand, every card that has reached the
// table, the face-up cards of the stock and, once they are dealt, which hand got
// them; the size of every hand and of the stock; the counts and points of the
// deal and the match. Nothing else: the strengths that read it cannot see the
// other hands or the order of the stock.

#include <array>
#include <cstdint>

#include "rules/Cards.h"
#include "rules/RuleSet.h"

namespace vuzla {

// Where a seat knows a card to be; 0 to 3 mean "in that seat's hand".
enum CardWhere : std::int8_t {
  WhereUnknown = -1,  // in a hidden hand or face down in the stock
  WhereTable = 4,     // it has reached the table: on the pile or taken with it
  WhereStock = 5,     // face up at the bottom of the stock
};

struct SeatView {
  int Seat = 0;
  int Players = 4;
  CardPoints Points = RuleBookOf(RuleSet::Vuzla).Points;
  bool LastCardMakesNoBonus = false;  // the rule set's last-card rule, for Players seats

  std::array<int, MaxHandSize> Hand{};  // the seat's own cards, in slot order
  int HandCount = 0;
  std::array<int, 52> Table{};  // the pile, bottom first
  int TableCount = 0;
  std::array<int, 4> HandCounts{};  // cards in each seat's hand
  int StockLeft = 0;                // cards not dealt yet
  bool LastRound = false;           // the hands now played use up the stock
  std::array<std::int8_t, 52> Where{};

  int LastCapturer = 0;            // the remainders go to this seat's team
  int WeCards = 0, TheyCards = 0;  // captured in this deal
  int WeDealPoints = 0, TheyDealPoints = 0;
  int WeTotal = 0, TheyTotal = 0;
  int MatchTarget = 150;

  bool operator==(const SeatView&) const = default;

  // The cards still to be played in this deal, the seat's own included.
  int CardsToPlay() const {
    int held = StockLeft;
    for (int s = 0; s < Players; ++s) held += HandCounts[s];
    return held;
  }
};

}  // namespace vuzla
