#pragma once
// The hint: the card the Expert search (rules/Expert.h) would play for a seat now, and
// why, from what the search found. It reads only what the seat may see of the match,
// as Expert does, and draws its guesses from a generator of its own seeded from that
// view (HintSeed), so the same position gets the same hint on every machine and the
// game's generators keep their order.
//
//   HintSearch search;
//   search.Begin(match, seat);            // the hand's position now
//   while (!search.Step(HintPlayOutsPerStep)) {}   // a slice at a time, or all at once
//   const Hint hint = search.Result();    // hint.Slot, hint.Reason, hint.Figures

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>

#include "rules/Expert.h"
#include "rules/Match.h"
#include "rules/Random.h"

namespace vuzla {

// Play-outs of a slice of the hint's search.
inline constexpr int HintPlayOutsPerStep = 120;

// Why the hinted card, in the order they are looked for.
enum class HintReason : std::uint8_t {
  AllAlike,    // every card of the hand plays alike
  MakesBonus,  // it takes a lone card of its rank: a bonus capture
  Takes,       // it takes the pile: Taken cards
  SparesBonus,  // another card, Other, leaves them a likely bonus capture
  KeepsJack,   // a jack is kept for Other (the ten of diamonds, the two of clubs) or, at -1, a bigger pile
  BestTwo,     // the expected points of the two best cards (Figures[0], Figures[1])
};

// A kind of card of the hand as the search weighed it.
struct CardFigure {
  int Slot = 0;  // the first hand index of its kind
  int Card = 0;
  double Points = 0.0;        // ExpertSearch::Value: expected points for the seat's team over theirs
  double BonusAgainst = 0.0;  // the share of its play-outs with a bonus capture for them next
  bool operator==(const CardFigure&) const = default;
};

struct Hint {
  int Seat = 0;
  int Slot = 0;  // the hand index Expert plays
  int Card = 0;
  HintReason Reason = HintReason::AllAlike;
  int Taken = 0;   // Takes: the cards the hinted card takes, itself among them
  int Other = -1;  // SparesBonus, KeepsJack: the card the reason names
  std::array<CardFigure, MaxHandSize> Figures{};  // best first
  int FigureCount = 0;
  bool operator==(const Hint&) const = default;
};

// A bonus capture for them after a card, in this share of its play-outs or more, is
// likely enough to be the reason for playing another.
inline constexpr double LikelyBonus = 0.35;

// The seed of the hint's generator for seat in match: made from what the seat sees, so
// that the position, not the moment or the hidden cards, decides the guesses.
std::uint64_t HintSeed(const Match& match, int seat);

class HintSearch {
 public:
  HintSearch() = default;
  HintSearch(const HintSearch&) = delete;  // the search holds on to its generator
  HintSearch& operator=(const HintSearch&) = delete;

  // Starts the search for seat, which is to play in match, with HintSeed's generator.
  void Begin(const Match& match, int seat);
  // The same with the guesses drawn from a generator seeded with seed.
  void Begin(const Match& match, int seat, std::uint64_t seed);
  // Runs up to playOuts more play-outs; true once the search is complete.
  bool Step(int playOuts);
  bool Done() const { return search_.Done(); }
  int PlayOuts() const { return search_.PlayOuts(); }
  // Once Done().
  Hint Result() const;

 private:
  Match match_{};
  int seat_ = 0;
  Random random_{0};
  ExpertSearch search_;
};

// The whole search at once.
Hint HintFor(const Match& match, int seat);
Hint HintFor(const Match& match, int seat, std::uint64_t seed);
// The same, a slice at a time, giving up with nothing once stop is set (for
// coach/Background.h).
std::optional<Hint> HintFor(const Match& match, int seat, const std::atomic<bool>& stop);

}  // namespace vuzla
