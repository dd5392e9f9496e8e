/*
 * Fills the card tables by id: LoadCardNames sets the picture file names, then SetCardRanks reads
 * each rank back from the first character of the name. The names must therefore be in place before
 * the ranks are worked out.
 */
#include "rules/Cards.h"

namespace vuzla {

void LoadCardNames(CardTables& cards) {
  // The letters follow the order of Suit, because the index is added to the id.
  static constexpr const char* SuitLetters[] = {"C", "D", "H", "S"};
  for (int k = 0; k <= 8; ++k) {  // ranks 2 to 10
    const std::string rankText = std::to_string(k + 2);
    for (int suit = 0; suit < 4; ++suit) {
      // The ten of diamonds has k = 8 and suit = 1, so "10D.BMP" lands at 32 + 4 + 1 = 37, the
      // same id as 4 * (10 - 1) + 1.
      cards.CardFileName[4 * k + 4 + suit] = rankText + SuitLetters[suit] + ".BMP";
    }
  }
  static constexpr const char* Aces[] = {"AC.BMP", "AD.BMP", "AH.BMP", "AS.BMP"};
  static constexpr const char* Pictures[] = {"JC.BMP", "JD.BMP", "JH.BMP", "JS.BMP",
                                             "QC.BMP", "QD.BMP", "QH.BMP", "QS.BMP",
                                             "KC.BMP", "KD.BMP", "KH.BMP", "KS.BMP"};
  for (int i = 0; i < 4; ++i) cards.CardFileName[i] = Aces[i];
  for (int i = 0; i < 12; ++i) cards.CardFileName[40 + i] = Pictures[i];
  SetCardRanks(cards);
}

void SetCardRanks(CardTables& cards) {
  for (int id = 0; id < CardCount; ++id) {
    const char first = cards.CardFileName[id].empty() ? '\0' : cards.CardFileName[id][0];
    switch (first) {
      case 'J': cards.CardRank[id] = 11; break;
      case 'Q': cards.CardRank[id] = 12; break;
      case 'K': cards.CardRank[id] = 13; break;
      case 'A': cards.CardRank[id] = 1; break;
      case '1': cards.CardRank[id] = 10; break;  // only the tens begin with "1"
      default: cards.CardRank[id] = first - '0'; break;
    }
  }
}

}  // namespace vuzla
