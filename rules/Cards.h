#pragma once
// Cards as values: a card is its rank, 1 (ace) .. 13 (king), and its suit; its id,
// 4 * (rank - 1) + suit, is how the table and the piles hold it. The questions the
// rules ask of a card (a jack, the ten of diamonds, the two of clubs, its extra
// points) are asked of the value. The file names of the faces are kept only where
// the pictures are loaded.

#include <array>
#include <string>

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

// The extra points of the two special cards: 3 for the ten of diamonds, 2 for the
// two of clubs under Pishti rules; 2 and 1 under the other rules; 0 for every
// other card. The scoring counts them, the computer players hold them back.
constexpr int CardValue(bool pishtiRules, int id) {
  const Card card = Card::FromId(id);
  if (card.IsTenOfDiamonds()) return pishtiRules ? 3 : 2;
  if (card.IsTwoOfClubs()) return pishtiRules ? 2 : 1;
  return 0;
}

// The file names of the faces, by card id: "AC.BMP" .. "KS.BMP".
struct CardTables {
  std::array<std::string, CardCount> CardFileName;
};

void LoadCardNames(CardTables& cards);

// The name of the card back in every deck folder.
inline constexpr const char* CardBackFileName = "S_cardback.bmp";

}  // namespace vuzla
