#pragma once
// Expert: a search over guesses of the cards the seat cannot see. Each guess puts
// the unseen cards, shuffled, into the other hands and the face-down stock; each
// distinct card of the hand is played on a copy of the match with that guess and
// the deal is played out to its end with Hard at every seat. The card with the
// best average result for the seat's team is played: the difference of the deal's
// points, and when the deal ends the match, winning it. Hard's own reckoning of
// each card is added to the average, which steadies the choice between cards the
// play-outs cannot tell apart.
//
// The search can run at once (ChooseExpert) or a few play-outs at a time
// (ExpertSearch::Step), so that the game spreads it over frames; the choice is the
// same either way, since the work is counted in play-outs, not in time.

#include <array>
#include <cstdint>

#include "rules/Match.h"
#include "rules/Random.h"

namespace vuzla {

// The number of guesses a move gets: as many as fit into ExpertPlayBudget cards
// played out over all candidates, within these bounds.
inline constexpr int ExpertMinGuesses = 24;
inline constexpr int ExpertMaxGuesses = 240;
inline constexpr int ExpertPlayBudget = 24000;

class ExpertSearch {
 public:
  // Starts a search for seat, which is to play in match. Draws the guesses from
  // random; nothing else draws from it.
  void Begin(const Match& match, int seat, Random& random);
  // Runs up to playOuts more play-outs; true once the search is complete.
  bool Step(int playOuts);
  bool Done() const { return next_ >= total_; }
  // The hand index to play, once Done().
  int Choice() const;
  // Play-outs of the whole search.
  int PlayOuts() const { return total_; }

 private:
  double PlayOut(int candidate);

  Match match_{};
  int seat_ = 0;
  int candidateCount_ = 0;
  std::array<std::int8_t, MaxHandSize> candidates_{};  // hand indexes, one per kind of card
  std::array<double, MaxHandSize> reckoning_{};         // Hard's value of each candidate
  std::array<double, MaxHandSize> sums_{};
  std::array<std::uint8_t, CardCount> unseen_{};  // the cards of the current guess
  int unseenCount_ = 0;
  Random* random_ = nullptr;
  int guesses_ = 0;
  int next_ = 0;
  int total_ = 0;
};

// The whole search at once.
int ChooseExpert(const Match& match, int seat, Random& random);

// The result of a finished deal for seat's team, as the search weighs it.
double DealResultFor(const Match& match, int seat);

}  // namespace vuzla
