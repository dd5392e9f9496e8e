#include "rules/Computer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vuzla {

namespace {

constexpr int CardsForMost = 27;  // more than half of the pack

// The 3 points of most cards as a difference for the team holding mine cards
// against theirs: settled once a side has 27, else leaning towards the side ahead,
// the less the more cards are left to take.
double MostCardsFormula(int mine, int theirs) {
  if (mine >= CardsForMost) return 3.0;
  if (theirs >= CardsForMost) return -3.0;
  const int left = 52 - mine - theirs;
  return 3.0 * std::tanh((mine - theirs) / (1.0 + 3.0 * std::sqrt(static_cast<double>(left))));
}

// The same, looked up: the play-outs of a search ask it millions of times.
double MostCardsValue(int mine, int theirs) {
  static const auto table = [] {
    std::array<std::array<double, 53>, 53> values{};
    for (int a = 0; a <= 52; ++a) {
      for (int b = 0; a + b <= 52; ++b) values[a][b] = MostCardsFormula(a, b);
    }
    return values;
  }();
  return table[std::min(mine, 52)][std::min(theirs, 52)];
}

struct Reckoning {
  const SeatView& view;
  int mine = 0;  // cards taken by the seat's team in this deal
  int theirs = 0;
  int pilePoints = 0;
  double before = 0.0;  // the most-cards value as things stand

  explicit Reckoning(const SeatView& v) : view(v) {
    const bool we = TeamOfSeat(v.Seat) == Team::We;
    mine = we ? v.WeCards : v.TheyCards;
    theirs = we ? v.TheyCards : v.WeCards;
    for (int i = 0; i < v.TableCount; ++i) pilePoints += v.Points.Of(v.Table[i]);
    before = MostCardsValue(mine, theirs);
  }

  // What taking `cards` cards worth `points`, plus `bonus`, brings to a team
  // (ours when ours is true), as a difference of the seat's team's points.
  double Take(bool ours, int cards, int points, int bonus) const {
    if (ours) return points + bonus + MostCardsValue(mine + cards, theirs) - before;
    return -(points + bonus) + MostCardsValue(mine, theirs + cards) - before;
  }
};

// What the seat knows of where the cards are, counted once for every question.
class Odds {
 public:
  explicit Odds(const SeatView& view) : view_(view) {
    for (int id = 0; id < 52; ++id) {
      const int where = view.Where[id];
      const int rank = RankOf(id);
      if (where == WhereUnknown) {
        ++unknown_;
        ++unknownOfRank_[rank];
      } else if (where >= 0 && where < 4) {
        ++known_[where];
        ++knownOfRank_[where][rank];
      }
    }
  }

  // The chance that seat holds at least one card of rank: drawing its hidden
  // cards one by one from the unknown ones, without putting back.
  double HoldsRank(int seat, int rank) const {
    if (knownOfRank_[seat][rank] > 0) return 1.0;
    if (seat == view_.Seat) return 0.0;
    const int hidden = view_.HandCounts[seat] - known_[seat];
    double none = 1.0;
    for (int i = 0; i < hidden; ++i) {
      const int others = unknown_ - unknownOfRank_[rank] - i;
      if (others <= 0) return 1.0;
      none *= static_cast<double>(others) / (unknown_ - i);
    }
    return 1.0 - none;
  }

 private:
  const SeatView& view_;
  int unknown_ = 0;
  std::array<int, 14> unknownOfRank_{};
  std::array<int, 4> known_{};
  std::array<std::array<int, 14>, 4> knownOfRank_{};
};

}  // namespace

void MarkFaceUpStock(const Match& match, SeatView& view) {
  // The bottom card and the jacks put back under it lie face up; each is dealt,
  // last of all, to the seat whose turn it is in the deal: the hands are dealt
  // one card a seat from the first seat, and the last set of hands ends at the
  // bottom of the stock, so stock position p goes to seat (first seat + p) mod
  // players.
  const auto stock = match.Stock();
  for (int p = 51 - match.JacksReturned(); p <= 51; ++p) {
    const int id = stock[p];
    if (view.Where[id] != WhereUnknown) continue;  // played, or in the seat's own hand
    const int holder = (match.FirstSeat() + p) % view.Players;
    view.Where[id] = static_cast<std::int8_t>(p >= match.StockPosition() ? int{WhereStock} : holder);
  }
}

