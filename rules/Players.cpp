#include "rules/Players.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace vuzla {

namespace {

constexpr int NoCard = -1;

// The nearest whole number of a discard score. A score is a count less 0.8 times
// a card value of 0 to 3, so it is never within 0.1 of a half and never below -3:
// shifted above zero and truncated it rounds exactly as the nearest-integer of the
// library does, without a call that saves and restores the rounding mode.
int NearestWhole(double score) { return static_cast<int>(score + 0.5 + 8.0) - 8; }

// The discard: score every card by how well its rank is accounted for, less its
// value, and take the best positive score (the earliest of equal ones).
template <typename Score>
int BestDiscard(const ChoiceInputs& in) {
  const auto& hand = in.Hand;
  const int m = in.HandCount;
  const int bottomRank = RankOf(in.BottomCard);
  std::array<Score, 7> score{};
  for (int i = 0; i < m; ++i) {
    const int rank = RankOf(hand[i]);
    int count = in.RankSeen[rank];
    if (!in.LastRound && rank == bottomRank) ++count;
    for (int j = 0; j < m; ++j) {
      if (j != i && RankOf(hand[j]) == rank) ++count;
    }
    const double value = count - 0.8 * in.Points.Special(hand[i]);
    if constexpr (std::is_same_v<Score, float>) {
      score[i] = static_cast<float>(value);
    } else {
      score[i] = NearestWhole(value);
    }
  }
  int best = NoCard;
  Score max = 0;
  for (int i = 0; i < m; ++i) {
    if (score[i] > max) {
      best = i;
      max = score[i];
    }
  }
  return best;
}

}  // namespace

int ChooseCard(const Match& match, int seat, UnitSource draw) {
  ChoiceInputs in;
  const auto held = match.HandOf(seat);
  std::copy(held.begin(), held.end(), in.Hand.begin());
  in.HandCount = static_cast<int>(held.size());
  const auto table = match.Table();
  in.TableCount = static_cast<int>(table.size());
  in.TopCard = table.empty() ? 0 : table.back();
  for (int rank = 1; rank <= 13; ++rank) in.RankSeen[rank] = static_cast<std::uint8_t>(match.RankSeen(rank));
  in.LastRound = match.LastRound();
  in.BottomCard = match.BottomCard();
  in.Points = match.Rules().Book.Points;
  in.WholeScores = seat != 1;
  return ChooseCard(in, draw);
}

int ChooseCard(const ChoiceInputs& in, UnitSource draw) {
  const auto& hand = in.Hand;
  const int m = in.HandCount;
  const int n = in.TableCount;

  if (n > 0) {
    const int topRank = RankOf(in.TopCard);
    for (int i = 0; i < m; ++i) {
      if (RankOf(hand[i]) == topRank) return i;
    }
    // Each jack gets its own draw; with ten or more cards on the pile the first
    // jack is always played.
    for (int i = 0; i < m; ++i) {
      if (IsJack(hand[i])) {
        const int r = static_cast<int>(draw() * 100);
        if (r < 10 * n) return i;
      }
    }
  }

  const int best = in.WholeScores ? BestDiscard<int>(in) : BestDiscard<float>(in);
  if (best != NoCard && !IsJack(hand[best])) return best;

  // A random card; on an empty table a jack is drawn again while the hand holds
  // any other card.
  int jacks = 0;
  for (int i = 0; i < m; ++i) jacks += IsJack(hand[i]) ? 1 : 0;
  int r = 0;
  do {
    r = static_cast<int>(draw() * m);
  } while (m > jacks && IsJack(hand[r]) && n == 0);
  return r;
}

}  // namespace vuzla
