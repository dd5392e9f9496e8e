#pragma once
// Card identities: id = 4 * (rank - 1) + suit, rank 1 (ace) .. 13 (king),
// suit 0 clubs, 1 diamonds, 2 hearts, 3 spades. The file name of a card's face
// also answers the two suit questions the rules ask (ten of diamonds, two of clubs).

#include <array>
#include <string>

namespace vuzla {

inline constexpr int CardCount = 52;
inline constexpr int JackRank = 11;

struct CardTables {
  std::array<std::string, 56> CardFileName;  // 0..51 used: "AC.BMP" .. "KS.BMP"
  std::array<int, 55> CardRank{};            // 0..51 used: 1..13
};

// Fills CardFileName, then calls SetCardRanks.
void LoadCardNames(CardTables& cards);
// Ranks from the first character of each file name.
void SetCardRanks(CardTables& cards);

inline bool IsTenOfDiamonds(const CardTables& cards, int id) {
  return cards.CardFileName[id].starts_with("10D");
}
inline bool IsTwoOfClubs(const CardTables& cards, int id) {
  return cards.CardFileName[id].starts_with("2C");
}
inline bool IsJack(const CardTables& cards, int id) { return cards.CardRank[id] == JackRank; }

// The extra points of the two special cards: 3 for the ten of diamonds, 2 for the
// two of clubs under Pishti rules; 2 and 1 under the other rules; 0 for every
// other card. The scoring counts them, the computer players hold them back.
inline int CardValue(const CardTables& cards, bool pishtiRules, int id) {
  if (IsTenOfDiamonds(cards, id)) return pishtiRules ? 3 : 2;
  if (IsTwoOfClubs(cards, id)) return pishtiRules ? 2 : 1;
  return 0;
}

// The name of the card back in every deck folder.
inline constexpr const char* CardBackFileName = "S_cardback.bmp";

}  // namespace vuzla
