#pragma once
// The computer players of the strengths that read a SeatView: Easy and Hard.
// Normal is ChooseCard (rules/Players.h); Expert searches on copies of the match
// (rules/Expert.h); rules/AtStrength.h chooses among them.

#include <span>

#include "rules/Match.h"
#include "rules/Random.h"
#include "rules/SeatView.h"

namespace vuzla {

// What seat sees of match: its hand, the pile, the cards taken, the face-up cards
// at the bottom of the stock and, once dealt, the seat that got each of them.
SeatView SeatViewOf(const Match& match, int seat);
// Marks in view.Where the face-up cards of match's stock that view does not place
// yet: still in the stock, or in the hand of the seat they were dealt to.
void MarkFaceUpStock(const Match& match, SeatView& view);

// Takes the pile with a card of the top card's rank, else with the first jack,
// else plays a card drawn at random from the hand.
int ChooseEasy(const SeatView& view, UnitSource draw);

// The chance that seat holds at least one card of rank, as far as view's seat
// can tell: 1 when a card of that rank is known to be in that hand, else the
// chance that its hidden cards, drawn from the unknown ones, include one.
double ChanceHoldsRank(const SeatView& view, int seat, int rank);

// What each card of the hand is worth to the seat's team in points of the deal,
// by Hard's reckoning: a capture brings the pile's points, the bonus and the
// cards towards the 3 points of most cards, less a jack kept for a bigger pile;
// a card left on the pile costs what the next opponent may take with it.
void HardValues(const SeatView& view, std::span<double> values);

// The card of the best HardValues, the earliest of equal ones. No random draw.
int ChooseHard(const SeatView& view);

}  // namespace vuzla