SeatView SeatViewOf(const Match& match, int seat) {
  SeatView view;
  const MatchRules& rules = match.Rules();
  view.Seat = seat;
  view.Players = rules.PlayerCount;
  view.Points = rules.Book.Points;
  view.LastCardMakesNoBonus = LastCardMakesNoBonus(rules.Book, rules.PlayerCount);
  view.Where.fill(WhereUnknown);
  for (const int id : match.HandOf(seat)) {
    view.Hand[view.HandCount++] = id;
    view.Where[id] = static_cast<std::int8_t>(seat);
  }
  for (const int id : match.Table()) {
    view.Table[view.TableCount++] = id;
    view.Where[id] = WhereTable;
  }
  for (const Team team : {Team::We, Team::They}) {
    for (const int id : match.Captured(team)) view.Where[id] = WhereTable;
  }
  MarkFaceUpStock(match, view);
  for (int s = 0; s < view.Players; ++s) view.HandCounts[s] = match.HandCount(s);
  view.StockLeft = match.StockLeft();
  view.LastRound = match.LastRound();
  view.LastCapturer = match.LastCapturer();
  view.WeCards = match.CapturedCount(Team::We);
  view.TheyCards = match.CapturedCount(Team::They);
  view.WeDealPoints = match.DealPoints(Team::We);
  view.TheyDealPoints = match.DealPoints(Team::They);
  view.WeTotal = match.Total(Team::We);
  view.TheyTotal = match.Total(Team::They);
  view.MatchTarget = match.MatchTarget();
  return view;
}

int ChooseEasy(const SeatView& view, UnitSource draw) {
  const int m = view.HandCount;
  if (view.TableCount > 0) {
    const int topRank = RankOf(view.Table[view.TableCount - 1]);
    for (int i = 0; i < m; ++i) {
      if (RankOf(view.Hand[i]) == topRank) return i;
    }
    for (int i = 0; i < m; ++i) {
      if (IsJack(view.Hand[i])) return i;
    }
  }
  return std::min(m - 1, static_cast<int>(draw() * m));
}

double ChanceHoldsRank(const SeatView& view, int seat, int rank) {
  return Odds(view).HoldsRank(seat, rank);
}

void HardValues(const SeatView& view, std::span<double> values) {
  const Reckoning reckon(view);
  const Odds odds(view);
  const int m = view.HandCount;
  const int n = view.TableCount;
  const int topRank = n > 0 ? RankOf(view.Table[n - 1]) : 0;
  const int next = (view.Seat + 1) % view.Players;
  const bool ours = TeamOfSeat(next) == TeamOfSeat(view.Seat);  // never with two or four players
  const int toPlay = view.CardsToPlay();
  // A jack kept in hand takes some later pile; it is worth nothing once the
  // seat has no later card to play in this deal.
  const int laterOwnCards = (toPlay - 1) / view.Players;
  const double jackKept = laterOwnCards > 0 ? 2.0 : 0.0;
  // The card after this one is the last of the deal: the next seat's capture then
  // makes no bonus where the last card never does.
  const bool nextIsLast = toPlay == 2;
  const double nextJack = odds.HoldsRank(next, JackRank);

  for (int i = 0; i < m; ++i) {
    const int id = view.Hand[i];
    const int rank = RankOf(id);
    const int points = view.Points.Of(id);
    const bool matches = n > 0 && rank == topRank;
    if (matches || (n > 0 && rank == JackRank)) {
      int bonus = 0;
      const bool lastNoBonus = toPlay == 1 && view.LastCardMakesNoBonus;
      if (matches && n == 1 && !lastNoBonus) bonus = rank == JackRank ? 20 : 10;
      double value = reckon.Take(true, n + 1, reckon.pilePoints + points, bonus);
      if (!matches) value -= jackKept;
      values[i] = value;
      continue;
    }
    // The card stays on the pile and becomes the top card the next seat sees.
    const int cards = n + 1;
    const int pile = reckon.pilePoints + points;
    double value = 0.0;
    if (toPlay > 1) {
      const double match = odds.HoldsRank(next, rank);
      const bool bonusLeft = n == 0 && !(nextIsLast && view.LastCardMakesNoBonus);
      const int bonus = bonusLeft ? (rank == JackRank ? 20 : 10) : 0;
      // A player spends a jack on a pile the likelier the bigger it is.
      const double jack = rank == JackRank ? 0.0 : nextJack * std::min(1.0, 0.1 * cards);
      value = match * reckon.Take(ours, cards, pile, bonus) +
              (1.0 - match) * jack * reckon.Take(ours, cards, pile, 0);
    } else {
      // The last card of the deal: the pile goes to the side that captured last,
      // and this card with it.
      value = reckon.Take(TeamOfSeat(view.LastCapturer) == TeamOfSeat(view.Seat), 1, points, 0);
    }
    if (rank == JackRank) value -= jackKept;
    // Of cards that cost the same, give away the one with fewer points.
    value -= 0.01 * points;
    values[i] = value;
  }
}

int ChooseHard(const SeatView& view) {
  std::array<double, MaxHandSize> values{};
  HardValues(view, std::span(values).first(view.HandCount));
  int best = 0;
  for (int i = 1; i < view.HandCount; ++i) {
    if (values[i] > values[best] + 1e-9) best = i;
  }
  return best;
}

}  // namespace vuzla
