/*
 * Runs the Expert search on a position and words its outcome as a reason. The seed is a hash of
 * the seat's view, the search draws its guesses from a generator with that seed, and Result then
 * tests the reasons in a fixed order, where the first that fits wins. Begin must come before Step,
 * and Result after the search is done. The HintFor forms wrap that order, one of them in slices
 * that can be stopped.
 */
#include "coach/Hint.h"

#include <algorithm>

#include "rules/Computer.h"
#include "rules/SeatView.h"

namespace vuzla {

namespace {

// FNV-1a over the figures of a view, one at a time.
class Fingerprint {
 public:
  // Takes the value as eight bytes, lowest first, whatever the machine's byte order; the fixed
  // width keeps neighbouring figures from running together.
  void Add(std::int64_t value) {
    for (int i = 0; i < 8; ++i) {
      hash_ ^= static_cast<std::uint64_t>(value >> (8 * i)) & 0xff;
      hash_ *= 0x100000001b3ULL;
    }
  }
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

// What playing card would take now: the pile with a card of the top card's rank or a
// jack; 0 when it stays on the pile.
int TakenBy(const SeatView& view, int card) {
  if (view.TableCount == 0) return 0;
  const int top = view.Table[static_cast<std::size_t>(view.TableCount - 1)];
  // The played card counts too: a pile of 3 gives 4.
  return RankOf(card) == RankOf(top) || IsJack(card) ? view.TableCount + 1 : 0;
}

// A jack on a lone card of another rank takes it but is no bonus here. Where the rules say so, the
// last card to play makes none either.
bool IsBonus(const SeatView& view, int card) {
  if (view.TableCount != 1 || RankOf(card) != RankOf(view.Table[0])) return false;
  return !(view.LastCardMakesNoBonus && view.CardsToPlay() == 1);
}

// Where the card a jack is kept for may still be: not yet on the table.
bool StillToCome(const SeatView& view, int card) {
  return view.Where[static_cast<std::size_t>(card)] != WhereTable &&
         view.Where[static_cast<std::size_t>(card)] != view.Seat;
}

}  // namespace

std::uint64_t HintSeed(const Match& match, int seat) {
  const SeatView view = SeatViewOf(match, seat);
  Fingerprint print;
  print.Add(seat);
  print.Add(view.Players);
  print.Add(match.Rules().Book.HandSize);
  print.Add(static_cast<int>(match.Rules().Book.Bonus));
  for (int i = 0; i < view.HandCount; ++i) print.Add(view.Hand[static_cast<std::size_t>(i)]);
  for (int i = 0; i < view.TableCount; ++i) print.Add(view.Table[static_cast<std::size_t>(i)]);
  for (const std::int8_t where : view.Where) print.Add(where);
  for (const int count : view.HandCounts) print.Add(count);
  // Taken is at most 52, below 64, so no two plays share a number: card 3 taking 5 gives 197.
  for (const RoundPlay& play : match.RoundPlays()) print.Add(play.CardId * 64 + play.Taken);
  for (const int figure : {view.StockLeft, view.LastCapturer, view.WeCards, view.TheyCards, view.WeDealPoints,
                           view.TheyDealPoints, view.WeTotal, view.TheyTotal, view.MatchTarget})
    print.Add(figure);
  return print.Value();
}

void HintSearch::Begin(const Match& match, int seat) { Begin(match, seat, HintSeed(match, seat)); }

void HintSearch::Begin(const Match& match, int seat, std::uint64_t seed) {
  match_ = match;
  seat_ = seat;
  // Must be seeded before search_.Begin, since the search holds on to this generator and draws
  // from it.
  random_ = Random(seed);
  search_.Begin(match, seat, random_);
}

bool HintSearch::Step(int playOuts) { return search_.Step(playOuts); }

Hint HintSearch::Result() const {
  const SeatView view = SeatViewOf(match_, seat_);
  Hint hint;
  hint.Seat = seat_;
  hint.Slot = search_.Choice();
  hint.Card = view.Hand[static_cast<std::size_t>(hint.Slot)];
  hint.FigureCount = search_.CandidateCount();
  for (int c = 0; c < hint.FigureCount; ++c) {
    const int slot = search_.Candidate(c);
    hint.Figures[static_cast<std::size_t>(c)] = {slot, view.Hand[static_cast<std::size_t>(slot)],
                                                 search_.Value(c), search_.BonusAgainst(c)};
  }
  // Best first; the hinted card first of all, even among equal values.
  const auto first = hint.Figures.begin(), last = first + hint.FigureCount;
  std::stable_sort(first, last, [&](const CardFigure& a, const CardFigure& b) {
    if ((a.Slot == hint.Slot) != (b.Slot == hint.Slot)) return a.Slot == hint.Slot;
    return a.Points > b.Points;
  });

  if (hint.FigureCount <= 1) {
    hint.Reason = HintReason::AllAlike;
    return hint;
  }
  // Asked before the plain take, because a bonus capture takes the pile as well and would be
  // reported as that.
  if (IsBonus(view, hint.Card)) {
    hint.Reason = HintReason::MakesBonus;
    hint.Taken = 2;
    return hint;
  }
  if (const int taken = TakenBy(view, hint.Card); taken > 0) {
    hint.Reason = HintReason::Takes;
    hint.Taken = taken;
    return hint;
  }
  // The sort above has put the hinted card at index 0, so the loop compares it with the others
  // only.
  const CardFigure& chosen = hint.Figures[0];
  for (int c = 1; c < hint.FigureCount; ++c) {
    const CardFigure& other = hint.Figures[static_cast<std::size_t>(c)];
    // The other card must be likely in itself and clearly worse, by 0.175: against 0.20 for the
    // hinted card, 0.36 is not enough but 0.40 is.
    if (other.BonusAgainst >= LikelyBonus && other.BonusAgainst >= chosen.BonusAgainst + LikelyBonus / 2) {
      hint.Reason = HintReason::SparesBonus;
      hint.Other = other.Card;
      return hint;
    }
  }
  const bool holdsJack = std::any_of(first, last, [](const CardFigure& f) { return IsJack(f.Card); });
  // Reached only when the hinted card takes nothing, so with cards on the table the jack could
  // have taken them and was held back.
  if (holdsJack && !IsJack(hint.Card) && view.TableCount > 0) {
    hint.Reason = HintReason::KeepsJack;
    // The ten is tried first and named if both qualify; Other stays -1 when neither has special
    // points and is still to come.
    for (const Card wanted : {Card{10, Suit::Diamonds}, Card{2, Suit::Clubs}}) {
      if (view.Points.Special(wanted.Id()) > 0 && StillToCome(view, wanted.Id())) {
        hint.Other = wanted.Id();
        break;
      }
    }
    return hint;
  }
  hint.Reason = HintReason::BestTwo;
  return hint;
}

Hint HintFor(const Match& match, int seat) { return HintFor(match, seat, HintSeed(match, seat)); }

Hint HintFor(const Match& match, int seat, std::uint64_t seed) {
  HintSearch search;
  search.Begin(match, seat, seed);
  search.Step(search.PlayOuts());
  return search.Result();
}

std::optional<Hint> HintFor(const Match& match, int seat, const std::atomic<bool>& stop) {
  HintSearch search;
  search.Begin(match, seat);
  while (!search.Step(HintPlayOutsPerStep)) {
    // Looked at only between slices, so giving up may wait for one slice; a search that has just
    // finished returns its hint even if stop is set.
    if (stop.load(std::memory_order_relaxed)) return std::nullopt;
  }
  return search.Result();
}

}  // namespace vuzla
