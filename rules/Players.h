#pragma once
// The computer players' choice of card: one procedure for every computer seat and
// every rule set. It takes the pile with a card of the top card's rank, or with a
// jack (the likelier the bigger the pile), else discards the card whose rank is best
// accounted for while holding back the two cards worth extra points, else a random
// card, avoiding a jack on an empty table.

#include <array>
#include <span>

#include "rules/Cards.h"
#include "rules/Match.h"
#include "rules/Random.h"

namespace vuzla {

struct ChoiceInputs {
  std::array<std::uint8_t, MaxHandSize> Hand{};  // the seat's hand, in slot order
  int HandCount = 0;                             // 1 to 6 cards
  int TableCount = 0;                   // cards on the table pile
  int TopCard = 0;                      // the pile's top card, when it has one
  std::array<std::uint8_t, 14> RankSeen{};  // cards of each rank (1..13) seen on the table
  bool LastRound = false;               // the bottom card of the stock is in a hand
  int BottomCard = 0;                   // the face-up bottom card of the stock
  CardPoints Points = RuleBookOf(RuleSet::Vuzla).Points;  // the special cards' points
  // Seat 1 keeps fractional scores; seats 2 and 3 (and the simulator's seat 0)
  // keep the nearest whole number.
  bool WholeScores = true;
};

// The ordinal, among the hand's cards, of the card to play. Draws its random
// values from draw, in the order the procedure needs them.
int ChooseCard(const ChoiceInputs& in, UnitSource draw);

// The same choice for the seat whose turn it is, from what that seat may see of the
// match: its own hand, the table pile, the ranks seen, the turned bottom card.
int ChooseCard(const Match& match, int seat, UnitSource draw);

}  // namespace vuzla
