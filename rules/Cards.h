#pragma once
// Cards as values: a card is its rank, 1 (ace) .. 13 (king), and its suit; its id,
// 4 * (rank - 1) + suit, is how the table and the piles hold it. The questions the
// rules ask of a card (a jack, the ten of diamonds, the two of clubs) are asked of
// the value; what it scores is the rule set's (rules/RuleSet.h).

namespace vuzla {

inline constexpr int CardCount = 52;
inline constexpr int JackRank = 11;

enum class Suit { Clubs, Diamonds, Hearts, Spades };

struct Card {
  int Rank = 1;
  vuzla::Suit Suit = Suit::Clubs;

  static constexpr Card FromId(int id) { return {id / 4 + 1, static_cast<vuzla::Suit>(id % 4)}; }
  constexpr int Id() const { return 4 * (Rank - 1) + static_cast<int>(Suit); }
  constexpr bool IsJack() const { return Rank == JackRank; }
  constexpr bool IsTenOfDiamonds() const { return Rank == 10 && Suit == Suit::Diamonds; }
  constexpr bool IsTwoOfClubs() const { return Rank == 2 && Suit == Suit::Clubs; }
  friend constexpr bool operator==(Card, Card) = default;
};

constexpr int RankOf(int id) { return id / 4 + 1; }
constexpr bool IsJack(int id) { return RankOf(id) == JackRank; }

}  // namespace vuzla
