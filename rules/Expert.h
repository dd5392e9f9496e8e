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
// The guesses are weighed by what the other seats have played since the hands were
// dealt: a guess that gives an opponent a card Hard would rather have played than
// the one it did play is the less likely the more Hard prefers that card. The
// guesses are drawn until one is kept with that likelihood, so every play-out
// counts alike.
//
// The search can run at once (ChooseExpert) or a few play-outs at a time
// (ExpertSearch::Step), so that the game spreads it over frames; the choice is the
// same either way, since the work is counted in play-outs, not in time.

#include <array>
#include <cstdint>
#include <span>

#include "rules/Match.h"
#include "rules/Random.h"
#include "rules/SeatView.h"

namespace vuzla {

// The number of guesses a move gets: as many as fit into ExpertPlayBudget cards
// played out over all candidates, within these bounds; the time of a move follows
// the budget. With hands of ExpertShortHand cards or fewer the budget and the most
// are ExpertShortHandScale times as large: short hands leave the search less to go
// on, and more guesses win more matches, while the six-card games win theirs by far
// already.
inline constexpr int ExpertMinGuesses = 24;
inline constexpr int ExpertMaxGuesses = 240;
inline constexpr int ExpertPlayBudget = 24000;
inline constexpr int ExpertShortHand = 4;
inline constexpr int ExpertShortHandScale = 2;

// How sharply a guess is weighed by the plays it explains: a play worth d points
// less to Hard than its best one, in the hand the guess gives that seat, leaves the
// guess exp(-ExpertPlaySharpness * d) of its weight.
inline constexpr double ExpertPlaySharpness = 2.0;
// Guesses drawn at most for one that is kept; the last is kept whatever its weight.
inline constexpr int ExpertMaxDraws = 40;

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
  // What the search found, once Done(): the kinds of card it weighed (cards of the
  // same rank and points play alike), each by the first hand index of its kind.
  int CandidateCount() const { return candidateCount_; }
  int Candidate(int c) const { return candidates_[static_cast<std::size_t>(c)]; }
  // The kind of card of a hand index: the c with Candidate(c) alike.
  int CandidateOf(int handIndex) const;
  // The value Choice weighs, in points of the deal for the seat's team over theirs: the
  // play-outs' average result and Hard's reckoning of the card. The reckoning alone
  // when there is one kind of card.
  double Value(int c) const;
  // The share of c's play-outs in which the other side made a bonus capture before
  // the seat's next play.
  double BonusAgainst(int c) const;
  // Play-outs of the whole search.
  int PlayOuts() const { return total_; }
  // How likely the opponents' plays of this round are, by Hard's values, when the
  // cards the seat cannot see lie as guess puts them (in the order of
  // Match::GuessUnseen): 1 when Hard would have played each of them.
  double Likelihood(std::span<const std::uint8_t> guess) const;

 private:
  // A play of this round by an opponent, and what that seat saw when it made it:
  // its hand holds the cards known to have been in it; the guess adds the rest.
  struct PastPlay {
    SeatView View;
    int Known = 0;      // cards of View.Hand known without a guess
    int Card = 0;       // the card it played
    int GuessFrom = 0;  // its hidden cards in a guess: unseen_[GuessFrom ..
    int GuessCount = 0;  // .. GuessFrom + GuessCount)
  };

  void ReadRound(const Match& match, const SeatView& view);
  void DrawGuess();
  double PlayOut(int candidate);

  Match match_{};
  int seat_ = 0;
  int candidateCount_ = 0;
  std::array<std::int8_t, MaxHandSize> candidates_{};  // hand indexes, one per kind of card
  std::array<double, MaxHandSize> reckoning_{};         // Hard's value of each candidate
  std::array<double, MaxHandSize> sums_{};
  std::array<int, MaxHandSize> bonusesAgainst_{};
  std::array<std::uint8_t, CardCount> unseen_{};  // the cards of the current guess
  int unseenCount_ = 0;
  std::array<PastPlay, MaxSeats * MaxHandSize / 2> past_{};
  int pastCount_ = 0;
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
