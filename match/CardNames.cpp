/*
 * Fills the table of card picture names, four suits to a rank in the order clubs, diamonds,
 * hearts, spades, with ranks running from ace to king.
 */
#include "match/CardNames.h"

namespace vuzla {

void LoadCardNames(CardTables& cards) {
  static constexpr const char* SuitLetters[] = {"C", "D", "H", "S"};
  for (int k = 0; k <= 8; ++k) {  // ranks 2 to 10
    const std::string rankText = std::to_string(k + 2);
    for (int suit = 0; suit < 4; ++suit) {
      // The aces take ids 0 to 3, hence the 4: the two of hearts is 4 * 0 + 4 + 2 = 6, and the ten
      // of spades is 39.
      cards.CardFileName[4 * k + 4 + suit] = rankText + SuitLetters[suit] + ".BMP";
    }
  }
  static constexpr const char* Aces[] = {"AC.BMP", "AD.BMP", "AH.BMP", "AS.BMP"};
  static constexpr const char* Pictures[] = {"JC.BMP", "JD.BMP", "JH.BMP", "JS.BMP",
                                             "QC.BMP", "QD.BMP", "QH.BMP", "QS.BMP",
                                             "KC.BMP", "KD.BMP", "KH.BMP", "KS.BMP"};
  for (int i = 0; i < 4; ++i) cards.CardFileName[i] = Aces[i];
  for (int i = 0; i < 12; ++i) cards.CardFileName[40 + i] = Pictures[i];
}

}  // namespace vuzla
