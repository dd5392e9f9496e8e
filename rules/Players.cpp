#include "rules/Players.h"

#include <cmath>
#include <type_traits>

namespace vuzla {

namespace {

constexpr int NoCard = -1;

// The discard: score every card by how well its rank is accounted for, less its
// value, and take the best positive score (the earliest of equal ones).
template <typename Score>
int BestDiscard(const CardTables& cards, const ChoiceInputs& in) {
  const auto& hand = in.Hand;
  const int m = static_cast<int>(hand.size());
  const int bottomRank = cards.CardRank[in.BottomCard];
  std::array<Score, 7> score{};
  for (int i = 0; i < m; ++i) {
    const int rank = cards.CardRank[hand[i]];
    int count = (*in.RankSeen)[rank];
    if (!in.LastRound && rank == bottomRank) ++count;
    for (int j = 0; j < m; ++j) {
      if (j != i && cards.CardRank[hand[j]] == rank) ++count;
    }
    const double value = count - 0.8 * CardValue(cards, in.PishtiRules, hand[i]);
    if constexpr (std::is_same_v<Score, float>) {
      score[i] = static_cast<float>(value);
    } else {
      score[i] = static_cast<int>(std::nearbyint(value));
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

int ChooseCard(const CardTables& cards, const ChoiceInputs& in, UnitSource draw) {
  const auto& hand = in.Hand;
  const int m = static_cast<int>(hand.size());
  const int n = static_cast<int>(in.Table.size());

  if (n > 0) {
    const int topRank = cards.CardRank[in.Table[n - 1]];
    for (int i = 0; i < m; ++i) {
      if (cards.CardRank[hand[i]] == topRank) return i;
    }
    // Each jack gets its own draw; with ten or more cards on the pile the first
    // jack is always played.
    for (int i = 0; i < m; ++i) {
      if (IsJack(cards, hand[i])) {
        const int r = static_cast<int>(draw() * 100);
        if (r < 10 * n) return i;
      }
    }
  }

  const int best = in.WholeScores ? BestDiscard<int>(cards, in) : BestDiscard<float>(cards, in);
  if (best != NoCard && !IsJack(cards, hand[best])) return best;

  // A random card; on an empty table a jack is drawn again while the hand holds
  // any other card.
  int jacks = 0;
  for (const int id : hand) jacks += IsJack(cards, id) ? 1 : 0;
  int r = 0;
  do {
    r = static_cast<int>(draw() * m);
  } while (m > jacks && IsJack(cards, hand[r]) && n == 0);
  return r;
}

}  // namespace vuzla
